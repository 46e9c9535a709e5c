#pragma once
// Checks of the authored track that the pattern tool runs over every pattern and list: names
// resolve, no gap wider or drop deeper than a car can take, every trigger names a known action,
// bosses only in boss patterns and no trigger allowing the revive inside their arenas, each
// location ends on its boss with ground after it, each one after the first opens by allowing the
// revive, the endless list holds no boss, no object breaks into an effect that never ends, and
// patterns have a length and a safe file name.
#include <set>
#include <string>
#include <vector>

#include "world/level/pattern_node.h"

struct PatternCheckRules {
    float maxGap = 30;              // world units of air a car clears at cruising speed
    float maxDrop = 24;             // how far a gap may fall
    float maxClimbStep = 12;        // how much higher the far side of a gap may be
    int tailAfterLastBoss = 1;      // patterns after the last location's boss
    std::set<std::string> enemies;  // known enemy names (empty: not checked)
    std::set<std::string> bosses;   // the boss kinds among them
    std::set<std::string> actions;  // known trigger actions (empty: not checked)
    // Effects (by the effect pool's number) that play until they are stopped, like the rocket's
    // smoke trail, which ends only with the rocket it follows: an object breaking into one would
    // leave it burning where it broke for the rest of the race.
    std::set<GameNode::ParticlesId> endlessEffects = {1};
};

struct PatternTrack {
    std::vector<GameNode::PatternNode> patterns;
    std::vector<GameNode::LevelNode> levels;  // locations 1..4 (and the test drive)
    GameNode::LevelNode endless;
};

// One line per problem; empty when the track is sound.
std::vector<std::string> CheckTrack(const PatternTrack& track, const PatternCheckRules& rules);
// Problems of one pattern alone.
std::vector<std::string> CheckPattern(const GameNode::PatternNode& pattern, const PatternCheckRules& rules);
// A pattern name that is safe as a file name (no path separators, no "..", not empty).
bool IsSafePatternName(const std::string& name);
