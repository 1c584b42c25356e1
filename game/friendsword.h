#pragma once

#include <memory>
#include <string>

#include "game/alphabet.h"
#include "game/wordsource.h"
#include "platform/form.h"

// One player types a word for the other to guess, on board: its letters are the ones the word may
// have. Gives the source of that one game, or none where the player cancelled.
std::unique_ptr<WordSource> askFriendsWord(const platform::Form& owner, const Alphabet& board);

// Why a friend's word cannot be played on board, in plain words; "" where it can.
std::string friendsWordProblem(const std::string& word, const Alphabet& board);
