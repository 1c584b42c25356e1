#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>

namespace platform {

// Takes the bytes of a file as readFile reads them, a piece at a time, into room it provides.
class FileSink {
public:
    virtual void expect(std::size_t bytes) = 0;  // the file's size when it was opened
    virtual std::span<char> space() = 0;         // where the next bytes go; never empty
    virtual void filled(std::size_t n) = 0;      // the first n bytes of space() hold them

protected:
    ~FileSink() = default;
};

// Reads a whole regular file of at most maxBytes into sink. Returns an empty string when every
// byte was read, else the reason it could not be, in plain words: a larger file is refused before
// any of it is read, and one that grows past maxBytes while it is read is refused then. Never
// blocks on a pipe or device and never throws.
std::string readFile(const std::filesystem::path& path, FileSink& sink, std::size_t maxBytes);

}  // namespace platform
