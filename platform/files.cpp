#include "files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "language.h"

namespace platform {

namespace {
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

// A file size in words, in the unit of the limit it is told against: mebibytes where that is
// whole ones, to a tenth where the size is not (never rounded down to the limit: 64 MiB and a
// byte is 64.1 MiB), else bytes; written as the player's language writes numbers.
std::string amount(std::uintmax_t bytes, std::uintmax_t limit) {
    constexpr std::uintmax_t kMiB = 1 << 20;
    if (limit == 0 || limit % kMiB != 0) {
        // Qt's plural forms count in int; past that, every language says "bytes" anyway.
        const int count = int(std::min(bytes, std::uintmax_t(INT_MAX)));
        return fill(translated("Files", "%1 byte(s)", nullptr, count), {number(double(bytes), 0)});
    }
    const double tenths = double(bytes) * 10 / double(kMiB);
    double shown = std::round(tenths);
    if (bytes > limit && shown * double(kMiB) <= double(limit) * 10) {
        shown = std::ceil(tenths);
    }
    const bool whole = std::fmod(shown, 10) == 0;
    return fill(translated("Files", "%1 MiB"), {number(shown / 10, whole ? 0 : 1)});
}

}  // namespace

std::string readFile(const std::filesystem::path& path, FileSink& sink, std::size_t maxBytes) {
    // Non-blocking, so a pipe put in the file's place cannot stall the game at open().
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) {
        return std::strerror(errno);
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) {
        return std::strerror(errno);
    }
    if (S_ISDIR(info.st_mode)) {
        return std::strerror(EISDIR);
    }
    if (!S_ISREG(info.st_mode)) {
        return translated("Files", "not a regular file");
    }
    if (std::uintmax_t(info.st_size) > maxBytes) {
        return fill(translated("Files", "it is %1, larger than the %2 allowed"),
                    {amount(std::uintmax_t(info.st_size), maxBytes), amount(maxBytes, maxBytes)});
    }
    sink.expect(std::size_t(info.st_size));
    std::size_t total = 0;
    for (;;) {
        const std::span<char> space = sink.space();
        const ssize_t got = ::read(file.fd, space.data(), space.size());
        if (got == 0) {
            return {};
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::strerror(errno);
        }
        total += std::size_t(got);
        if (total > maxBytes) {
            return fill(translated("Files", "it grew past the %1 allowed while it was read"),
                        {amount(maxBytes, maxBytes)});
        }
        sink.filled(std::size_t(got));
    }
}

}  // namespace platform
