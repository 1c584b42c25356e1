/*
 * Decodes one UTF-8 character strictly, encodes a character as UTF-8, and finds the first byte
 * that starts no well-formed character. firstNonUtf8 skips ASCII itself, sends every other
 * position to decodeUtf8 and advances by the byte count it returns.
 */
#include "utf8.h"

Decoded decodeUtf8(std::string_view text) {
    if (text.empty()) {
        return {0, 0};
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    // Continuation bytes 80–BF, C0 and C1 (which could only start overlong two-byte forms) and
    // leads above F4 get length 0 and are refused.
    const std::size_t n = lead >= 0xC2 && lead <= 0xDF   ? 2
                          : lead >= 0xE0 && lead <= 0xEF ? 3
                          : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                         : 0;
    if (n == 0 || text.size() < n) {
        return {0, 0};
    }
    // Keeps the lead's payload bits: for n = 3, 0x7F >> 3 is 0x0F.
    char32_t c = lead & (0x7F >> n);
    for (std::size_t i = 1; i < n; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            return {0, 0};
        }
        c = c << 6 | (next & 0x3F);
    }
    // The long way of writing a shorter code, a surrogate or past Unicode's end: all forbidden.
    if ((n == 3 && c < 0x800) || (n == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
        (c >= 0xD800 && c <= 0xDFFF)) {
        return {0, 0};
    }
    return {c, n};
}

// For example, 0xE9 is below 0x800, so it becomes C3 A9.
std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

std::size_t firstNonUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        // ASCII needs no decoding, and most of any file is ASCII.
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const Decoded d = decodeUtf8(text.substr(i));
        if (d.bytes == 0) {
            // This is the lead's offset, even when a later byte is at fault.
            return i;
        }
        i += d.bytes;
    }
    return std::string_view::npos;
}
