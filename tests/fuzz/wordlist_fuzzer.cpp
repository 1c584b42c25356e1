// Whatever the bytes, the word list reader must not crash and must give only playable words:
// checked against a second, deliberately naive reading of the same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/alphabet.h"
#include "game/latinfold.h"
#include "game/wordlist.h"

namespace {

// One character at a time, the slow and obvious way.
std::vector<std::string> naiveLines(std::string_view bytes) {
    // A UTF-8 byte order mark is dropped only at the very start, so it never becomes part of the
    // first line's text.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
    }
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    // A '\r', a '\n' or the pair "\r\n" each end one line, so "a\r\nb\rc" gives "a", "b" and "c",
    // while "\n\n" gives two empty lines.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            open = false;
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                ++i;
            }
        } else {
            line += c;
            open = true;
        }
    }
    // A last line without a break still counts, but a trailing break adds no empty line: "a\n"
    // gives one line, "a\nb" two, and empty input none.
    if (open) {
        lines.push_back(line);
    }
    return lines;
}

// The code point whose UTF-8 bytes start at line[i], and how many bytes it takes; 0 bytes for
// anything that is not UTF-8.
std::pair<char32_t, std::size_t> decode(const std::string& line, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(line[k]); };
    std::size_t n = 0;
    char32_t code = 0;
    // An ASCII byte stands for itself. A lead byte from 0x80 to 0xBF, or from 0xF8 up, starts
    // nothing and is rejected.
    if (byte(i) < 0x80) {
        return {byte(i), 1};
    } else if (byte(i) >= 0xC0 && byte(i) < 0xE0) {
        n = 2, code = byte(i) & 0x1F;
    } else if (byte(i) >= 0xE0 && byte(i) < 0xF0) {
        n = 3, code = byte(i) & 0x0F;
    } else if (byte(i) >= 0xF0 && byte(i) < 0xF8) {
        n = 4, code = byte(i) & 0x07;
    } else {
        return {0, 0};
    }
    if (i + n > line.size()) {
        return {0, 0};
    }
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return {0, 0};
        }
        // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        code = code << 6 | (byte(i + k) & 0x3F);
    }
    // This rejects overlong forms, code points above U+10FFFF and surrogates. C0 80 decodes to 0,
    // below least[2] = 0x80. The table is indexed by n, so its first two entries are never read.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[n] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return {0, 0};
    }
    return {code, n};
}

std::string naiveWord(const std::string& line) {
    // Only spaces and tabs are trimmed, at both ends. Any other blank stays in the text and later
    // fails as a non-letter.
    std::size_t first = 0, last = line.size();
    while (first < last && (line[first] == ' ' || line[first] == '\t')) {
        ++first;
    }
    while (last > first && (line[last - 1] == ' ' || line[last - 1] == '\t')) {
        --last;
    }
    // The byte limit applies to the trimmed text, before any decoding.
    if (last - first > kMaxWordBytes) {
        return {};
    }
    const std::string text = line.substr(first, last - first);
    std::string word;
    for (std::size_t i = 0; i < text.size();) {
        const auto [code, n] = decode(text, i);
        if (n == 0) {
            return {};
        }
        i += n;
        // A small ASCII letter loses 32: 'q' (0x71) becomes 'Q' (0x51).
        if (code >= 'a' && code <= 'z') {
            word += char(code - 32);
        } else if (code >= 'A' && code <= 'Z') {
            word += char(code);
        } else if (code >= kCombiningFirst && code <= kCombiningLast && !word.empty()) {
            continue;
        } else {
            std::string_view letters;
            // If blocks overlapped, the last match would win. A code point in no block, or with an
            // empty entry, makes the whole line unplayable.
            for (const LatinBlock& block : kLatinBlocks) {
                if (code >= block.first && code <= block.last) {
                    letters = block.letters[code - block.first];
                }
            }
            if (letters.empty()) {
                return {};
            }
            word += letters;
        }
    }
    // The letter limit counts the folded word, so a code point that folds to several letters
    // counts all of them.
    return word.size() <= kMaxWordLength ? word : std::string();
}

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The bytes in pieces of 1 to 16 bytes, the sizes drawn from the bytes themselves, as short
// reads would hand them over.
WordList readInPieces(std::string_view bytes) {
    WordList::Reader reader;
    // The piece sizes come only from the bytes and their count, so the same input always splits
    // the same way and a failure can be repeated.
    std::uint32_t state = 2166136261u ^ std::uint32_t(bytes.size());
    while (!bytes.empty()) {
        state = (state ^ std::uint8_t(bytes.front())) * 16777619u;
        // The top four bits of the state give 0 to 15, so a piece is 1 to 16 bytes, never more
        // than what remains.
        const std::size_t n = std::min<std::size_t>(1 + (state >> 28), bytes.size());
        // For each piece, bytes go into the space the reader offers and filled(n) then says how
        // many are valid. finish is called once, after the last piece.
        std::memcpy(reader.space().data(), bytes.data(), n);
        reader.filled(n);
        bytes.remove_prefix(n);
    }
    return reader.finish();
}

