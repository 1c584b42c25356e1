#include "alphabet.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "game/latinfold.h"

namespace {

// clang-format off
constexpr char32_t kLatinLetters[] = {
    U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M',
    U'N', U'O', U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z',
};

// German written in capitals without its umlauts, in crosswords too, writes them as two letters.
constexpr Alphabet::Plays kGermanPlays[] = {
    {U'Ä', "AE"}, {U'Ö', "OE"}, {U'Ü', "UE"}, {U'ä', "AE"}, {U'ö', "OE"}, {U'ü', "UE"},
};
constexpr Alphabet::Joins kGermanJoins[] = {
    {U'A', 0x0308, "AE"}, {U'O', 0x0308, "OE"}, {U'U', 0x0308, "UE"},
};

// Ñ is a letter of the Spanish alphabet, after N, not an N with a mark: NIÑO is not NINO.
constexpr char32_t kSpanishLetters[] = {
    U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M',
    U'N', U'O', U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'Ñ',
};
constexpr Alphabet::Plays kSpanishPlays[] = {{U'Ñ', "Ñ"}, {U'ñ', "Ñ"}};
constexpr Alphabet::Joins kSpanishJoins[] = {{U'N', 0x0303, "Ñ"}};

constexpr char32_t kRussianLetters[] = {
    U'А', U'Б', U'В', U'Г', U'Д', U'Е', U'Ё', U'Ж', U'З', U'И', U'Й', U'К', U'Л', U'М', U'Н', U'О', U'П',
    U'Р', U'С', U'Т', U'У', U'Ф', U'Х', U'Ц', U'Ч', U'Ш', U'Щ', U'Ъ', U'Ы', U'Ь', U'Э', U'Ю', U'Я',
};
constexpr char32_t kUkrainianLetters[] = {
    U'А', U'Б', U'В', U'Г', U'Ґ', U'Д', U'Е', U'Є', U'Ж', U'З', U'И', U'І', U'Ї', U'Й', U'К', U'Л', U'М',
    U'Н', U'О', U'П', U'Р', U'С', U'Т', U'У', U'Ф', U'Х', U'Ц', U'Ч', U'Ш', U'Щ', U'Ь', U'Ю', U'Я',
};
constexpr char32_t kBulgarianLetters[] = {
    U'А', U'Б', U'В', U'Г', U'Д', U'Е', U'Ж', U'З', U'И', U'Й', U'К', U'Л', U'М', U'Н', U'О',
    U'П', U'Р', U'С', U'Т', U'У', U'Ф', U'Х', U'Ц', U'Ч', U'Ш', U'Щ', U'Ъ', U'Ь', U'Ю', U'Я',
};
// A breve or a diaeresis typed after its letter, as some keyboards and converters write them.
constexpr Alphabet::Joins kRussianJoins[] = {{U'И', 0x0306, "Й"}, {U'Е', 0x0308, "Ё"}};
constexpr Alphabet::Joins kUkrainianJoins[] = {{U'И', 0x0306, "Й"}, {U'І', 0x0308, "Ї"}};
constexpr Alphabet::Joins kBulgarianJoins[] = {{U'И', 0x0306, "Й"}};

constexpr char32_t kGreekLetters[] = {
    U'Α', U'Β', U'Γ', U'Δ', U'Ε', U'Ζ', U'Η', U'Θ', U'Ι', U'Κ', U'Λ', U'Μ',
    U'Ν', U'Ξ', U'Ο', U'Π', U'Ρ', U'Σ', U'Τ', U'Υ', U'Φ', U'Χ', U'Ψ', U'Ω',
};
// Greek written in capitals drops its accents; the final sigma is a sigma.
constexpr Alphabet::Plays kGreekPlays[] = {
    {U'Ά', "Α"}, {U'Έ', "Ε"}, {U'Ή', "Η"}, {U'Ί', "Ι"}, {U'Ό', "Ο"}, {U'Ύ', "Υ"}, {U'Ώ', "Ω"},
    {U'ΐ', "Ι"}, {U'Ϊ', "Ι"}, {U'Ϋ', "Υ"}, {U'ά', "Α"}, {U'έ', "Ε"}, {U'ή', "Η"}, {U'ί', "Ι"},
    {U'ΰ', "Υ"}, {U'ς', "Σ"}, {U'ϊ', "Ι"}, {U'ϋ', "Υ"}, {U'ό', "Ο"}, {U'ύ', "Υ"}, {U'ώ', "Ω"},
};
// clang-format on

constexpr Alphabet kEnglish{"en", kLatinLetters, {}, {}, U"", true};
constexpr Alphabet kGerman{"de", kLatinLetters, kGermanPlays, kGermanJoins, U"ÄÖÜ", true};
constexpr Alphabet kSpanish{"es", kSpanishLetters, kSpanishPlays, kSpanishJoins, U"Ñ", true};
constexpr Alphabet kRussian{"ru", kRussianLetters, {}, kRussianJoins, U"ЁЫЭ", false};
constexpr Alphabet kUkrainian{"uk", kUkrainianLetters, {}, kUkrainianJoins, U"ҐЄІЇ", false};
constexpr Alphabet kBulgarian{"bg", kBulgarianLetters, {}, kBulgarianJoins, U"Ъ", false};
constexpr Alphabet kGreek{"el", kGreekLetters, kGreekPlays, {}, U"", false};

// A letter of an alphabet of its own script is written in two bytes of UTF-8 (play() counts on it).
constexpr bool twoBytesEach(const Alphabet& alphabet) {
    for (const char32_t letter : alphabet.letters) {
        if (letter < 0x80 || letter >= 0x800) {
            return false;
        }
    }
    return true;
}
static_assert(twoBytesEach(kRussian) && twoBytesEach(kUkrainian) && twoBytesEach(kBulgarian) &&
              twoBytesEach(kGreek));

constexpr std::array<const Alphabet*, 7> kAlphabets = {
    &kEnglish, &kGerman, &kSpanish, &kRussian, &kUkrainian, &kBulgarian, &kGreek};

constexpr std::size_t kTellingBytes = 16 * 1024;

bool isMark(char32_t c) { return c >= kCombiningFirst && c <= kCombiningLast; }

// The upper case of a Cyrillic or Greek letter; any other character as it is.
char32_t upper(char32_t c) {
    if ((c >= 0x0430 && c <= 0x044F) || (c >= 0x03B1 && c <= 0x03CB && c != 0x03C2)) {
        return c - 0x20;
    }
    if (c >= 0x0450 && c <= 0x045F) {
        return c - 0x50;
    }
    if (c >= 0x0460 && c <= 0x052F && c % 2 == 1) {
        return c - 1;  // from here on, each capital is followed by its small letter
    }
    return c;
}

// The Greek and Cyrillic blocks: all the letters of the alphabets of their own script.
constexpr char32_t kOwnScriptFirst = 0x0370;
constexpr char32_t kOwnScriptEnd = 0x0530;
using OwnScriptTable = std::array<char16_t, kOwnScriptEnd - kOwnScriptFirst>;

// What each character of those blocks plays as in an alphabet of its own script: its board's
// letter, or 0 where it is none. Made once from the alphabet's table: its letters, their small
// letters and its own rules.
const OwnScriptTable* ownScriptTable(const Alphabet& alphabet) {
    static const auto tables = [] {
        std::array<OwnScriptTable, kAlphabets.size()> made{};
        for (std::size_t i = 0; i < kAlphabets.size(); ++i) {
            const Alphabet& each = *kAlphabets[i];
            for (char32_t c = kOwnScriptFirst; c < kOwnScriptEnd && !each.latin; ++c) {
                char32_t up = upper(c);
                for (const Alphabet::Plays& rule : each.plays) {
                    if (rule.written == c) {
                        up = decodeUtf8(rule.as).c;
                    }
                }
                if (each.index(up) >= 0) {
                    made[i][c - kOwnScriptFirst] = char16_t(up);
                }
            }
        }
        return made;
    }();
    const auto at = std::find(kAlphabets.begin(), kAlphabets.end(), &alphabet);
    return at == kAlphabets.end() ? nullptr : &tables[std::size_t(at - kAlphabets.begin())];
}

void write(std::string_view letters, char*& out) {
    std::memcpy(out, letters.data(), letters.size());
    out += letters.size();
}

enum class Script { Latin, Cyrillic, Greek, Other };

Script scriptOf(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0x00C0 && c <= 0x024F) ||
        (c >= 0x1E00 && c <= 0x1EFF)) {
        return Script::Latin;
    }
    if (c >= 0x0400 && c <= 0x052F) {
        return Script::Cyrillic;
    }
    if (c >= 0x0370 && c <= 0x03FF) {
        return Script::Greek;
    }
    return Script::Other;
}

