#pragma once

#include <string>
#include <vector>

#include "game/record.h"
#include "platform/form.h"

// The Statistics box's table, in the player's language: a heading row, then a row for each
// figure of the record, for the list in play (here) and for every list (all).
std::vector<std::vector<std::string>> statisticsTable(const Tally& here, const Tally& all);

// The Statistics box: the record of the list in play (as the record names it, and as the player
// knows it) beside every list's, with Reset… to forget every game, asked again first. Shown again
// after a reset, or after the player thinks better of it.
void showStatistics(const platform::Form& owner, Record& record, const std::string& list,
                    const std::string& listForPlayer);
