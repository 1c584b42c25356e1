#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/language.h"

// A word list that comes with the game, in the program's own folder. Each is made from named
// sources by tools/make_wordlists.py and filtered against lists of slurs and obscenities.
struct BuiltInList {
    std::string_view id;        // how the record names it
    std::string_view name;      // how the menu names it, in the list's own language
    std::string_view file;      // where it lies, from the program's folder
    std::string_view language;  // two letters: "en"
};

// In the order of the menu. English, medium is words.txt, the list the game plays unless told
// otherwise: everyday words and the common ones of books and papers, so that a new player knows
// nearly every word. The record has always called it "built-in".
inline constexpr std::array<BuiltInList, 6> kBuiltInLists = {{
    {"built-in:en-easy", "English, easy", "words/en-easy.txt", "en"},
    {"built-in", "English, medium", "words.txt", "en"},
    {"built-in:en-hard", "English, hard", "words/en-hard.txt", "en"},
    {"built-in:fr", "Français", "words/fr.txt", "fr"},
    {"built-in:de", "Deutsch", "words/de.txt", "de"},
    {"built-in:es", "Español", "words/es.txt", "es"},
}};

inline constexpr std::size_t kDefaultList = 1;

// Where the built-in lists of each language come from, as the About box credits them: which
// lists, and their source, both in English and translated when shown.
struct ListCredit {
    const char* lists;
    const char* source;
};

inline constexpr std::array<ListCredit, 4> kListCredits = {{
    {platform::translatable("Sources", "English, easy, medium and hard"),
     platform::translatable("Sources",
                            "WordNet (Princeton University) and SCOWL (Kevin Atkinson)")},
    {platform::translatable("Sources", "Français"),
     platform::translatable("Sources", "the Lefff lexicon (Benoît Sagot)")},
    {platform::translatable("Sources", "Deutsch"),
     platform::translatable("Sources", "german-pos-dict (LanguageTool)")},
    {platform::translatable("Sources", "Español"),
     platform::translatable("Sources", "the RLA-ES spelling dictionary")},
}};

// The list a player of that language meets with no list chosen: the everyday words of their
// language where there is a list of them, else English, medium.
inline std::size_t defaultListFor(std::string_view language) {
    for (std::size_t i = 0; i < kBuiltInLists.size(); ++i) {
        if (language != "en" && kBuiltInLists[i].language == language) {
            return i;
        }
    }
    return kDefaultList;
}

// The built-in list the record names so, if any.
inline std::optional<std::size_t> builtInListNamed(std::string_view id) {
    for (std::size_t i = 0; i < kBuiltInLists.size(); ++i) {
        if (kBuiltInLists[i].id == id) {
            return i;
        }
    }
    return std::nullopt;
}
