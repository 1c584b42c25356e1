#include "themes.h"

#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <algorithm>
#include <cctype>
#include <set>
#include <system_error>
#include <utility>

#include "platform/kvtml.h"

namespace platform {

namespace {

// The desktop's data folders, most important first, as Qt reads the base directory rules: the
// player's own, then those of XDG_DATA_DIRS.
std::vector<std::filesystem::path> dataFolders() {
    std::vector<std::filesystem::path> folders;
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const std::filesystem::path path = QFile::encodeName(folder).toStdString();
        // The rules have relative paths ignored: they would be relative to wherever we were
        // started.
        if (path.is_absolute()) {
            folders.push_back(path);
        }
    }
    return folders;
}

// A language as a folder's name: letters, digits, _ and @, nothing that could lead elsewhere.
bool folderName(const std::string& language) {
    return !language.empty() && std::all_of(language.begin(), language.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '@';
    });
}

}  // namespace

bool themesInstalled(const std::string& language) {
    if (!folderName(language)) {
        return false;
    }
    for (const std::filesystem::path& data : dataFolders()) {
        std::error_code error;
        if (std::filesystem::is_directory(data / "apps" / "kvtml" / language, error)) {
            return true;
        }
    }
    return false;
}

std::vector<Theme> installedThemes(const std::string& language) {
    std::vector<Theme> themes;
    if (!folderName(language)) {
        return themes;
    }
    std::set<std::filesystem::path> seen;
    for (const std::filesystem::path& data : dataFolders()) {
        std::vector<std::filesystem::path> files;
        std::error_code error;
        for (std::filesystem::directory_iterator it(data / "apps" / "kvtml" / language, error), end;
             !error && it != end; it.increment(error)) {
            // Only regular files: a pipe put among them would keep the read waiting.
            std::error_code gone;  // a link to nothing is passed over, and the rest still listed
            if (it->path().extension() == ".kvtml" && it->is_regular_file(gone)) {
                files.push_back(it->path());
            }
        }
        std::sort(files.begin(), files.end());
        for (const std::filesystem::path& path : files) {
            if (!seen.insert(path.filename()).second) {
                continue;
            }
            QFile file(QString::fromStdString(path.string()));
            if (!file.open(QIODevice::ReadOnly)) {
                continue;
            }
            const Vocabulary heading = kvtml::read(
                [&file] { return file.read(kvtml::kPieceBytes); }, kvtml::Reach::Heading);
            if (!heading.error.empty()) {
                continue;
            }
            // Some files' title is only their own name ("easy.kvtml"): a menu shows the name
            // as it does for a file with no title.
            const bool titled = !heading.title.empty() && heading.title != path.filename();
            themes.push_back(
                {path, titled ? heading.title : path.stem().string(), heading.language});
        }
    }
    // By their letters without accents or case (Été among the E), as a menu of a few dozen needs:
    // a locale's full collation would load tables of every language into the game's memory
    // before its first board.
    const auto key = [](const std::string& title) {
        QString plain;
        for (const QChar c :
             QString::fromStdString(title).normalized(QString::NormalizationForm_D)) {
            if (c.category() != QChar::Mark_NonSpacing) {
                plain += c;
            }
        }
        return plain.toCaseFolded();
    };
    std::vector<std::pair<QString, Theme>> keyed;
    for (Theme& theme : themes) {
        keyed.emplace_back(key(theme.title), std::move(theme));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const int order = QString::compare(a.first, b.first);
        return order != 0 ? order < 0 : a.second.file.filename() < b.second.file.filename();
    });
    themes.clear();
    for (auto& [sortKey, theme] : keyed) {
        themes.push_back(std::move(theme));
    }
    return themes;
}

}  // namespace platform
