/*
 * Draws numbers and points from one 64-bit Mersenne Twister, so the same seed and the same order
 * of calls repeat the same results. The float range and the points are built on Value.
 */
#include "engine/core/random.h"

#include "engine/scene/world.h"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both its ends, hence the - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int64_t> d(minInclusive, static_cast<int64_t>(maxExclusive) - 1);
    return static_cast<int>(d(engine_));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 so that both ends can come up.
    return static_cast<float>(engine_() >> 40) / static_cast<float>((1u << 24) - 1);
}

Vec2 Random::InsideUnitCircle() {
    while (true) {
        // Points outside the circle are drawn again, which keeps the spread even. Braces fix the
        // order of the draws, x before y.
        Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrLength() <= 1.0f) return p;
    }
}

Vec3 Random::InsideUnitSphere() {
    while (true) {
        Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

Random& Random::Global() {
    static Random fallback;
    World* w = World::CurrentOrNull();
    return w ? w->random() : fallback;
}

}  // namespace engine
