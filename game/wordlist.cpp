#include "wordlist.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

// What each byte is to the reader: a letter (its upper case), a blank, a line end or anything else.
enum : unsigned char { kOther = 0, kBlank = 1, kLineEnd = 2 };

constexpr std::array<unsigned char, 256> kClass = [] {
    std::array<unsigned char, 256> table{};
    for (int c = 'A'; c <= 'Z'; ++c) {
        table[std::size_t(c)] = static_cast<unsigned char>(c);
        table[std::size_t(c - 'A' + 'a')] = static_cast<unsigned char>(c);
    }
    table[' '] = table['\t'] = kBlank;
    table['\r'] = table['\n'] = kLineEnd;
    return table;
}();

unsigned char classOf(char c) { return kClass[static_cast<unsigned char>(c)]; }
bool isLetter(char c) { return classOf(c) > kLineEnd; }
// A byte of a word: a letter A to Z, or a byte of a letter outside ASCII.
bool inWord(char c) { return isLetter(c) || static_cast<unsigned char>(c) >= 0x80; }

// Stands in for a line already known to be unplayable, however long it was.
constexpr char kUnplayable = '\0';

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHigh = kOnes * 0x80;

// The top bit of each byte of the result is set where that byte of block is not an ASCII letter.
std::uint64_t nonLetters(std::uint64_t block) {
    const std::uint64_t lower = (block | kOnes * 0x20) & ~kHigh;
    const std::uint64_t fromA = lower + kOnes * (128 - 'a');  // top bit: byte >= 'a'
    const std::uint64_t toZ = kOnes * (128 + 'z') - lower;    // top bit: byte <= 'z'
    return ~(fromA & toZ & ~block) & kHigh;
}

// What decides the fate of a line still unfinished at the end of a piece, in at most kCarry
// bytes: a blank for blanks before the word, its bytes, a blank for blanks after it; or
// kUnplayable alone once nothing that follows could make the line a word.
std::size_t shorten(const char* line, std::size_t length, char* into) {
    std::size_t at = 0, out = 0;
    if (at < length && classOf(line[at]) == kBlank) {
        into[out++] = ' ';
    }
    while (at < length && classOf(line[at]) == kBlank) {
        ++at;
    }
    const std::size_t first = at;
    while (at < length && inWord(line[at])) {
        ++at;
    }
    const std::size_t letters = at - first;
    const bool blankAfter = at < length;
    while (at < length && classOf(line[at]) == kBlank) {
        ++at;
    }
    if (at < length || letters > kMaxWordBytes) {
        into[0] = kUnplayable;
        return 1;
    }
    std::memcpy(into + out, line + first, letters);
    out += letters;
    if (blankAfter) {
        into[out++] = ' ';
    }
    return out;
}

// A skipped line as the player may be shown it: without the blanks around it, cut at a
// character's start where it is long.
std::string shown(const char* line, std::size_t length) {
    while (length > 0 && classOf(line[0]) == kBlank) {
        ++line;
        --length;
    }
    while (length > 0 && classOf(line[length - 1]) == kBlank) {
        --length;
    }
    if (length <= WordList::kShownBytes) {
        return std::string(line, length);
    }
    std::size_t cut = WordList::kShownBytes;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return std::string(line, cut) + "…";
}

}  // namespace

WordList WordList::read(std::string_view text, const Alphabet& alphabet) {
    Reader reader(alphabet);
    reader.reserve(text.size());
    while (!text.empty()) {
        const std::span<char> space = reader.space();
        const std::size_t n = std::min(space.size(), text.size());
        std::memcpy(space.data(), text.data(), n);
        reader.filled(n);
        text.remove_prefix(n);
    }
    return reader.finish();
}

std::string_view WordList::word(std::size_t i) const {
    const char* p = words_.get() + marks_[i / kMarkEvery];
    const char* const end = words_.get() + bytes_;
    for (std::size_t skip = i % kMarkEvery; skip > 0; --skip) {
        p = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p))) + 1;
    }
    const auto* last = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
    return {p, std::size_t(last - p)};
}

