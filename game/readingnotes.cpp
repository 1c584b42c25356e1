/*
 * Turns the outcome of reading a word list into sentences for the player, each made by translated
 * and then fill, so that %1, %2 and %3 take the listed values in order and %n takes the plural
 * count. readingProblem covers a reading that failed or kept no word. skippedLines and skippedNote
 * cover the lines a reading passed over. Each returns an empty string when it has nothing to tell.
 */
#include "readingnotes.h"

#include <algorithm>
#include <climits>

#include "platform/language.h"

using platform::fill;
using platform::translated;

namespace {

// Qt's plural forms count in int; a list of more lines than that is refused anyway.
int skippedCount(const WordList& reading) {
    // Clamps the size_t count before the cast so it cannot wrap: any count above INT_MAX is told
    // as INT_MAX.
    return int(std::min(reading.skipped(), std::size_t(INT_MAX)));
}

}  // namespace

std::string readingProblem(const std::filesystem::path& path, const WordListFile& file) {
    // Checked first, so a file that failed to read is told as unreadable even though it also holds
    // no words.
    if (!file.error.empty()) {
        return fill(translated("frmScrivlet", "Cannot read the word list %1: %2"),
                    {path.string(), file.error});
    }
    if (file.words.empty()) {
        return fill(translated("frmScrivlet",
                               "The word list %1 has no playable word: each line must be one "
                               "word, of letters only"),
                    {path.string()});
    }
    return {};
}

std::string skippedLines(const std::filesystem::path& path, const WordListFile& file) {
    const WordList& reading = file.words;
    // Nothing is told for a failed read here, since readingProblem tells that instead.
    if (!file.error.empty() || reading.skipped() == 0) {
        return {};
    }
    const int skipped = skippedCount(reading);
    const std::string told =
        file.vocabulary ? translated("frmScrivlet",
                                     "skipped %n entry(ies) of %1 that are not one word of 1 to "
                                     "%2 letters; the first is entry %3",
                                     nullptr, skipped)
                        : translated("frmScrivlet",
                                     "skipped %n line(s) of %1 that are not one word of 1 to %2 "
                                     "letters; the first is line %3",
                                     nullptr, skipped);
    // %1 becomes the path, %2 the longest word allowed and %3 the number of the first skipped
    // line.
    return fill(told, {path.string(), std::to_string(kMaxWordLength),
                       std::to_string(reading.firstSkippedLine())});
}

std::string skippedNote(const WordListFile& file) {
    const WordList& reading = file.words;
    if (reading.skipped() == 0) {
        return {};
    }
    const int skipped = skippedCount(reading);
    const std::string line = std::to_string(reading.firstSkippedLine());
    if (file.vocabulary) {
        // No entry is blank.
        return fill(translated("frmScrivlet", "%n word(s) skipped, the first is entry %1: %2",
                               nullptr, skipped),
                    {line, reading.firstSkippedText()});
    }
    // An empty first skipped text is a blank line, which gets its own wording rather than a colon
    // followed by nothing.
    if (reading.firstSkippedText().empty()) {
        return fill(
            translated("frmScrivlet", "%n line(s) skipped, the first is line %1, a blank one",
                       nullptr, skipped),
            {line});
    }
    return fill(
        translated("frmScrivlet", "%n line(s) skipped, the first is line %1: %2", nullptr, skipped),
        {line, reading.firstSkippedText()});
}
