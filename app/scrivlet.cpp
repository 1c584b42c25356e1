/*
 * Runs the program from start to exit. It parses the command line, then answers help, version and
 * mistakes on the standard streams before any window exists. Only for Play does it check for a
 * display, build the application, load the game and enter the event loop.
 */
#include "scrivlet.h"

#include <iostream>

#include "app/commandline.h"
#include "game/frmscrivlet.h"
#include "platform/language.h"
#include "platform/program.h"
#include "platform/random.h"

int runScrivlet(int argc, char* argv[], std::optional<std::filesystem::path> folder) {
    platform::ignoreClosedOutput();
    // Translations are loaded before parsing because the mistakes and the usage text are
    // translated.
    platform::loadTranslations();
    const CommandLine line = parseCommandLine(argc, argv);
    switch (line.action) {
        case CommandLine::Action::Help:
            std::cout << usage();
            return 0;
        case CommandLine::Action::Version:
            std::cout << "scrivlet " SCRIVLET_VERSION "\n";
            return 0;
        case CommandLine::Action::Mistake:
            // Mistakes go to standard error with the full usage after them.
            std::cerr << "scrivlet: " << line.mistake << '\n' << usage();
            return 2;
        case CommandLine::Action::Play:
            break;
    }
    // This is checked only for Play, so --help and --version also work without a display.
    if (const auto why = platform::missingDisplay()) {
        std::cerr << "scrivlet: " << *why << '\n';
        return 1;
    }
    platform::Application app(argc, argv);
    // The sizes a task bar or window list draws; larger ones come from the launcher's icon.
    app.setIcon({"/icons/scrivlet-16.png", "/icons/scrivlet-24.png", "/icons/scrivlet-32.png",
                 "/icons/scrivlet-48.png", "/icons/scrivlet-64.png"});
    platform::ClockRandom random;
    frmScrivlet game(folder.value_or(platform::programFolder()), random, line.words);
    // If Load fails, the program exits with 1 before the window is shown.
    if (!game.Load()) {
        return 1;
    }
    game.Show();
    return app.run();
}
