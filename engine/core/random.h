#pragma once
#include <cstdint>
#include <random>

#include "engine/core/math.h"

namespace engine {

// The game's random source. One seed makes a run repeatable.
class Random {
public:
    explicit Random(uint64_t seed = 5489u) : engine_(seed) {}
    void Seed(uint64_t seed) { engine_.seed(seed); }

    int Range(int minInclusive, int maxExclusive);        // [a, b); a when b <= a
    float Range(float minInclusive, float maxInclusive);  // [a, b]
    float Value();                                        // [0, 1]
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    bool Chance(float probability) { return Value() < probability; }

    // The current world's source, for code that has no world at hand.
    static Random& Global();

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
