#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/utf8.h"

// How one language's words are played: the letters on its board, in the order of its buttons,
// and what each written letter plays as. The board, the keys, the word lists' reader and what a
// screen reader hears all read it, so a language is added here as a table, never as a branch in
// the game.
struct Alphabet {
    // A written letter that plays as other letters than its plain form: Ä as AE in German.
    struct Plays {
        char32_t written;
        std::string_view as;  // letters of this alphabet, upper case, in UTF-8
    };
    // A letter followed by a combining mark that together play as another: И and a breve is Й.
    struct Joins {
        char32_t letter;  // as the board has it
        char32_t mark;
        std::string_view as;
    };

    std::string_view language;          // the two letters of the language it is for: "de"
    std::span<const char32_t> letters;  // the board's buttons, upper case
    std::span<const Plays> plays;       // looked at before any other rule
    std::span<const Joins> joins;
    // Letters that its language writes often and the others of its script seldom or never: they
    // tell a list in this alphabet from one in another (Ы is Russian, Ї Ukrainian, Ъ Bulgarian).
    std::u32string_view telltales;
    // Whether every other letter of the Latin script plays as its plain letters A to Z (É as E,
    // Æ as AE), letters A to Z included; otherwise a letter plays as its own upper case, where the
    // board has that.
    bool latin;

    // The board's button for letter, or -1 where it has none.
    int index(char32_t letter) const;
    int size() const { return int(letters.size()); }
    // Button k's letter, in UTF-8.
    std::string letter(int k) const;

    // What a written character plays as, written at out (at most as many bytes as the character's
    // own UTF-8 takes); false where it is no letter of this alphabet.
    bool play(char32_t written, char*& out) const;

    // What the character starting text plays as, written at out, given the letters of the word
    // so far start at word (a combining mark may change the letter before it: И and a breve is
    // Й). How many bytes of text it took, or 0 where it is no letter here. Never writes more
    // bytes than it takes.
    std::size_t playNext(std::string_view text, char*& out, char* word) const;

    // The letters a whole text plays as, upper case, in UTF-8: "" where any character of it is no
    // letter here (a blank, a digit, a letter of another script). For a key's text and a typed
    // word.
    std::string fold(std::string_view text) const;
};

// Every alphabet the game knows, English's first.
std::span<const Alphabet* const> alphabets();

// The alphabet of a language, by its two letters ("es"); for a language written in the Latin
// script that the game has no table of, the letters A to Z, as English has them.
const Alphabet& alphabetOf(std::string_view language);

// The alphabet a plain list of words is written in, from a sample of its text: by the script most
// of its letters are in, and within a script by the player's languages (first first), else by the
// letters only one of its languages has.
const Alphabet& alphabetOfText(std::string_view sample, std::span<const std::string> languages);

// The characters of a word in UTF-8, one string each: the letters of its tiles.
std::vector<std::string> lettersOf(std::string_view word);
