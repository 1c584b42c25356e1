/*
 * Builds the About box's paragraphs in the player's language, each text translated from its
 * English form; only the words in play are given by the caller, and the word sources are gathered
 * from the built-in lists' credit table.
 */
#include "abouttext.h"

#include "game/builtinlists.h"
#include "platform/language.h"

using platform::fill;
using platform::translated;

std::vector<std::string> aboutText(const std::string& wordsInPlay) {
    std::string sources = translated("frmScrivlet", "Where the words come from:");
    for (const ListCredit& credit : kListCredits) {
        sources += '\n';
        // Each credit adds one line after the heading, "lists: source", with the pattern and both
        // parts translated in the "Sources" context, so the paragraph has a line per entry of
        // kListCredits.
        sources += fill(translated("Sources", "%1: %2"), {translated("Sources", credit.lists),
                                                          translated("Sources", credit.source)});
    }
    // The paragraphs go in this order: the game, its licence, the words in play, the sources, how
    // words were chosen, the licence file. wordsInPlay fills %1 as given, untranslated.
    return {
        translated("frmScrivlet",
                   "A letter-guessing game: find the secret word before the figure on the "
                   "gallows is complete."),
        translated("frmScrivlet",
                   "Copyright (c) 2026 The Scrivlet authors. Free software under the MIT "
                   "licence: use, copy, change and share it freely; it comes with no warranty."),
        fill(translated("frmScrivlet", "Words in play: %1."), {wordsInPlay}),
        sources,
        translated("frmScrivlet",
                   "Of their words, those people say most often (in films' subtitles, as "
                   "OpenSubtitles and OPUS count them) were chosen, and reviewers read every one "
                   "so that it suits a family."),
        translated("frmScrivlet",
                   "The word lists keep their sources' licences: the file wordlists.COPYRIGHT, "
                   "installed with the game's documentation, names them in full."),
    };
}
