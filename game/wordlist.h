#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Longer words would not be a game: one tile each, far past the window's edge.
inline constexpr std::size_t kMaxWordLength = 64;

// The playable words of one reading of a word list: upper case, each 1 to kMaxWordLength letters
// A to Z. The words share one buffer, so a list of many thousands costs little more than its text.
class WordList {
public:
    WordList() = default;

    // One word per line; a line ends at CR LF, LF or CR, and the last one needs no ending. Spaces
    // and tabs around a word are dropped and case is ignored; a byte order mark at the start is
    // skipped. Every other line is skipped. Linear in the size of bytes, which it reuses.
    static WordList read(std::string bytes);

    std::size_t size() const { return starts_.empty() ? 0 : starts_.size() - 1; }
    bool empty() const { return size() == 0; }
    std::string_view word(std::size_t i) const;  // i < size()

    // Every word equally likely: r, uniform in [0, 1), gives word(floor(r * size())).
    // The list must not be empty.
    std::string pick(double r) const;

    std::size_t skipped() const { return skipped_; }                    // unplayable lines
    std::size_t firstSkippedLine() const { return firstSkippedLine_; }  // from 1; 0 for none

private:
    std::string letters_;              // the words, end to end
    std::vector<std::size_t> starts_;  // where each word starts, then where the last one ends
    std::size_t skipped_ = 0;
    std::size_t firstSkippedLine_ = 0;
};
