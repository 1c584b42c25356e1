#pragma once

#include <filesystem>
#include <string>

#include "game/wordlist.h"

struct WordListFile {
    WordList words;
    std::string error;        // empty when the whole file was read; else why not, in plain words
    bool vocabulary = false;  // a teacher's vocabulary (KVTML), whose lines are its entries
    std::string title;        // a vocabulary's own title ("Animals"); may be empty
};

// Reads the word list file at path, a piece at a time, straight into the list, in the letters of
// alphabet; with none given, in those its first piece is written in (see alphabetOfText), by the
// player's languages. A KDE Edu vocabulary (KVTML) is read as the list of its entries' words,
// each with its hint, in its own language's letters; one that is not whole is an error. Never
// throws: a file too large to be a list, or too large for the memory there is, gives an error
// instead.
WordListFile readWordListFile(const std::filesystem::path& path,
                              const Alphabet* alphabet = nullptr);
