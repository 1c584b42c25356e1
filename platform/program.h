#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

namespace platform {

inline constexpr const char* kProgramName = "Scrivlet";
// The name of the launcher (.desktop file), by which desktops pair the window with it.
inline constexpr const char* kDesktopId = "org.scrivlet.Scrivlet";

// A write to a standard output or error that nobody reads any more (a closed pipe, a launcher
// that went away) fails quietly instead of ending the program. Call first thing.
void ignoreClosedOutput();

// Why no window can be opened here, or nothing when one can. Asked before the toolkit starts,
// because the toolkit's own answer to a missing display is to abort.
std::optional<std::string> missingDisplay();

// The toolkit's application object; one per process, created before any window.
class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The icon of every window, given once the first window has painted: the same picture in
    // each of its sizes, built-in files ("/icons/scrivlet-48.png").
    void setIcon(std::initializer_list<const char*> builtInFiles);

    // Runs until the last window closes; returns the exit status.
    int run();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The folder holding the running executable, with links resolved.
std::filesystem::path programFolder();

}  // namespace platform
