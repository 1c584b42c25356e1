#include "files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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
}  // namespace

std::string readFile(const std::filesystem::path& path, FileSink& sink) {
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
        return "not a regular file";
    }
    sink.expect(std::size_t(info.st_size));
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
        sink.filled(std::size_t(got));
    }
}

}  // namespace platform
