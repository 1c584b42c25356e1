/*
 * Applies the hangman rules to one secret word. The constructor splits the word into tiles with
 * lettersOf and keeps one tried flag per board button. guess maps a letter to its button, marks
 * it, and either uncovers every matching tile or adds a miss; Outcome tells which, and whether it
 * ended the game.
 */
#include "rules.h"

#include <utility>

// The word is empty, so tilesLeft_ is 0 and the game is over from the start, yet not won.
Game::Game() : Game({}, alphabetOf("en")) {}

Game::Game(std::string word, const Alphabet& board)
    : word_(std::move(word)),
      tiles_(lettersOf(word_)),
      board_(&board),
      tried_(std::size_t(board.size()), false),
      tilesLeft_(int(tiles_.size())) {}

int Game::buttonOf(std::string_view letter) const {
    const Decoded d = decodeUtf8(letter);
    // One whole character, as a button shows it: "AE" is two letters, and no button.
    if (d.bytes == 0 || d.bytes != letter.size()) {
        return -1;
    }
    return board_->index(d.c);
}

bool Game::tried(std::string_view letter) const {
    const int k = buttonOf(letter);
    return k >= 0 && tried_[std::size_t(k)];
}

Game::Guess Game::guess(std::string_view letter) {
    const int k = buttonOf(letter);
    if (over() || k < 0 || tried_[std::size_t(k)]) {
        return {Outcome::Nothing, {}, misses_};
    }
    // A guess that counts uncovers every equal tile at once: "R" in "ERROR" uncovers tiles 1, 2
    // and 4, and tilesLeft_ drops by three.
    tried_[std::size_t(k)] = true;
    ++guesses_;
    Guess guess{Outcome::Hit, {}, misses_};
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        if (tiles_[i] == letter) {
            guess.tiles.push_back(int(i));
        }
    }
    if (guess.tiles.empty()) {
        guess.misses = ++misses_;
        guess.outcome = lost() ? Outcome::Lost : Outcome::Miss;
    } else {
        tilesLeft_ -= int(guess.tiles.size());
        guess.outcome = tilesLeft_ == 0 ? Outcome::Won : Outcome::Hit;
    }
    return guess;
}
