#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// A small file of named text values in the desktop's configuration folder, kept with Qt's
// settings in their INI format. Keys are paths: "total/won", "lists/1/path".
class SettingsFile {
public:
    // The program's own file, scrivlet/scrivlet.ini in the desktop's configuration folder
    // ($XDG_CONFIG_HOME, else ~/.config).
    SettingsFile();
    explicit SettingsFile(std::filesystem::path file);
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Reads the file again as it is now. Why it could not be read, or nothing: a missing file
    // reads as empty.
    std::optional<std::string> reload();

    std::optional<std::string> value(const std::string& key) const;
    void setValue(const std::string& key, const std::string& value);
    void remove(const std::string& key);  // with all keys under it
    bool empty() const;
    // Whether there is a file with anything in it, values or not.
    bool hasBytes() const;

    // Writes every value to a new file beside the old one and renames it over the old once it
    // is read back whole, so that a crash, a power cut or a full disk at any moment leaves the
    // one or the other whole. Why that failed, or nothing.
    std::optional<std::string> save();

    // While one lives, no other holder of a lock on the same file, in this process or another,
    // gets one: a game holds it from reading the record to writing it, so that two games side
    // by side both count. Getting it waits for the holder, for ten seconds at most; a lock left
    // by a program that died is taken over.
    class Lock {
    public:
        ~Lock();
        Lock(Lock&&) noexcept;
        Lock& operator=(Lock&&) = delete;
        bool held() const;  // false where the folder cannot be written, or the wait was too long

    private:
        friend class SettingsFile;
        struct Impl;
        explicit Lock(std::unique_ptr<Impl> impl);
        std::unique_ptr<Impl> impl_;
    };
    Lock lock() const;

    // Renames the file out of the way, to the first free name of path.damaged, path.damaged-2,
    // ..., and starts empty. The new name, or why it could not be moved.
    struct SetAside {
        std::optional<std::filesystem::path> movedTo;
        std::string error;
    };
    SetAside setAside();

private:
    std::filesystem::path path_;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
