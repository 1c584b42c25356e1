#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace platform {

// The desktop's language decides (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads them): the
// game's texts, and Qt's own (buttons, the file dialog), in the first of the player's languages
// that the game has a translation for, else in English. Loaded once, first thing, so that even
// --help is in the player's language; the application object installs them for Qt's own texts.
void loadTranslations();

// A text of the game in the player's language: source is the English text as the translations
// know it, in context.
std::string translated(const char* context, const char* source);

// Marks a text kept in a table for translated() to translate where it is shown, so that the
// translations' tools find it: gives the text itself.
constexpr const char* translatable(const char* /*context*/, const char* source) { return source; }

// A text with a count in it, %n, in the plural form of the player's language for n ("%n letters"
// in English, "%n lettre" for 1 in French, where English says "1 letter" but French "0 lettre").
// The arguments stand in Qt's own order, which Qt Linguist reads: disambiguation is nullptr.
std::string translated(const char* context, const char* source, const char* disambiguation, int n);

// The text with %1 to %9 in it standing for args, in order, in whatever place the language put
// them.
std::string fill(const std::string& text, std::initializer_list<std::string> args);

// A number as the player's language writes it, to that many decimals: 2,048.5 in English,
// 2 048,5 in French.
std::string number(double value, int decimals);

// A shortcut, written as Qt writes it in code ("Ctrl+N"), as the menus show it in the game's
// language ("Control+N" in Spanish, from Qt's own catalogue), so that a text naming it agrees
// with the menu.
std::string shortcutText(const std::string& portable);

// The player's language, as two letters ("fr"), where the game speaks it; "en" otherwise.
std::string language();

// Every language the player's desktop names, first first, as two letters ("uk"), whether or not
// the game speaks it: the letters of a word list follow them.
std::vector<std::string> desktopLanguages();

// For the application object: Qt's own texts in the player's language too.
void installTranslations();

}  // namespace platform
