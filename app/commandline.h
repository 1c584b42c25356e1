#pragma once

#include <string>

// What the command line asks for. The game itself takes no arguments; these never need a display.
struct CommandLine {
    enum class Action { Play, Help, Version, Mistake };
    Action action = Action::Play;
    std::string mistake;  // with Mistake: what was wrong, in one line
};

CommandLine parseCommandLine(int argc, char* argv[]);

// The text --help prints.
std::string usage();