std::vector<std::string> wordsOf(const WordList& reading) {
    std::vector<std::string> words;
    for (std::size_t i = 0; i < reading.size(); ++i) {
        words.emplace_back(reading.word(i));
    }
    return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const WordList reading = WordList::read(bytes);
    const std::vector<std::string> words = wordsOf(reading);

    std::vector<std::string> expected;
    // skipped counts unplayable lines, and firstSkipped is the 1-based number of the first such
    // line, 0 if there is none. For the lines "ox", "1" and "x", skipped is 1 and firstSkipped is
    // 2.
    std::size_t skipped = 0, firstSkipped = 0;
    const std::vector<std::string> lines = naiveLines(bytes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string word = naiveWord(lines[i]);
        if (word.empty()) {
            // skipped++ == 0 holds only for the first unplayable line, so later skips keep the
            // first number.
            firstSkipped = skipped++ == 0 ? i + 1 : firstSkipped;
        } else {
            expected.push_back(std::move(word));
        }
    }
    // The comparison is in order and keeps duplicates, so the reader must neither sort nor merge
    // words.
    check(words == expected);
    check(reading.skipped() == skipped);
    check(reading.firstSkippedLine() == firstSkipped);
    // Reading in pieces must give the same result, which catches state lost at a boundary, for
    // example a '\r' ending one piece and its '\n' starting the next.
    const WordList pieces = readInPieces(bytes);
    check(wordsOf(pieces) == expected);
    check(pieces.skipped() == skipped);
    check(pieces.firstSkippedLine() == firstSkipped);
    // Apart from the naive reading, every word must be 1 to kMaxWordLength capitals from A to Z.
    for (const std::string& word : words) {
        check(!word.empty() && word.size() <= kMaxWordLength);
        for (char c : word) {
            check(c >= 'A' && c <= 'Z');
        }
    }
    if (!words.empty()) {
        // pick maps a fraction in [0, 1) to a word: 0 gives the first word and the largest double
        // below 1 gives the last.
        check(reading.pick(0.0) == words.front());
        check(reading.pick(0.9999999999999999) == words.back());
    }

    // In every alphabet, the fast reader gives what the alphabet's own fold gives line by line.
    for (const Alphabet* alphabet : alphabets()) {
        std::vector<std::string> folded;
        std::size_t unplayable = 0;
        for (const std::string& line : lines) {
            const std::size_t first = line.find_first_not_of(" \t");
            const std::size_t last = line.find_last_not_of(" \t");
            // A blank line becomes empty text here, which the fold turns into an unplayable line.
            const std::string text =
                first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
            std::string word = text.size() <= kMaxWordBytes ? alphabet->fold(text) : std::string();
            // lettersOf counts letters, not bytes, since one letter of an alphabet can take
            // several bytes.
            if (!word.empty() && lettersOf(word).size() <= kMaxWordLength) {
                folded.push_back(std::move(word));
            } else {
                ++unplayable;
            }
        }
        // Here only the words and the skipped count are compared, not the first skipped line.
        const WordList each = WordList::read(bytes, *alphabet);
        check(wordsOf(each) == folded);
        check(each.skipped() == unplayable);
    }
    return 0;
}
