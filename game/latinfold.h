/*
 * Gives, for each letter of three ranges of Latin code points, the letters A to Z it plays as, in
 * constant tables that need no work at run time. Each LatinBlock pairs an inclusive code point
 * range with a table of exactly last - first + 1 entries. kLatinBlocks lists the three in
 * ascending order, so a caller finds the one block whose range holds a code point and indexes its
 * table. A separate pair of constants bounds the combining marks, which lie in no block. Being
 * inline constexpr, every definition is shared by all files that include this header.
 */
#pragma once
// Made by tools/latinfold.py from Unicode's character database; run it again rather than
// editing this file.

#include <string_view>

// clang-format off
// The letters A to Z that each letter of a block of the Latin script is played as; empty
// for a character that is no letter. Index: code point minus the block's first.
struct LatinBlock {
    // Both ends are inclusive: the FB00 block ends at 0xFB06, and its table holds seven entries.
    char32_t first;
    char32_t last;
    // No length is stored: the table must hold exactly last - first + 1 entries, 0x024F - 0x00C0 +
    // 1 = 400 for the first block.
    const std::string_view* letters;
};

// Entries are strings, not single letters, so one character can play as two letters (and, in
// kLatinFB00, as three).
inline constexpr std::string_view kLatin00C0[] = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E",
    "I", "I", "I", "I", "D", "N", "O", "O", "O", "O", "O", "",
    "O", "U", "U", "U", "U", "Y", "TH", "SS", "A", "A", "A", "A",
    "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
    "D", "N", "O", "O", "O", "O", "O", "", "O", "U", "U", "U",
    "U", "Y", "TH", "Y", "A", "A", "A", "A", "A", "A", "C", "C",
    "C", "C", "C", "C", "C", "C", "D", "D", "D", "D", "E", "E",
    "E", "E", "E", "E", "E", "E", "E", "E", "G", "G", "G", "G",
    "G", "G", "G", "G", "H", "H", "H", "H", "I", "I", "I", "I",
    "I", "I", "I", "I", "I", "I", "IJ", "IJ", "J", "J", "K", "K",
    "K", "L", "L", "L", "L", "L", "L", "L", "L", "L", "L", "N",
    "N", "N", "N", "N", "N", "N", "NG", "NG", "O", "O", "O", "O",
    "O", "O", "OE", "OE", "R", "R", "R", "R", "R", "R", "S", "S",
    "S", "S", "S", "S", "S", "S", "T", "T", "T", "T", "T", "T",
    "U", "U", "U", "U", "U", "U", "U", "U", "U", "U", "U", "U",
    "W", "W", "Y", "Y", "Y", "Z", "Z", "Z", "Z", "Z", "Z", "S",
    "B", "B", "B", "B", "", "", "", "C", "C", "", "D", "D",
    "D", "", "", "", "", "F", "F", "G", "", "", "", "I",
    "K", "K", "L", "", "", "N", "N", "O", "O", "O", "", "",
    "P", "P", "", "", "", "", "", "T", "T", "T", "T", "U",
    "U", "", "V", "Y", "Y", "Z", "Z", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "DZ", "DZ", "DZ", "LJ",
    "LJ", "LJ", "NJ", "NJ", "NJ", "A", "A", "I", "I", "O", "O", "U",
    "U", "U", "U", "U", "U", "U", "U", "U", "U", "", "A", "A",
    "A", "A", "AE", "AE", "G", "G", "G", "G", "K", "K", "O", "O",
    "O", "O", "", "", "J", "DZ", "DZ", "DZ", "G", "G", "", "",
    "N", "N", "A", "A", "AE", "AE", "O", "O", "A", "A", "A", "A",
    "E", "E", "E", "E", "I", "I", "I", "I", "O", "O", "O", "O",
    "R", "R", "R", "R", "U", "U", "U", "U", "S", "S", "T", "T",
    "", "", "H", "H", "N", "D", "", "", "Z", "Z", "A", "A",
    "E", "E", "O", "O", "O", "O", "O", "O", "O", "O", "Y", "Y",
    "L", "N", "T", "J", "", "", "A", "C", "C", "L", "T", "S",
    "Z", "", "", "B", "", "", "E", "E", "J", "J", "", "Q",
    "R", "R", "Y", "Y",
};

// 256 entries, 0x1EFF - 0x1E00 + 1; a code point such as 0x1E05 reads entry 5.
inline constexpr std::string_view kLatin1E00[] = {
    "A", "A", "B", "B", "B", "B", "B", "B", "C", "C", "D", "D",
    "D", "D", "D", "D", "D", "D", "D", "D", "E", "E", "E", "E",
    "E", "E", "E", "E", "E", "E", "F", "F", "G", "G", "H", "H",
    "H", "H", "H", "H", "H", "H", "H", "H", "I", "I", "I", "I",
    "K", "K", "K", "K", "K", "K", "L", "L", "L", "L", "L", "L",
    "L", "L", "M", "M", "M", "M", "M", "M", "N", "N", "N", "N",
    "N", "N", "N", "N", "O", "O", "O", "O", "O", "O", "O", "O",
    "P", "P", "P", "P", "R", "R", "R", "R", "R", "R", "R", "R",
    "S", "S", "S", "S", "S", "S", "S", "S", "S", "S", "T", "T",
    "T", "T", "T", "T", "T", "T", "U", "U", "U", "U", "U", "U",
    "U", "U", "U", "U", "V", "V", "V", "V", "W", "W", "W", "W",
    "W", "W", "W", "W", "W", "W", "X", "X", "X", "X", "Y", "Y",
    "Z", "Z", "Z", "Z", "Z", "Z", "H", "T", "W", "Y", "A", "S",
    "S", "S", "SS", "", "A", "A", "A", "A", "A", "A", "A", "A",
    "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A",
    "A", "A", "A", "A", "E", "E", "E", "E", "E", "E", "E", "E",
    "E", "E", "E", "E", "E", "E", "E", "E", "I", "I", "I", "I",
    "O", "O", "O", "O", "O", "O", "O", "O", "O", "O", "O", "O",
    "O", "O", "O", "O", "O", "O", "O", "O", "O", "O", "O", "O",
    "U", "U", "U", "U", "U", "U", "U", "U", "U", "U", "U", "U",
    "U", "U", "Y", "Y", "Y", "Y", "Y", "Y", "Y", "Y", "", "",
    "", "", "Y", "Y",
};

// Seven entries, each of two or three letters.
inline constexpr std::string_view kLatinFB00[] = {
    "FF", "FI", "FL", "FFI", "FFL", "ST", "ST",
};

// The blocks are in ascending order, with gaps between them and no overlap, so a code point falls
// in at most one; one below 0x00C0, or between two blocks, falls in none.
inline constexpr LatinBlock kLatinBlocks[] = {
    {0x00C0, 0x024F, kLatin00C0},
    {0x1E00, 0x1EFF, kLatin1E00},
    {0xFB00, 0xFB06, kLatinFB00},
};

// These are the ends of the Unicode Combining Diacritical Marks block, 0x036F - 0x0300 + 1 = 112
// code points, outside every range in kLatinBlocks.
inline constexpr char32_t kCombiningFirst = 0x0300;
inline constexpr char32_t kCombiningLast = 0x036F;
// clang-format on
