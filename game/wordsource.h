#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/alphabet.h"
#include "game/deck.h"
#include "game/wordlist.h"

// One word to guess, with all a game needs to know of where it came from.
struct Secret {
    std::string word;  // in its board's letters, upper case, in UTF-8
    std::string hint;  // what its source says to help guess it; may be empty
    const Alphabet* board = &alphabetOf("en");  // the letters it is played with
    // The list the record counts the game under, as the record names it; none for a word that
    // no list gave (a friend's), which is no game of the player's own.
    std::optional<std::string> list;
};

// Where the words of games come from. draw gives numbers uniform in [0, 1), the only randomness a
// source uses.
class WordSource {
public:
    virtual ~WordSource() = default;
    virtual Secret next(const std::function<double()>& draw) = 0;
    // How the record names the source; empty for one it does not count.
    virtual std::string name() const = 0;
};

// A word list read whole: a built-in list, a plain list of the player's own or a vocabulary,
// each read by readWordListFile into the same words, each word with its own hint. Its words are
// dealt from deck, which outlives the reading: the list is read again at every game start, and a
// word dealt stays dealt until the whole list has come.
class ListSource final : public WordSource {
public:
    ListSource(WordList words, std::string name, Deck& deck)
        : words_(std::move(words)), name_(std::move(name)), deck_(&deck) {}

    Secret next(const std::function<double()>& draw) override;
    std::string name() const override { return name_; }
    const WordList& words() const { return words_; }

private:
    WordList words_;
    std::string name_;
    Deck* deck_;
};

// A word one player typed for another: played once, on the board it was typed for, with the
// hint they gave, and counted in no list's record.
class FriendsWordSource final : public WordSource {
public:
    FriendsWordSource(std::string word, std::string hint, const Alphabet& board)
        : word_(std::move(word)), hint_(std::move(hint)), board_(&board) {}

    Secret next(const std::function<double()>&) override { return {word_, hint_, board_, {}}; }
    std::string name() const override { return {}; }

private:
    std::string word_;
    std::string hint_;
    const Alphabet* board_;
};
