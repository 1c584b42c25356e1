#pragma once

#include <filesystem>
#include <string>

#include "game/wordlistfile.h"

// What a player is told of reading a word list, in their language. A list's lines are entries
// where it is a vocabulary, as the vocabulary's own editor calls them.

// Why the reading gives no word to play; empty where it gives some.
std::string readingProblem(const std::filesystem::path& path, const WordListFile& file);

// The line for standard error on the lines a good reading skipped; empty where it skipped none.
std::string skippedLines(const std::filesystem::path& path, const WordListFile& file);

// What a player who chose the list needs to know of the lines it skipped: how many, and the
// first, so that a teacher can mend it ("ice cream" is two words). Empty where it skipped none.
std::string skippedNote(const WordListFile& file);
