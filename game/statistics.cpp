/*
 * Builds the Statistics box's rows from two Tallies and runs the box until the player leaves it.
 * showStatistics refreshes the record once. Each round then reads the list's tally and the total
 * afresh, so a reset shows at once as zeros.
 */
#include "statistics.h"

#include "platform/dialogs.h"
#include "platform/language.h"

using platform::fill;
using platform::translated;

std::vector<std::vector<std::string>> statisticsTable(const Tally& here, const Tally& all) {
    // No win yet has no fewest misses: a dash, not a zero the player never scored.
    const auto fewest = [](const Tally& t) {
        return t.fewestMisses ? std::to_string(*t.fewestMisses) : std::string("–");
    };
    return {
        {"", translated("frmScrivlet", "This word list"),
         translated("frmScrivlet", "All word lists")},
        {translated("frmScrivlet", "Games won"), std::to_string(here.won), std::to_string(all.won)},
        {translated("frmScrivlet", "Games lost"), std::to_string(here.lost),
         std::to_string(all.lost)},
        {translated("frmScrivlet", "Winning streak"), std::to_string(here.streak),
         std::to_string(all.streak)},
        {translated("frmScrivlet", "Best winning streak"), std::to_string(here.bestStreak),
         std::to_string(all.bestStreak)},
        {translated("frmScrivlet", "Fewest misses in a win"), fewest(here), fewest(all)},
    };
}

void showStatistics(const platform::Form& owner, Record& record, const std::string& list,
                    const std::string& listForPlayer) {
    // Called once, before the loop; after a reset the figures come from the record's own memory,
    // which reset has already changed.
    record.refresh();
    for (;;) {
        const std::string caption = translated("frmScrivlet", "Statistics");
        // Button 0 is Reset…; any other result, Close included, ends the box.
        if (platform::showTable(
                owner, caption, fill(translated("frmScrivlet", "Word list: %1"), {listForPlayer}),
                statisticsTable(record.of(list), record.total()),
                {translated("frmScrivlet", "Reset…"), translated("frmScrivlet", "Close")}) != 0) {
            return;
        }
        if (platform::ask(owner, caption,
                          translated("frmScrivlet",
                                     "Forget every game played, on every word list? This cannot "
                                     "be undone."),
                          translated("frmScrivlet", "Reset"),
                          translated("frmScrivlet", "Cancel"))) {
            // Whether the player resets or cancels, the loop shows the table again.
            record.reset();
        }
    }
}
