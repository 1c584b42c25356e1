#include <iostream>

#include "game/frmscrivlet.h"
#include "platform/program.h"
#include "platform/random.h"

int main(int argc, char* argv[]) {
    platform::ignoreClosedOutput();
    if (const auto why = platform::missingDisplay()) {
        std::cerr << "scrivlet: " << *why << '\n';
        return 1;
    }
    platform::Application app(argc, argv);
    platform::ClockRandom random;
    frmScrivlet game(platform::programFolder(), random);
    if (!game.Load()) {
        return 1;
    }
    game.Show();
    return app.run();
}
