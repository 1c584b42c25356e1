#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/alphabet.h"

// One game: a secret word, a tile for each of its letters, uncovered a letter at a time from the
// letters of a board, before the sixth miss completes the figure on the gallows. Every rule of a
// guess is here and nothing of how it shows: the window shows what a guess did, and a test plays
// a game without one.
class Game {
public:
    static constexpr int kMissesToLose = 6;

    enum class Outcome {
        Nothing,  // no guess at all: a letter tried before or not on the board, a game over
        Hit,      // tiles uncovered, and some still covered
        Miss,     // the word has no such letter, and the figure is not complete yet
        Won,      // the last covered tiles uncovered
        Lost,     // the miss that completes the figure
    };

    // What one guess did.
    struct Guess {
        Outcome outcome = Outcome::Nothing;
        std::vector<int> tiles;  // the tiles it uncovered, from left to right
        int misses = 0;          // the game's misses after it
    };

    // No word, so nothing to guess: the window's game before its first.
    Game();
    // word in the board's letters, upper case, in UTF-8: a tile for each letter lettersOf gives.
    Game(std::string word, const Alphabet& board);

    // A letter of the board, upper case, in UTF-8: "E", "Ñ", "Ж".
    Guess guess(std::string_view letter);

    const std::string& word() const { return word_; }
    const std::vector<std::string>& tiles() const { return tiles_; }
    const Alphabet& board() const { return *board_; }

    bool tried(std::string_view letter) const;
    bool uncovered(int tile) const { return tried(tiles_.at(std::size_t(tile))); }
    int tilesLeft() const { return tilesLeft_; }
    int misses() const { return misses_; }

    bool won() const { return !tiles_.empty() && tilesLeft_ == 0; }
    bool lost() const { return misses_ >= kMissesToLose; }
    // No guess counts any more: won, lost, or a word of no letters, which is neither.
    bool over() const { return lost() || tilesLeft_ == 0; }
    // Some guess has counted, a hit or a miss: a game left now was played, not just seen.
    bool begun() const { return guesses_ > 0; }

private:
    // The board's button for letter, or -1 where the board has no such letter.
    int buttonOf(std::string_view letter) const;

    std::string word_;
    std::vector<std::string> tiles_;
    const Alphabet* board_;
    std::vector<bool> tried_;  // by the board's button
    int tilesLeft_ = 0;
    int misses_ = 0;
    int guesses_ = 0;
};
