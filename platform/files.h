#pragma once

#include <filesystem>
#include <string>

namespace platform {

struct FileContents {
    std::string bytes;
    std::string error;  // empty when the whole file was read; else the reason, in plain words
};

// Reads a whole regular file. Never blocks on a pipe or device and never throws.
FileContents readFile(const std::filesystem::path& path);

}  // namespace platform
