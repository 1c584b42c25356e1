#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/alphabet.h"

// Longer words would not be a game: one tile each, far past the window's edge.
inline constexpr std::size_t kMaxWordLength = 64;

// The most bytes a word may take in the file. Every Latin letter takes at most three bytes in
// UTF-8, so this leaves room for an accent written apart from its letter, too; a line must end
// within reach for the reader to hold it while a piece of the file is still to come.
inline constexpr std::size_t kMaxWordBytes = 4 * kMaxWordLength;

// The largest word list file the game reads. Every English word there is fits in a few MiB, so a
// larger file is no word list: refusing it at once spares the player a long wait and the memory.
inline constexpr std::size_t kMaxWordListBytes = std::size_t(64) << 20;

// The playable words of one reading of a word list: upper case, each 1 to kMaxWordLength letters
// of its alphabet, in UTF-8. The words share one buffer, so a list of many thousands costs little
// more than its text.
//
// One word per line; a line ends at CR LF, LF or CR, and the last one needs no ending. Spaces and
// tabs around a word are dropped and case is ignored; a byte order mark at the start is skipped.
// A word is written in UTF-8, each letter played as its alphabet says (in English, É is E and Æ
// is AE; in German, Ä is AE; in Spanish, Ñ is Ñ), so its length is counted in the letters it
// plays as; an accent may also follow its letter as a combining mark. Every other line (another
// script, bytes that are not UTF-8, digits, hyphens, apostrophes, a blank inside) is skipped.
class WordList {
public:
    class Reader;

    WordList() = default;

    // The words of a whole text at once.
    static WordList read(std::string_view text, const Alphabet& alphabet = alphabetOf("en"));

    // The letters the words are played in.
    const Alphabet& alphabet() const { return *alphabet_; }

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    std::string_view word(std::size_t i) const;  // i < size()

    // Every word equally likely: r, uniform in [0, 1), gives word(floor(r * size())).
    // The list must not be empty.
    std::string pick(double r) const;
    std::size_t pickIndex(double r) const;  // that word's i

    // What the list says to help guess word i (a vocabulary's hint); empty for none.
    std::string_view hint(std::size_t i) const {
        return i < hints_.size() ? std::string_view(hints_[i]) : std::string_view();
    }

    std::size_t skipped() const { return skipped_; }                    // unplayable lines
    std::size_t firstSkippedLine() const { return firstSkippedLine_; }  // from 1; 0 for none
    // What that line holds, without the blanks around it, cut at kShownBytes bytes (then it ends
    // in "…"), as written (it need not be UTF-8); empty for a blank line.
    const std::string& firstSkippedText() const { return firstSkippedText_; }

    // The most of a skipped line that is kept to show the player.
    static constexpr std::size_t kShownBytes = 60;

private:
    // Every so many words the list notes where one starts: finding any word then takes a few
    // short scans, and the notes cost next to nothing beside the words themselves.
    static constexpr std::size_t kMarkEvery = 64;

    std::unique_ptr<char[]> words_;   // the words, each followed by '\n'
    std::size_t bytes_ = 0;           // how much of words_ they fill
    std::size_t count_ = 0;           // how many there are
    std::vector<std::size_t> marks_;  // where word kMarkEvery * j starts
    std::size_t skipped_ = 0;
    std::size_t firstSkippedLine_ = 0;
    std::string firstSkippedText_;
    std::vector<std::string> hints_;  // by word; empty where the list has none
    const Alphabet* alphabet_ = &alphabetOf("en");
};

// Reads a word list from a file's bytes as they arrive, a piece at a time, in a small buffer of its
// own: the text passes through the processor's caches once, however long the file. Linear in the
// size of the text; the pieces may split a line anywhere.
class WordList::Reader {
public:
    explicit Reader(const Alphabet& alphabet = alphabetOf("en"));

    // One entry of a vocabulary, read as one line of a list with its hint beside it: a line
    // break inside it is read as a blank, so such an entry is skipped whole and every later word
    // keeps its own hint. Entries and filled pieces are not mixed in one reading.
    void entry(std::string_view text, std::string hint);

    // The letters of the text, where they are known only once its first bytes are in space():
    // before the first call to filled().
    void setAlphabet(const Alphabet& alphabet) { list_.alphabet_ = &alphabet; }

    // The whole text will be about this long; saves growing the list as it is read.
    void reserve(std::size_t bytes);

    // Where the next bytes of the text go; never empty.
    std::span<char> space();
    // The first n bytes of space() now hold the next bytes of the text.
    void filled(std::size_t n);

    // The list, once every byte of the text has been filled in.
    WordList finish();

private:
    // Big enough that the C library gives the buffer a mapping of its own, handed back whole
    // afterwards: a buffer taken from the heap at every new game left holes that the heap grew
    // around, a step of 0.1 MiB or so over the first games.
    static constexpr std::size_t kPiece = 128 * 1024;
    // What is kept of a line that runs past the end of a piece: a blank, the word, a blank.
    static constexpr std::size_t kCarry = kMaxWordBytes + 2;
    // Line ends written after the lines being read stop every scan without a bounds check.
    static constexpr std::size_t kStop = 16;

    void take(std::size_t size, bool last);
    void takeLines(char* text, std::size_t at, std::size_t end);
    void makeRoom(std::size_t bytes);
    std::string keepUnplayable(const char* line, std::size_t length) const;

    std::unique_ptr<char[]> buffer_;  // the line carried over, then the piece just filled in
    std::size_t carried_ = 0;         // bytes of the line carried over at the buffer's start
    bool started_ = false;            // past the place where a byte order mark could be
    bool afterCR_ = false;            // the last line taken ended at a CR that ended the piece
    std::size_t lines_ = 0;
    std::size_t room_ = 0;         // bytes allocated for the words
    std::string unplayableStart_;  // the start of the line carried as unplayable, as written
    std::vector<std::string> lineHints_;
    WordList list_;
};