bool inScript(const Alphabet& alphabet, Script script) {
    return alphabet.latin ? script == Script::Latin : scriptOf(alphabet.letters.front()) == script;
}

}  // namespace

int Alphabet::index(char32_t letter) const {
    const auto at = std::find(letters.begin(), letters.end(), letter);
    return at == letters.end() ? -1 : int(at - letters.begin());
}

std::string Alphabet::letter(int k) const { return utf8(letters[std::size_t(k)]); }

bool Alphabet::play(char32_t written, char*& out) const {
    if (!latin) {
        // Looked up, not searched: a list of a million Cyrillic words has ten million letters.
        const OwnScriptTable* table = ownScriptTable(*this);
        char16_t up = u'\0';
        if (written >= kOwnScriptFirst && written < kOwnScriptEnd) {
            up = table != nullptr             ? (*table)[written - kOwnScriptFirst]
                 : index(upper(written)) >= 0 ? char16_t(upper(written))
                                              : u'\0';
        }
        if (up == u'\0') {
            return false;
        }
        // Every letter of these alphabets takes two bytes, as its written form did.
        *out++ = char(0xC0 | (up >> 6));
        *out++ = char(0x80 | (up & 0x3F));
        return true;
    }
    for (const Plays& rule : plays) {
        if (rule.written == written) {
            write(rule.as, out);
            return true;
        }
    }
    if (written < 0x80) {
        const char32_t up = written >= U'a' && written <= U'z' ? written - 0x20 : written;
        if (up < U'A' || up > U'Z') {
            return false;
        }
        *out++ = char(up);
        return true;
    }
    for (const LatinBlock& block : kLatinBlocks) {
        if (written >= block.first && written <= block.last) {
            const std::string_view as = block.letters[written - block.first];
            write(as, out);
            return !as.empty();
        }
    }
    return false;
}

