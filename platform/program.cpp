#include "program.h"

#include <QApplication>
#include <csignal>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {
bool unset(const char* variable) {
    const char* value = std::getenv(variable);
    return value == nullptr || *value == '\0';
}
}  // namespace

void ignoreClosedOutput() { std::signal(SIGPIPE, SIG_IGN); }

std::optional<std::string> missingDisplay() {
    // Someone who names a platform plugin (offscreen, vnc, ...) knows what they are asking for.
    if (!unset("QT_QPA_PLATFORM")) {
        return std::nullopt;
    }
    if (unset("DISPLAY") && unset("WAYLAND_DISPLAY")) {
        return "there is no display to open the game window on (neither DISPLAY nor "
               "WAYLAND_DISPLAY is set); start it from a desktop session";
    }
    return std::nullopt;
}

struct Application::Impl {
    Impl(int& argc, char** argv) : app(argc, argv) {}
    QApplication app;
};

Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv)) {
    QApplication::setApplicationName(QString::fromUtf8(kProgramName));
#if defined(__GLIBC__)
    // Every new game holds two word lists for a moment, the old and the new. Fixing the threshold
    // keeps such large blocks in their own mappings, handed back to the system when freed, instead
    // of letting the heap grow to that high-water mark after the first new game.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

Application::~Application() = default;

int Application::run() { return QApplication::exec(); }

std::filesystem::path programFolder() {
    // Qt reads /proc/self/exe here, which already has every link resolved.
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}

}  // namespace platform
