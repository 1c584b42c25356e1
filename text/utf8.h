#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 as the game reads it wherever text comes in: the word lists' reader and the vocabularies'
// reader take a character to be well formed by the same rules, so a file one of them refuses as
// not UTF-8 the other does too. No Qt here: the word list is read without it.

// The character whose UTF-8 starts text, and how many bytes it takes; 0 bytes where the text does
// not start with a whole character (the text must hold it).
struct Decoded {
    char32_t c;
    std::size_t bytes;
};
Decoded decodeUtf8(std::string_view text);

// The UTF-8 of one character.
std::string utf8(char32_t c);

// Where the first byte is that starts no well-formed character; npos where every one does.
std::size_t firstNonUtf8(std::string_view text);
