#pragma once
// A trigger area of the level that calls a named level-trigger method with its arguments.
#include <string>
#include <vector>

#include "engine/object/component.h"

class GameTrigger : public engine::Component {
public:
    static inline bool ShowTriggers = false;  // draw trigger sprites (development)
    std::string methodName;
    std::vector<std::string> parameters;
};
