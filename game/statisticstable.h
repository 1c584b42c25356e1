#pragma once

#include <string>
#include <vector>

#include "game/record.h"

// The Statistics box's table, in the player's language: a heading row, then a row for each
// figure of the record, for the list in play (here) and for every list (all).
std::vector<std::vector<std::string>> statisticsTable(const Tally& here, const Tally& all);
