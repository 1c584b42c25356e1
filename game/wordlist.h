#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The words of one reading of a word list, upper case, each 1 to kMaxWordLength letters A to Z.
struct WordListReading {
    std::vector<std::string> words;
    std::size_t skipped = 0;           // lines that could not be played
    std::size_t firstSkippedLine = 0;  // counting from 1; 0 when nothing was skipped
};

// Longer words would not be a game: one tile each, far past the window's edge.
inline constexpr std::size_t kMaxWordLength = 64;

// One word per line; a line ends at CR LF, LF or CR, and the last one needs no ending. Spaces and
// tabs around a word are dropped and case is ignored. Any other line is skipped. Linear time.
WordListReading readWordList(std::string_view bytes);

// Every word equally likely: r, uniform in [0, 1), picks words[floor(r * size)].
// words must not be empty.
const std::string& pickWord(const std::vector<std::string>& words, double r);
