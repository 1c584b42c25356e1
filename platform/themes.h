#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The teachers' vocabularies installed on the machine, for the Themes menu.
namespace platform {

struct Theme {
    std::filesystem::path file;
    std::string title;     // the file's own title, else (and where the title is only the file's
                           // name, "easy.kvtml") its name without .kvtml
    std::string language;  // as Vocabulary::language (vocabulary.h); some installed files name
                           // another language than their folder's, so the folder is the better
                           // guide
};

// The vocabularies installed for a language ("en", "pt_BR", as the folders are named):
// apps/kvtml/<language>/*.kvtml in each of the desktop's data folders, the player's own first
// (XDG_DATA_HOME, else ~/.local/share: where KDE's "Get New Stuff" puts the vocabularies a player
// downloads), then each folder of XDG_DATA_DIRS (/usr/local/share:/usr/share when it is unset).
// A file of the same name in an earlier folder hides a later one's, so a player's own copy of a
// vocabulary, downloaded anew or edited, is the one listed rather than the system's. Only the
// start of each file is read, for its title and language, so a file that fails further on is still
// listed: readVocabulary tells why when it is chosen. Sorted by title, accents and case aside,
// for a menu.
std::vector<Theme> installedThemes(const std::string& language);

// Whether any folder of vocabularies for the language is there, without reading them: cheap
// enough for a program's start.
bool themesInstalled(const std::string& language);

}  // namespace platform
