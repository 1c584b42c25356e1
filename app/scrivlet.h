#pragma once

#include <filesystem>
#include <optional>

// The whole program, from the process's first step to its exit status: 0 after --help or
// --version, 2 for a command line it does not know, 1 when there is no display or no word to
// play, else what the window's event loop returns. Words come from
// words.txt in folder, by default the program's own folder.
int runScrivlet(int argc, char* argv[], std::optional<std::filesystem::path> folder = {});
