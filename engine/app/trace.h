#pragma once
#include <string>

namespace engine {

// The --trace output: one line on stdout per scene load, game-state change and UI click,
// as "<seconds> <kind> <text>" with the frame time's seconds to two decimals.
class Trace {
public:
    static void Enable(bool on);
    static bool Enabled();
    static void Line(const std::string& kind, const std::string& text);
};

}  // namespace engine
