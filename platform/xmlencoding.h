#pragma once

#include <QtGlobal>
#include <string>
#include <string_view>
#include <utility>

// Which encoding a vocabulary's bytes are in, before any XML is read: UTF-8 as the XML
// declaration names it or as it is when none is named, and the one older encoding some of
// Debian's files are really in. Inside the platform only.
namespace platform {

bool startsWith(std::string_view text, std::string_view prefix);

// Whether the text is to be read as UTF-8: no other encoding's byte order mark or zero bytes,
// and an XML declaration that names UTF-8 or no encoding at all.
bool meantAsUtf8(std::string_view text);

// The text itself; or, where it says UTF-8 but is surely Latin-1, as an editor of that era saved
// one of Debian's Swedish vocabularies, its UTF-8 in converted. Anything else that is not UTF-8
// is given as it is, to be told, never guessed at.
std::string_view latin1AsUtf8(std::string_view text, std::string& converted);

// The line and column of a byte, from 1, as an editor shows them: lines end at LF, CR LF or CR,
// and a column is a character, however many bytes it takes.
std::pair<qint64, qint64> lineAndColumn(std::string_view text, std::size_t offset);

}  // namespace platform
