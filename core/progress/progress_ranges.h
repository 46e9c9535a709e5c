#pragma once
// Values a saved record can hold but the game can't use (negative money or counters, a car index
// past the garage, NaN distances, duplicate or nameless items) are brought into range when the
// saved game loads, with one log line per record naming what changed.
#include <string>
#include <vector>

#include "core/progress/game_record.h"
#include "core/progress/items_list.h"
#include "core/progress/player_records.h"

namespace progress_ranges {

// Each returns the names of the fields it changed (empty when the record was fine).
std::vector<std::string> BringIntoRange(ProgressRecords::Game& game, int carCount);
std::vector<std::string> BringIntoRange(ProgressRecords::PlayerUpgrades& player);
// Drops nameless entries and later duplicates of a name (the first one stays).
bool DropBadItems(ProgressRecords::ItemsList& items);

// Logs one line for a record whose fields were changed.
void Report(const std::string& record, const std::vector<std::string>& changed);

}  // namespace progress_ranges
