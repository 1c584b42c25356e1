/*
 * Tells KVTML files from plain word lists and reads them whole. Both functions first pass the
 * bytes through latin1AsUtf8, whose result can point into the local string handed to it, so that
 * string lives as long as the view is used. Blank text and, where meantAsUtf8 holds, bytes that
 * are not UTF-8 fail before the KVTML reader runs.
 */
#include "vocabulary.h"

#include <utility>

#include "platform/kvtml.h"
#include "platform/language.h"
#include "platform/xmlencoding.h"
#include "text/utf8.h"

namespace platform {

namespace {

bool blank(std::string_view text) {
    // A UTF-8 byte order mark alone, or followed only by spaces, tabs and line ends, counts as
    // blank too.
    if (startsWith(text, "\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string located(const std::string& text, qint64 line, qint64 column) {
    return fill(text, {std::to_string(line), std::to_string(column)});
}

}  // namespace

bool isVocabulary(std::string_view firstBytes) {
    std::string converted;
    return kvtml::startsAsVocabulary(kvtml::piecesOf(latin1AsUtf8(firstBytes, converted)));
}

Vocabulary readVocabulary(std::string_view text) {
    if (blank(text)) {
        return kvtml::failed(translated("Vocabulary", "the file is empty"));
    }
    // Qt tells bytes that are not UTF-8 only after the XML declaration, wherever they are; found
    // here, the place shown is theirs.
    std::string converted;
    text = latin1AsUtf8(text, converted);
    if (meantAsUtf8(text)) {
        const std::size_t bad = firstNonUtf8(text);
        // npos when every byte is valid UTF-8; otherwise its offset becomes the line and column in
        // the message.
        if (bad != std::string_view::npos) {
            const auto [line, column] = lineAndColumn(text, bad);
            return kvtml::failed(
                located(translated("Vocabulary",
                                   "line %1, column %2: the text here is not in UTF-8, "
                                   "the encoding the file is read in"),
                        line, column));
        }
    }
    // Reach::Whole reads every entry, unlike the heading-only read that installedThemes does for
    // its menu.
    return kvtml::read(kvtml::piecesOf(text), kvtml::Reach::Whole);
}

}  // namespace platform
