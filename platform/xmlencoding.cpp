/*
 * Decides from a vocabulary's raw bytes whether to read it as UTF-8, and converts it to UTF-8 in
 * the one case where it claims UTF-8 but is surely Latin-1. meantAsUtf8 checks byte order marks,
 * early zero bytes and the XML declaration's encoding name. latin1AsUtf8 then asks firstNonUtf8
 * and writtenInLatin1 before converting through Qt. lineAndColumn turns a byte offset into an
 * editor's position.
 */
#include "xmlencoding.h"

#include <QString>
#include <algorithm>
#include <cctype>

#include "text/utf8.h"

namespace platform {

namespace {

bool sameLetters(std::string_view a, std::string_view b) {
    // The four-iterator std::equal is false when the lengths differ, so "utf-8" matches "UTF-8"
    // but "UTF-8 " does not.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Whether text that is not UTF-8 is surely Latin-1 instead: not one character in it is written
// as UTF-8 writes one, and every byte beyond ASCII is a Latin-1 letter (À to ÿ, but × and ÷).
bool writtenInLatin1(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            continue;
        }
        if (byte < 0xC0 || byte == 0xD7 || byte == 0xF7) {
            return false;
        }
        const bool continued =
            i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80;
        // For example, é written in Latin-1 is 0xE9 followed by ASCII, and it passes; written in
        // UTF-8 it is 0xC3 then the continuation 0xA9, and it fails.
        if (continued) {
            return false;  // a lead byte and a continuation: UTF-8's way, or no text at all
        }
    }
    return true;
}

}  // namespace

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool meantAsUtf8(std::string_view text) {
    if (startsWith(text, "\xEF\xBB\xBF")) {
        return true;
    }
    if (startsWith(text, "\xFE\xFF") || startsWith(text, "\xFF\xFE") ||
        (text.size() >= 2 && (text[0] == '\0' || text[1] == '\0'))) {
        return false;
    }
    if (!startsWith(text, "<?xml")) {
        return true;
    }
    const std::string_view declaration = text.substr(0, text.find("?>"));
    const std::size_t name = declaration.find("encoding");
    const std::size_t open = declaration.find_first_of("\"'", name);
    if (name == std::string_view::npos || open == std::string_view::npos) {
        return true;
    }
    // The name ends at the same quote it opened with: encoding='latin1' yields latin1, so the
    // answer is false.
    const std::size_t close = declaration.find(declaration[open], open + 1);
    const std::string_view encoding = declaration.substr(open + 1, close - open - 1);
    return sameLetters(encoding, "UTF-8") || sameLetters(encoding, "UTF8");
}

std::string_view latin1AsUtf8(std::string_view text, std::string& converted) {
    // The text is converted only when it is meant as UTF-8, firstNonUtf8 finds a byte, and
    // writtenInLatin1 agrees; in every other case the input comes back unchanged.
    if (!meantAsUtf8(text) || firstNonUtf8(text) == std::string_view::npos ||
        !writtenInLatin1(text)) {
        return text;
    }
    converted = QString::fromLatin1(text.data(), qsizetype(text.size())).toStdString();
    // The returned view points into converted, so converted must outlive it.
    return converted;
}

std::pair<qint64, qint64> lineAndColumn(std::string_view text, std::size_t offset) {
    qint64 line = 1;
    qint64 column = 1;
    const std::size_t start = startsWith(text, "\xEF\xBB\xBF") ? 3 : 0;
    for (std::size_t i = start; i < offset; ++i) {
        const char c = text[i];
        if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
            ++line;
            column = 1;
        } else if (c != '\r' && (static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return {line, column};
}

}  // namespace platform
