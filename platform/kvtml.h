#pragma once

#include <QByteArray>
#include <functional>
#include <string>
#include <string_view>

#include "platform/vocabulary.h"

// KVTML's markup, read with Qt's streaming reader: the part of reading a vocabulary that knows the
// format. Inside the platform only; the game reads vocabularies through vocabulary.h.
namespace platform::kvtml {

// Qt's reader is handed the text this much at a time, and must make a token of what it has
// within a few pieces, so no one token is much longer than 4 KiB. Qt checks each attribute of an
// element against every other one, so a start tag of tens of thousands of attributes alone takes
// seconds; with this bound the slowest file reads in a few times an ordinary one's time. No word,
// hint or tag of a vocabulary comes near it: the longest in Debian's kdeedu-kvtml-data is under
// 400 bytes.
constexpr qsizetype kPieceBytes = 1024;

// Gives a document's bytes a piece at a time; an empty piece once there are no more.
using Source = std::function<QByteArray()>;

// The bytes of text, kPieceBytes at a time; text must outlive the source.
Source piecesOf(std::string_view text);

// Whether the document's first element is <kvtml>. Reads no further than that tag.
bool startsAsVocabulary(Source source);

enum class Reach {
    Whole,
    Heading,  // the title and language only: as far as the end of the first entry
};

// The vocabulary in the document, in UTF-8, whatever encoding Qt read it in; or, where the document
// cannot be read, no more than the error.
Vocabulary read(Source source, Reach reach);

// A vocabulary that could not be read, and why.
Vocabulary failed(std::string why);

}  // namespace platform::kvtml
