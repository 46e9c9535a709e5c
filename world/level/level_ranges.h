#pragma once
// Numbers in the level records that read but make no sense for the game, brought into range or
// dropped right after reading, so nothing placed, drawn or saved back holds them:
//   - a record placed in a pattern (ground strip, decor, object, pickup, enemy, trigger, placed
//     template) whose position, rotation, ground points or collider outline is not a finite number
//     within kFarthest of the origin is dropped; so is an enemy or placed template with no name;
//   - an object's mass that is not above 0 becomes 1; its damage, health and explosion numbers
//     and a pickup's amount that are negative (or not finite) become 0, a negative effect number 0
//     (none); enemy multipliers that are negative or not finite become 1;
//   - colour channels are clamped to 0..1 (1 when not finite), a sprite scale that is not finite
//     becomes 1;
//   - empty names in a level list or a random pattern's list are dropped (lists are read front to
//     back by name: dropping one shifts nothing that is stored);
//   - the endless enemy table drops an entry with no enemy name or a range that isn't finite; its
//     multipliers go as above, a probability outside 0..1 is clamped and a spacing that isn't above
//     0 becomes kDefaultSpacing;
//   - debris shapes without a name or with an outline that isn't finite are dropped.
// Each call returns what it changed, one short path per value ("objects[2].rigidBodyMass").
#include <string>
#include <vector>

#include "world/level/endless_ais.h"
#include "world/level/pattern_node.h"
#include "world/level/scraps_dynamic_settings.h"

namespace level_ranges {

// Pattern coordinates are around the pattern's first strip; nothing of a track lies this far away.
constexpr float kFarthest = 1e6f;

std::vector<std::string> BringIntoRange(GameNode::PatternNode& pattern);
std::vector<std::string> BringIntoRange(GameNode::LevelNode& level);
std::vector<std::string> BringIntoRange(EndlessAIs& table);
std::vector<std::string> BringIntoRange(ScrapsDynamicSettings& settings);

// Brings `record` into range and logs one line naming `source` when anything changed.
template <class T>
void Apply(T& record, const std::string& source);

// The one log line for the changes of a record read from `source` (nothing when there are none).
void Report(const std::vector<std::string>& changed, const std::string& source);

template <class T>
void Apply(T& record, const std::string& source) {
    Report(BringIntoRange(record), source);
}

}  // namespace level_ranges
