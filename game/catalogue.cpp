/*
 * Translates among a word list's absolute path, the name the record keeps and the name the player
 * reads. Built-in lists are recognised only by comparing paths with each kBuiltInLists entry
 * joined to the program folder, so any path handed in must first pass through fullPath to match.
 * Titles gather in titles_ as lists are read or listed; until one is known, playerName shows the
 * record name itself.
 */
#include "catalogue.h"

#include "game/builtinlists.h"
#include "platform/language.h"
#include "platform/themes.h"

std::filesystem::path fullPath(const std::filesystem::path& path) {
    std::error_code ignored;  // an empty path stays empty, and is told about when read
    // With an error code, absolute does not throw; lexically_normal then drops "." and ".."
    // without touching the disk, so "/a/./b/../c" becomes "/a/c".
    return std::filesystem::absolute(path, ignored).lexically_normal();
}

Catalogue::Catalogue(std::filesystem::path programFolder) : folder_(fullPath(programFolder)) {}

std::filesystem::path Catalogue::builtInPath(std::size_t i) const {
    return (folder_ / kBuiltInLists[i].file).lexically_normal();
}

std::optional<std::size_t> Catalogue::builtInAt(const std::filesystem::path& path) const {
    for (std::size_t i = 0; i < kBuiltInLists.size(); ++i) {
        // Plain path equality, element by element: the same file reached through a link or spelt
        // another way never matches.
        if (path == builtInPath(i)) {
            return i;
        }
    }
    return std::nullopt;
}

std::size_t Catalogue::defaultList() const { return defaultListFor(platform::language()); }

std::filesystem::path Catalogue::pathOf(const std::string& chosen) const {
    const auto builtIn = builtInListNamed(chosen);
    return builtIn ? builtInPath(*builtIn) : fullPath(chosen);
}

std::optional<std::string> Catalogue::choiceOf(const std::filesystem::path& path) const {
    const auto builtIn = builtInAt(path);
    // An empty optional never equals an index, so a list that is not built in is always
    // remembered.
    if (builtIn == defaultList()) {
        return std::nullopt;
    }
    return builtIn ? std::string(kBuiltInLists[*builtIn].id) : path.string();
}

std::string Catalogue::recordName(const std::filesystem::path& path) const {
    const auto builtIn = builtInAt(path);
    return builtIn ? std::string(kBuiltInLists[*builtIn].id) : path.string();
}

std::string Catalogue::playerName(const std::string& recordName) const {
    // A record name equal to a built-in id takes that list's name, whatever title may be learnt
    // under it.
    if (const auto builtIn = builtInListNamed(recordName)) {
        return std::string(kBuiltInLists[*builtIn].name);
    }
    const auto title = titles_.find(recordName);
    return title != titles_.end() ? title->second : recordName;
}

void Catalogue::learnTitle(const std::string& recordName, std::string title) {
    // An empty title leaves any earlier one in place.
    if (!title.empty()) {
        titles_[recordName] = std::move(title);
    }
}

// Teachers' vocabularies (KDE Edu's, by theme: animals, fruit, jobs) in the player's language and
// in English: a player reads their own language first, and English is every learner's second.
std::vector<std::string> Catalogue::categoryLanguages() const {
    std::vector<std::string> languages;
    for (const std::string& language : platform::desktopLanguages()) {
        // English is left for the end, so it is never offered twice.
        if (language != "en" && platform::themesInstalled(language)) {
            languages.push_back(language);  // the first of the player's that has some
            break;
        }
    }
    if (platform::themesInstalled("en")) {
        languages.push_back("en");
    }
    return languages;
}

std::vector<Catalogue::Category> Catalogue::categories(const std::string& language) {
    std::vector<Category> out;
    for (const platform::Theme& theme : platform::installedThemes(language)) {
        const std::filesystem::path file = fullPath(theme.file);
        // Learnt under path.string(), the same name recordName gives a list that is not built in,
        // so playerName finds it later.
        learnTitle(file.string(), theme.title);
        out.push_back({file, theme.title});
    }
    return out;
}
