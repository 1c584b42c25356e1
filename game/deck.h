#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/wordlist.h"

// The words of a list dealt as cards from a deck: every word once, in an order the draws make
// random, before any word comes again. A word written twice in the list is still one word, dealt
// once a round. What it keeps grows with the games of a round, not with the list, so a list of
// half a million words costs nothing more until it is played.
class Deck {
public:
    // The index of the next word of list. draw gives numbers uniform in [0, 1): one for a word,
    // and one more for each copy of a word already dealt that comes up instead. A list of
    // another size than the last is another list, dealt from a full deck.
    std::size_t deal(const WordList& list, const std::function<double()>& draw);

private:
    std::size_t size_ = 0;                   // of the list the round deals
    std::vector<std::size_t> dealt_;         // the indices dealt this round, in order of index
    std::unordered_set<std::string> words_;  // and their words
};
