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

FileContents failure(int error) { return {{}, std::strerror(error)}; }
}  // namespace

FileContents readFile(const std::filesystem::path& path) {
    // Non-blocking, so a pipe put in the file's place cannot stall the game at open().
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) {
        return failure(errno);
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) {
        return failure(errno);
    }
    if (S_ISDIR(info.st_mode)) {
        return failure(EISDIR);
    }
    if (!S_ISREG(info.st_mode)) {
        return {{}, "not a regular file"};
    }
    FileContents contents;
    contents.bytes.reserve(std::size_t(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
        if (got == 0) {
            return contents;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return failure(errno);
        }
        contents.bytes.append(buffer, std::size_t(got));
    }
}

}  // namespace platform
