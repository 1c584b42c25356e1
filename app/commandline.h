#pragma once

#include <string>

#include <filesystem>
#include <optional>

// What the command line asks for. Only playing needs a display.
struct CommandLine {
    enum class Action { Play, Help, Version, Mistake };
    Action action = Action::Play;
    std::optional<std::filesystem::path> words;  // with Play: the word list named, if any
    std::string mistake;                         // with Mistake: what was wrong, in one line
};

CommandLine parseCommandLine(int argc, char* argv[]);

// The text --help prints.
std::string usage();