std::string WordList::pick(double r) const { return std::string(word(pickIndex(r))); }

std::size_t WordList::pickIndex(double r) const {
    // r * size can round up to size itself when r is just below 1.
    const auto slot = static_cast<std::size_t>(r * static_cast<double>(size()));
    return std::min(slot, size() - 1);
}

WordList::Reader::Reader(const Alphabet& alphabet) : buffer_(new char[kCarry + kPiece + kStop]) {
    list_.alphabet_ = &alphabet;
}

void WordList::Reader::reserve(std::size_t bytes) {
    // Only a hint, which the file may belie by growing; never more than a list can be.
    makeRoom(std::min(bytes, kMaxWordListBytes) + kStop + 1);
}

std::span<char> WordList::Reader::space() { return {buffer_.get() + carried_, kPiece}; }

void WordList::Reader::filled(std::size_t n) { take(carried_ + n, false); }

void WordList::Reader::entry(std::string_view text, std::string hint) {
    lineHints_.push_back(std::move(hint));
    // A line end closes every entry, so no entry's bytes are read with the next one's.
    for (bool ended = false; !ended;) {
        const std::span<char> space = this->space();
        const std::size_t n = std::min(space.size() - 1, text.size());
        std::replace_copy_if(
            text.begin(), text.begin() + std::ptrdiff_t(n), space.begin(),
            [](char c) { return c == '\n' || c == '\r'; }, ' ');
        text.remove_prefix(n);
        ended = text.empty();
        if (ended) {
            space[n] = '\n';
        }
        filled(n + (ended ? 1 : 0));
    }
}

WordList WordList::Reader::finish() {
    take(carried_, true);
    return std::move(list_);
}

void WordList::Reader::take(std::size_t size, bool last) {
    char* const text = buffer_.get();
    std::size_t at = 0;
    if (!started_) {
        if (size < 3 && !last) {
            carried_ = size;  // too soon to tell whether a byte order mark starts the text
            return;
        }
        started_ = true;
        // Editors that save UTF-8 may put one first; it is not part of the first word.
        if (size >= 3 && std::memcmp(text, "\xEF\xBB\xBF", 3) == 0) {
            at = 3;
        }
    }
    if (afterCR_ && size > 0) {
        afterCR_ = false;
        if (text[0] == '\n') {
            at = 1;  // the rest of a CR LF that the last piece split
        }
    }
    std::size_t end = size;
    std::array<char, kCarry> unfinished{};
    std::size_t kept = 0;
    std::optional<std::string> carriedStart;
    if (!last) {
        while (end > at && classOf(text[end - 1]) != kLineEnd) {
            --end;
        }
        kept = shorten(text + end, size - end, unfinished.data());
        if (end == size && end > at && text[end - 1] == '\r') {
            afterCR_ = true;
        }
        if (kept == 1 && unfinished[0] == kUnplayable) {
            carriedStart = keepUnplayable(text + end, size - end);
        }
    }
    if (end > at) {
        takeLines(text, at, end);  // the line carried before this piece may be one of them
    }
    if (carriedStart) {
        unplayableStart_ = std::move(*carriedStart);
    }
    std::memcpy(text, unfinished.data(), kept);
    carried_ = kept;
}

// The carried line stands for no more than the fact that it is no word; what the player may be
// shown of it is kept apart, up to a little more than is shown.
std::string WordList::Reader::keepUnplayable(const char* line, std::size_t length) const {
    std::string start;
    if (length > 0 && line[0] == kUnplayable) {
        start = unplayableStart_;  // it goes on from the last piece, whose part is kept already
        ++line;
        --length;
    }
    const std::size_t room = kShownBytes + 8 - std::min(start.size(), kShownBytes + 8);
    start.append(line, std::min(length, room));
    return start;
}

