#!/usr/bin/python3
"""How a letter of the Latin script is played: the letters A to Z it stands for on the tiles.

Players of letter-guessing games expect an accented letter to be its plain letter (É, È, Ê and Ë
are E; Ñ is N) and a ligature or a sharp s to be the letters it is made of (Æ is AE, ß is SS).

Run as a program, it writes game/latinfold.h, the table the game folds letters with, from
Python's own Unicode database; tools/make_wordlists.py imports fold() from here, so that the word
lists are measured in tiles exactly as the game will lay them out.
"""
import pathlib
import re
import sys
import unicodedata

# The blocks of Latin letters the game plays, as (first, last) code points.
BLOCKS = [(0x00C0, 0x024F), (0x1E00, 0x1EFF), (0xFB00, 0xFB06)]

# Combining accents, as a text in decomposed form writes them after their letter: they add no tile.
COMBINING = (0x0300, 0x036F)

# Letters with no decomposition into a plain letter and an accent.
SPECIAL = {
    "AE": "AE", "OE": "OE", "SHARP S": "SS", "ETH": "D", "THORN": "TH", "DOTLESS I": "I",
    "DOTLESS J": "J", "ENG": "NG", "KRA": "K", "LONG S": "S",
}


def fold_char(ch):
    """The letters A-Z that one character is played as, or None if it is no Latin letter."""
    cp = ord(ch)
    if "a" <= ch.lower() <= "z" and cp < 0x80:
        return ch.upper()
    if not any(first <= cp <= last for first, last in BLOCKS):
        return None
    if not unicodedata.category(ch).startswith("L"):
        return None  # × and ÷ sit among the letters
    plain = "".join(c for c in unicodedata.normalize("NFKD", ch) if c.isascii() and c.isalpha())
    if plain:
        return plain.upper()
    m = re.fullmatch(r"LATIN (?:CAPITAL|SMALL) (?:LETTER|LIGATURE) (.+?)(?: WITH .*)?",
                     unicodedata.name(ch, ""))
    if not m:
        return None
    base = m.group(1)
    if len(base) == 1:
        return base
    return SPECIAL.get(base)


def fold(word):
    """A whole word as its tiles, or None where a character of it cannot be played."""
    out = []
    for ch in word:
        if COMBINING[0] <= ord(ch) <= COMBINING[1] and out:
            continue
        letters = fold_char(ch)
        if letters is None:
            return None
        out.append(letters)
    return "".join(out)


def header():
    lines = [
        "#pragma once",
        "// Made by tools/latinfold.py from Unicode's character database; run it again rather than",
        "// editing this file.",
        "",
        "#include <string_view>",
        "",
        "// clang-format off",
        "// The letters A to Z that each letter of a block of the Latin script is played as; empty",
        "// for a character that is no letter. Index: code point minus the block's first.",
        "struct LatinBlock {",
        "    char32_t first;",
        "    char32_t last;",
        "    const std::string_view* letters;",
        "};",
        "",
    ]
    names = []
    for first, last in BLOCKS:
        name = f"kLatin{first:04X}"
        names.append((name, first, last))
        lines.append(f"inline constexpr std::string_view {name}[] = {{")
        row = []
        for cp in range(first, last + 1):
            letters = fold_char(chr(cp)) or ""
            # A tile per letter must never need more bytes than the text gave: the reader
            # writes the tiles over the bytes it has read.
            assert len(letters) <= len(chr(cp).encode()), hex(cp)
            row.append(f'"{letters}",')
            if len(row) == 12:
                lines.append("    " + " ".join(row))
                row = []
        if row:
            lines.append("    " + " ".join(row))
        lines.append("};")
        lines.append("")
    lines.append("inline constexpr LatinBlock kLatinBlocks[] = {")
    for name, first, last in names:
        lines.append(f"    {{0x{first:04X}, 0x{last:04X}, {name}}},")
    lines.append("};")
    lines.append("")
    lines.append(f"inline constexpr char32_t kCombiningFirst = 0x{COMBINING[0]:04X};")
    lines.append(f"inline constexpr char32_t kCombiningLast = 0x{COMBINING[1]:04X};")
    lines.append("// clang-format on")
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    out = pathlib.Path(__file__).resolve().parent.parent / "game" / "latinfold.h"
    out.write_text(header())
    print(f"latinfold: wrote {out.name} (Unicode {unicodedata.unidata_version})", file=sys.stderr)
