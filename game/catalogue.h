#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Every word list a player can choose, and what each is called: the built-in lists in the
// program's folder, the vocabularies installed on the machine (by language), and any file of
// their own. The record names a built-in list by its id ("built-in:fr") and any other by its
// path; the player knows a built-in list by its name ("Français"), a vocabulary by its title
// ("Animals") and any other list by its file.
class Catalogue {
public:
    explicit Catalogue(std::filesystem::path programFolder);

    std::filesystem::path builtInPath(std::size_t i) const;
    // Which built-in list lies at path, if any.
    std::optional<std::size_t> builtInAt(const std::filesystem::path& path) const;

    // The built-in list played with none chosen: the one of the player's language, else English,
    // medium.
    std::size_t defaultList() const;

    // Where the list the record remembers as chosen lies.
    std::filesystem::path pathOf(const std::string& chosen) const;
    // What the record remembers of the list at path once it is chosen: nothing for the default
    // list, which needs no remembering.
    std::optional<std::string> choiceOf(const std::filesystem::path& path) const;

    // The record's name of the list at path.
    std::string recordName(const std::filesystem::path& path) const;
    // The player's name of the list the record names so.
    std::string playerName(const std::string& recordName) const;
    // A vocabulary's own title, known once it is read or listed, for playerName.
    void learnTitle(const std::string& recordName, std::string title);

    // The languages whose vocabularies are offered, in the menu's order: the first of the
    // player's that has some, then English. Cheap: no file is read.
    std::vector<std::string> categoryLanguages() const;
    // The vocabularies installed for one of them, by title; their titles are learnt.
    struct Category {
        std::filesystem::path file;
        std::string title;
    };
    std::vector<Category> categories(const std::string& language);

private:
    std::filesystem::path folder_;
    std::map<std::string, std::string> titles_;  // vocabularies' titles, by the record's name
};

// A path as the catalogue and the record hold it: absolute, without "." and "..".
std::filesystem::path fullPath(const std::filesystem::path& path);