std::size_t Alphabet::playNext(std::string_view text, char*& out, char* word) const {
    const Decoded d = decodeUtf8(text);
    if (d.bytes == 0) {
        return 0;
    }
    if (!isMark(d.c)) {
        return play(d.c, out) ? d.bytes : 0;
    }
    if (out == word) {
        return 0;  // a mark accents a letter, and there is none before it
    }
    // The letter before: its first byte is the last that is no continuation byte.
    char* last = out - 1;
    while (last > word && (static_cast<unsigned char>(*last) & 0xC0) == 0x80) {
        --last;
    }
    const char32_t before = decodeUtf8({last, std::size_t(out - last)}).c;
    for (const Joins& rule : joins) {
        if (rule.letter == before && rule.mark == d.c) {
            out = last;
            write(rule.as, out);
            break;
        }
    }
    return d.bytes;  // any other mark only accents the letter before
}

std::string Alphabet::fold(std::string_view text) const {
    // Room for what any character could play as: never more bytes than it takes itself.
    std::string out(text.size() + 1, '\0');
    char* const begin = out.data();
    char* end = begin;
    while (!text.empty()) {
        const std::size_t n = playNext(text, end, begin);
        if (n == 0) {
            return {};
        }
        text.remove_prefix(n);
    }
    out.resize(std::size_t(end - begin));
    return out;
}

std::span<const Alphabet* const> alphabets() { return kAlphabets; }

const Alphabet& alphabetOf(std::string_view language) {
    for (const Alphabet* alphabet : kAlphabets) {
        if (alphabet->language == language) {
            return *alphabet;
        }
    }
    return kEnglish;
}

const Alphabet& alphabetOfText(std::string_view sample, std::span<const std::string> languages) {
    // A few thousand words tell the script as surely as the whole list, and the list is read
    // after this at every game start.
    sample = sample.substr(0, kTellingBytes);
    std::array<std::size_t, 4> count{};
    std::vector<char32_t> seen;
    while (!sample.empty()) {
        if (static_cast<unsigned char>(sample.front()) < 0x80) {
            const char c = sample.front();
            count[std::size_t(Script::Latin)] += (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            sample.remove_prefix(1);
            continue;
        }
        const Decoded d = decodeUtf8(sample);
        if (d.bytes == 0) {
            sample.remove_prefix(1);  // a character cut off at the sample's end, or no UTF-8
            continue;
        }
        sample.remove_prefix(d.bytes);
        const Script script = scriptOf(d.c);
        ++count[std::size_t(script)];
        if (script != Script::Latin && script != Script::Other &&
            std::find(seen.begin(), seen.end(), upper(d.c)) == seen.end()) {
            seen.push_back(upper(d.c));
        }
    }
    auto script = Script::Latin;
    for (const Script other : {Script::Cyrillic, Script::Greek}) {
        if (count[std::size_t(other)] > count[std::size_t(script)]) {
            script = other;
        }
    }
    // The first of the player's languages written in that script; one the game has no table of
    // is written in the letters A to Z.
    for (const std::string& language : languages) {
        const Alphabet& theirs = alphabetOf(language);
        if (inScript(theirs, script)) {
            return theirs;
        }
    }
    if (script == Script::Latin) {
        return kEnglish;
    }
    // Not the player's script: of its alphabets that have every letter seen, the one whose
    // telltale letters show most, the first of them where none show.
    const Alphabet* best = nullptr;
    std::size_t bestTelltales = 0;
    for (const Alphabet* alphabet : kAlphabets) {
        if (!inScript(*alphabet, script) || !std::all_of(seen.begin(), seen.end(), [&](char32_t c) {
                char spare[8];
                char* out = spare;
                return scriptOf(c) != script || alphabet->play(c, out);
            })) {
            continue;
        }
        const auto telltales = std::size_t(std::count_if(seen.begin(), seen.end(), [&](char32_t c) {
            return alphabet->telltales.find(c) != std::u32string_view::npos;
        }));
        if (best == nullptr || telltales > bestTelltales) {
            best = alphabet;
            bestTelltales = telltales;
        }
    }
    if (best != nullptr) {
        return *best;
    }
    for (const Alphabet* alphabet : kAlphabets) {
        if (inScript(*alphabet, script)) {
            return *alphabet;
        }
    }
    return kEnglish;
}

std::vector<std::string> lettersOf(std::string_view word) {
    std::vector<std::string> out;
    while (!word.empty()) {
        const Decoded d = decodeUtf8(word);
        const std::size_t n = d.bytes == 0 ? 1 : d.bytes;
        out.emplace_back(word.substr(0, n));
        word.remove_prefix(n);
    }
    return out;
}
