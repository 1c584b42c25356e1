#include "wordlist.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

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

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHigh = kOnes * 0x80;

// The top bit of each byte of the result is set where that byte of block is an ASCII letter.
std::uint64_t letters(std::uint64_t block) {
    const std::uint64_t lower = (block | kOnes * 0x20) & ~kHigh;
    const std::uint64_t fromA = lower + kOnes * (128 - 'a');  // top bit: byte >= 'a'
    const std::uint64_t toZ = kOnes * (128 + 'z') - lower;    // top bit: byte <= 'z'
    return fromA & toZ & ~block & kHigh;
}

}  // namespace

WordList WordList::read(std::string bytes) {
    WordList list;
    const std::size_t size = bytes.size();
    // Editors that save UTF-8 may put a byte order mark first; it is not part of the first word.
    std::size_t at = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    // Line ends after the text stop every scan below without a bounds check, and let the word
    // scan read eight bytes at a time.
    bytes.append(8, '\n');
    char* const text = bytes.data();

    // Room for the most words the text can hold, each a letter and a line end. Only what is used
    // is ever touched, so the rest costs address space, not memory, and nothing is copied twice.
    list.starts_.reserve(size / 2 + 2);
    list.starts_.push_back(0);
    std::size_t out = 0;  // words are copied, upper case, down over the text already read
    std::size_t lineNo = 0;
    while (at < size) {
        ++lineNo;
        const std::size_t begin = out;
        while (classOf(text[at]) == kBlank) {
            ++at;
        }
        // The letters of the word, eight bytes at a time: one unpredictable branch per word
        // rather than one per letter.
        for (std::size_t n = 8; n == 8; at += n, out += n) {
            std::uint64_t block;
            std::memcpy(&block, text + at, 8);
            const std::uint64_t others = ~letters(block) & kHigh;
            n = others ? std::size_t(std::countr_zero(others)) / 8 : 8;
            block &= ~(kOnes * 0x20);  // upper case
            if (at - out >= 8) {
                std::memcpy(text + out, &block, 8);  // past the word, only bytes already read
            } else {
                std::memcpy(text + out, &block, n);
            }
        }
        while (classOf(text[at]) == kBlank) {
            ++at;
        }
        const bool playable =
            classOf(text[at]) == kLineEnd && out > begin && out - begin <= kMaxWordLength;
        if (playable) {
            list.starts_.push_back(out);
        } else {
            out = begin;
            if (list.skipped_++ == 0) {
                list.firstSkippedLine_ = lineNo;
            }
            while (classOf(text[at]) != kLineEnd) {
                ++at;
            }
        }
        at += (text[at] == '\r' && text[at + 1] == '\n') ? 2 : 1;
    }
    if (list.starts_.size() == 1) {
        list.starts_.clear();
    }
    bytes.resize(out);
    list.letters_ = std::move(bytes);
    return list;
}

std::string_view WordList::word(std::size_t i) const {
    return std::string_view(letters_).substr(starts_[i], starts_[i + 1] - starts_[i]);
}

std::string WordList::pick(double r) const {
    // r * size can round up to size itself when r is just below 1.
    const auto slot = static_cast<std::size_t>(r * static_cast<double>(size()));
    return std::string(word(std::min(slot, size() - 1)));
}
