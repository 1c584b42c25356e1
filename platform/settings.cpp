#include "settings.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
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
    std::unique_ptr<QSettings> settings;
};

SettingsFile::SettingsFile() : SettingsFile(ownFile()) {}

SettingsFile::SettingsFile(std::filesystem::path file)
    : path_(std::move(file)), impl_(std::make_unique<Impl>()) {
    impl_->settings =
        std::make_unique<QSettings>(QString::fromStdString(path_.string()), QSettings::IniFormat);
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
    if (settings.status() == QSettings::FormatError) {
        return translated("Settings", "it is not in the settings format");
    }
    return std::nullopt;
}

std::optional<std::string> SettingsFile::value(const std::string& key) const {
    const QVariant value = impl_->settings->value(qs(key));
    if (!value.isValid()) {
        return std::nullopt;
    }
    return value.toString().toStdString();
}

void SettingsFile::setValue(const std::string& key, const std::string& value) {
    impl_->settings->setValue(qs(key), qs(value));
}

void SettingsFile::remove(const std::string& key) { impl_->settings->remove(qs(key)); }

bool SettingsFile::empty() const { return impl_->settings->allKeys().isEmpty(); }

bool SettingsFile::hasBytes() const {
    std::error_code error;
    return std::filesystem::file_size(path_, error) > 0 && !error;
}

std::optional<std::string> SettingsFile::save() {
    QSettings& settings = *impl_->settings;
    // Qt's settings write through a new file renamed over the old unless told otherwise; this
    // holds them to it, so that a file that cannot be replaced whole is not written at all.
    settings.setAtomicSyncRequired(true);
    std::error_code ignored;  // the write below says what went wrong
    std::filesystem::create_directories(path_.parent_path(), ignored);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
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
    // Read anew, from nothing where the file has gone. Nothing is written here: the next save
    // writes every value anew, over whatever could not be moved.
    impl_->settings =
        std::make_unique<QSettings>(QString::fromStdString(path_.string()), QSettings::IniFormat);
    return result;
}

}  // namespace platform
