#include "scrivlet.h"

#include <iostream>

#include "game/frmscrivlet.h"
#include "platform/program.h"
#include "platform/random.h"

int runScrivlet(int argc, char* argv[], std::optional<std::filesystem::path> folder) {
    platform::ignoreClosedOutput();
    if (const auto why = platform::missingDisplay()) {
        std::cerr << "scrivlet: " << *why << '\n';
        return 1;
    }
    platform::Application app(argc, argv);
    platform::ClockRandom random;
    frmScrivlet game(folder.value_or(platform::programFolder()), random);
    if (!game.Load()) {
        return 1;
    }
    game.Show();
    return app.run();
}
