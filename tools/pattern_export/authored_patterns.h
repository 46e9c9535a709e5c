#pragma once
#include <vector>

#include "world/level/pattern_node.h"

// The authored track: every pattern, and the pattern order of each location and the endless run.
struct AuthoredTrack {
    std::vector<GameNode::PatternNode> patterns;
    GameNode::LevelNode levels[5];
    GameNode::LevelNode endless;
};

AuthoredTrack BuildAuthoredTrack();
