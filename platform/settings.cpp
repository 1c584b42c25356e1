#include "settings.h"

#include <unistd.h>

#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "language.h"

namespace platform {

namespace {

std::filesystem::path ownFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return std::filesystem::path(folder.toStdString()) / "scrivlet" / "scrivlet.ini";
}

QString qs(const std::string& text) { return QString::fromStdString(text); }

// How long a save waits for another game's.
constexpr int kLongestWait = 10'000;  // milliseconds

}  // namespace

struct SettingsFile::Impl {
    // Qt's settings on the file, for reading it only: set nothing there, or they would write it
    // on their own, unchecked.
    std::unique_ptr<QSettings> settings;
    // As the file held them when last read, with the changes made since.
    QMap<QString, QVariant> values;

    // Settings on the file as it is now, read as reload() reads them.
    void open(const std::filesystem::path& file) {
        settings = std::make_unique<QSettings>(QString::fromStdString(file.string()),
                                               QSettings::IniFormat);
        values.clear();
    }
};

SettingsFile::SettingsFile() : SettingsFile(ownFile()) {}

SettingsFile::SettingsFile(std::filesystem::path file)
    : path_(std::move(file)), impl_(std::make_unique<Impl>()) {
    impl_->open(path_);
}

SettingsFile::~SettingsFile() = default;

std::optional<std::string> SettingsFile::reload() {
    // Qt reads a file it cannot open as an empty one; asked directly, the system says why.
    const QFileInfo info(QString::fromStdString(path_.string()));
    if (info.exists()) {
        if (!info.isFile()) {
            return translated("Settings", "it is not a file");
        }
        if (std::FILE* file = std::fopen(path_.c_str(), "rb")) {
            std::fclose(file);
        } else {
            return std::strerror(errno);
        }
    }
    QSettings& settings = *impl_->settings;
    settings.sync();
    const bool formatError = settings.status() == QSettings::FormatError;
    impl_->values.clear();
    for (const QString& key : settings.allKeys()) {
        impl_->values.insert(key, settings.value(key));
    }
    if (formatError) {
        return translated("Settings", "it is not in the settings format");
    }
    return std::nullopt;
}

std::optional<std::string> SettingsFile::value(const std::string& key) const {
    const QVariant value = impl_->values.value(qs(key));
    if (!value.isValid()) {
        return std::nullopt;
    }
    return value.toString().toStdString();
}

void SettingsFile::setValue(const std::string& key, const std::string& value) {
    impl_->values.insert(qs(key), qs(value));
}

void SettingsFile::remove(const std::string& key) {
    const QString group = qs(key) + "/";
    impl_->values.removeIf([&](const auto& entry) {
        return key.empty() || entry.key() == qs(key) || entry.key().startsWith(group);
    });
}

bool SettingsFile::empty() const { return impl_->values.isEmpty(); }

bool SettingsFile::hasBytes() const {
    std::error_code error;
    return std::filesystem::file_size(path_, error) > 0 && !error;
}

std::optional<std::string> SettingsFile::save() {
    std::error_code ignored;  // the write below says what went wrong
    std::filesystem::create_directories(path_.parent_path(), ignored);
    // Qt's settings write a new file and rename it over the old, but rename one that a full disk
    // cut short as if it were whole: the last of it goes to the disk as the file closes, and
    // whether it got there goes unchecked. So the new file is written under a name of its own,
    // read back under another that Qt has never read (and so reads from the disk, not from what
    // it remembers writing), and renamed over the old one only when it holds every value.
    static std::atomic<unsigned> saves = 0;
    const std::string stem =
        path_.string() + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(++saves);
    const std::filesystem::path written = stem, whole = stem + "-whole";
    bool saved = false;
    {
        QSettings out(QString::fromStdString(written.string()), QSettings::IniFormat);
        out.setAtomicSyncRequired(true);
        for (auto it = impl_->values.cbegin(); it != impl_->values.cend(); ++it) {
            out.setValue(it.key(), it.value());
        }
        out.sync();
        saved = out.status() == QSettings::NoError;
    }
    std::error_code error;
    if (saved) {
        std::filesystem::rename(written, whole, error);
        saved = !error;
    }
    if (saved) {
        QSettings back(QString::fromStdString(whole.string()), QSettings::IniFormat);
        saved =
            back.status() == QSettings::NoError && back.allKeys().size() == impl_->values.size();
        for (auto it = impl_->values.cbegin(); saved && it != impl_->values.cend(); ++it) {
            saved = back.value(it.key()) == it.value();
        }
    }
    if (saved) {
        // The file keeps the permissions the player gave it.
        const auto old = std::filesystem::status(path_, error);
        if (!error && std::filesystem::exists(old)) {
            std::filesystem::permissions(whole, old.permissions(), ignored);
        }
        std::filesystem::rename(whole, path_, error);
        saved = !error;
    }
    if (!saved) {
        std::filesystem::remove(written, ignored);
        std::filesystem::remove(whole, ignored);
        return fill(translated("Settings", "it cannot be written in %1"),
                    {path_.parent_path().string()});
    }
    return std::nullopt;
}

struct SettingsFile::Lock::Impl {
    Impl(const QString& path, int waitMs) : file(path), held(file.tryLock(waitMs)) {}
    QLockFile file;
    const bool held;
};

SettingsFile::Lock::Lock(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SettingsFile::Lock::Lock(Lock&&) noexcept = default;
SettingsFile::Lock::~Lock() = default;  // QLockFile lets go as it goes
bool SettingsFile::Lock::held() const { return impl_->held; }

SettingsFile::Lock SettingsFile::lock() const {
    std::error_code ignored;  // a folder that cannot be made cannot be locked either
    std::filesystem::create_directories(path_.parent_path(), ignored);
    // A game that holds it for long has stopped (a debugger, a stopped job): the record is then
    // saved without it rather than never, and the game can still end. Not the name Qt's settings
    // lock while they write, which they do while this is held.
    return Lock(std::make_unique<Lock::Impl>(QString::fromStdString(path_.string() + ".update"),
                                             kLongestWait));
}

SettingsFile::SetAside SettingsFile::setAside() {
    SetAside result;
    std::error_code error;
    std::optional<std::filesystem::path> aside;
    for (int n = 1; n < 100 && !aside; ++n) {
        std::filesystem::path name = path_;
        name += n == 1 ? ".damaged" : ".damaged-" + std::to_string(n);
        if (!std::filesystem::exists(name, error)) {
            aside = name;
        }
    }
    if (!aside) {
        result.error = translated("Settings", "every name for it is taken");
    } else if (std::filesystem::rename(path_, *aside, error); error) {
        result.error = error.message();
    } else {
        result.movedTo = aside;
    }
    // Read anew at the next reload, from nothing where the file has gone. Nothing is written here:
    // the next save writes every value anew, over whatever could not be moved.
    impl_->open(path_);
    return result;
}

}  // namespace platform
