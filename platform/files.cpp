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
    // Read straight into the result, sized from the file, growing only if the file grows.
    FileContents contents;
    contents.bytes.resize(std::size_t(info.st_size) + 1);
    std::size_t size = 0;
    for (;;) {
        if (size == contents.bytes.size()) {
            contents.bytes.resize(2 * size);
        }
        const ssize_t got =
            ::read(file.fd, contents.bytes.data() + size, contents.bytes.size() - size);
        if (got == 0) {
            contents.bytes.resize(size);
            return contents;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return failure(errno);
        }
        size += std::size_t(got);
    }
}

}  // namespace platform
