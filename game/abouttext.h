#pragma once

#include <string>
#include <vector>

// What the About box says, paragraph by paragraph, in the player's language: the game, its
// licence, the words in play (as the player knows them), and where each built-in list's words
// come from, one line a language, from the built-in lists' own table.
std::vector<std::string> aboutText(const std::string& wordsInPlay);