// The lines in text[at, end), which ends with a line end unless it is the last of the text.
void WordList::Reader::takeLines(char* text, std::size_t at, std::size_t end) {
    std::memset(text + end, '\n', kStop);
    // A line gives at most its own length in letters and a line end; the word scan below writes
    // up to kStop bytes past the word.
    makeRoom(list_.bytes_ + (end - at) + 1 + kStop);
    char* const words = list_.words_.get();
    char* out = words + list_.bytes_;
    // Counted in locals: the bytes written through out could alias any member, so counting in
    // members would load and store each of them again for every line.
    std::size_t lines = lines_, count = list_.count_;
    const Alphabet& alphabet = *list_.alphabet_;
    const bool ascii = alphabet.latin;
    while (at < end) {
        ++lines;
        char* const begin = out;
        while (classOf(text[at]) == kBlank) {
            ++at;
        }
        const std::size_t start = at;
        bool unplayable = false;
        bool wide = false;  // some letter of the word takes more than one byte
        for (;;) {
            // The letters A to Z, sixteen bytes at a time, copied upper case: most words take
            // one step, so the loop's end is rarely mispredicted.
            const char* const plain = out;
            for (std::size_t n = 16; n == 16; at += n, out += n) {
                std::uint64_t low, high;
                std::memcpy(&low, text + at, 8);
                std::memcpy(&high, text + at + 8, 8);
                const std::uint64_t lowStop = nonLetters(low), highStop = nonLetters(high);
                n = lowStop    ? std::size_t(std::countr_zero(lowStop)) / 8
                    : highStop ? 8 + std::size_t(std::countr_zero(highStop)) / 8
                               : 16;
                low &= ~(kOnes * 0x20);
                high &= ~(kOnes * 0x20);
                std::memcpy(out, &low, 8);
                std::memcpy(out + 8, &high, 8);
            }
            if (!ascii && out != plain) {
                unplayable = true;  // A to Z are no letters of this alphabet
                break;
            }
            if (static_cast<unsigned char>(text[at]) < 0x80) {
                break;
            }
            // No letter's tiles take more bytes than the letter itself, so they fit where the
            // text was reckoned.
            const std::size_t n = alphabet.playNext({text + at, 4}, out, begin);
            if (n == 0) {
                break;  // the byte left at `at` is no line end, so the line is skipped
            }
            at += n;
            wide = true;
        }
        const std::size_t bytes = at - start;
        while (classOf(text[at]) == kBlank) {
            ++at;
        }
        auto length = std::size_t(out - begin);
        if (wide) {
            // A tile a letter: the bytes that start one.
            length = std::size_t(std::count_if(
                begin, out, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
        }
        if (!unplayable && classOf(text[at]) == kLineEnd && length > 0 &&
            length <= kMaxWordLength && bytes <= kMaxWordBytes) {
            if (count % kMarkEvery == 0) {
                list_.marks_.push_back(std::size_t(begin - words));
            }
            if (!lineHints_.empty()) {
                list_.hints_.resize(count);  // the words before may have had none
                if (lines <= lineHints_.size()) {
                    list_.hints_.push_back(std::move(lineHints_[lines - 1]));
                }
            }
            ++count;
            *out++ = '\n';
        } else {
            out = begin;
            while (classOf(text[at]) != kLineEnd) {
                ++at;
            }
            if (list_.skipped_++ == 0) {
                list_.firstSkippedLine_ = lines;
                const bool carried = std::memchr(text + start, kUnplayable, at - start) != nullptr;
                list_.firstSkippedText_ =
                    carried ? shown(unplayableStart_.data(), unplayableStart_.size())
                            : shown(text + start, at - start);
            }
        }
        at += (text[at] == '\r' && text[at + 1] == '\n') ? 2 : 1;
    }
    lines_ = lines;
    list_.count_ = count;
    list_.bytes_ = std::size_t(out - words);
}

void WordList::Reader::makeRoom(std::size_t bytes) {
    if (bytes <= room_) {
        return;
    }
    // Left uninitialised: pages the words never reach are never touched.
    const std::size_t room = std::max(bytes, 2 * room_);
    std::unique_ptr<char[]> words(new char[room]);
    if (list_.bytes_ > 0) {
        std::memcpy(words.get(), list_.words_.get(), list_.bytes_);
    }
    list_.words_ = std::move(words);
    room_ = room;
}
