/*
 * Asks one player for a secret word through a platform dialog that checks each entry with
 * friendsWordProblem. It then checks the returned word once more and wraps its folded form, its
 * hint and the board in a source for one game.
 */
#include "friendsword.h"

#include "platform/dialogs.h"
#include "platform/language.h"

using platform::fill;
using platform::translated;

std::unique_ptr<WordSource> askFriendsWord(const platform::Form& owner, const Alphabet& board) {
    const std::optional<platform::FriendsWord> typed = platform::askFriendsWord(
        owner, translated("frmScrivlet", "A word for a friend"),
        [&board](const std::string& word) { return friendsWordProblem(word, board); });
    // A cancelled dialog gives no value; that and a word still refused both give no source.
    if (!typed || !friendsWordProblem(typed->word, board).empty()) {
        return nullptr;
    }
    return std::make_unique<FriendsWordSource>(board.fold(typed->word), typed->hint, board);
}

std::string friendsWordProblem(const std::string& word, const Alphabet& board) {
    const std::string tiles = board.fold(word);
    // One message covers every case where the fold leaves nothing to play.
    if (tiles.empty()) {
        return translated("frmScrivlet",
                          "One word of letters only, please: no spaces, digits, hyphens or "
                          "letters of another alphabet.");
    }
    // The count is of the folded tiles' letters, so the limit applies to what the board shows.
    if (lettersOf(tiles).size() > kMaxWordLength) {
        return fill(translated("frmScrivlet", "That is more than %1 letters."),
                    {std::to_string(kMaxWordLength)});
    }
    return {};
}
