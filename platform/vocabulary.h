#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/themes.h"  // the vocabularies installed, by language

// Teachers' vocabularies in KDE Edu's KVTML format, as Debian's kdeedu-kvtml-data installs them
// by language and theme (animals, fruits, clothing...): the words, each with a hint where the file
// has one. Both versions of the format are read: version 2 (<kvtml version="2.0">, entries of
// translations) and the older version 1 (<kvtml>, entries of <e><o>...</o><t>...</t></e>).
namespace platform {

struct VocabularyEntry {
    std::string word;  // the entry's first translation, spaces around it trimmed; never empty
    std::string hint;  // a clue to the word, on one line; empty where the file gives none
};

struct Vocabulary {
    std::string title;     // the file's own title ("Animals"); may be empty
    std::string language;  // the first translation's locale as the file names it ("en", "pt_BR",
                           // "sr@latin"), written as the installed folders are; may be empty
    std::vector<VocabularyEntry> entries;  // in file order
    std::string error;  // empty when the whole file was read; else why not, in plain words, and
                        // then title, language and entries are empty too
};

// Whether text, a file's bytes (the whole file, or at least through the end of its first tag),
// is a KVTML document rather than a plain list of words: its first element is <kvtml>. Reads no
// further than that tag.
bool isVocabulary(std::string_view firstBytes);

// The vocabulary in text, a whole file's bytes in the encoding its XML declaration names (UTF-8
// when it names none); what it gives is UTF-8 whatever the file's encoding. Every entry with a
// word is given, those a trainer marks inactive too (all of Debian's English objects are); entries
// whose first translation has no text (blanks some files leave) are left out. A word of several
// words or with a hyphen is given as it is written. Never throws, and never gives part of a file: a
// file that is not XML, or XML but not a vocabulary, gives an error and no entries. The size of the
// text is the caller's to limit; for any size, the time it takes grows in step with it, and a
// hostile file (text that expands without end, a reference to another file or address, markup
// nested or run on far past any vocabulary's) is refused as soon as it shows itself, and no other
// file or address is ever read. Safe to call on any thread.
Vocabulary readVocabulary(std::string_view text);

}  // namespace platform
