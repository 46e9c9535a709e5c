#pragma once
#include <memory>

#include "engine/physics/demo/test_rig.h"

namespace engine {

class PhysicsWorld;
class Scene;

// A world the size of a race: one rig on 200 ground segments, 100 loose debris bodies and 50
// sensors (pickups) along the way. Shared by the physics demo and the benchmark.
struct RaceWorldSettings {
    int groundSegments = 200;
    float groundLength = 100;
    int debris = 100;
    int sensors = 50;
    bool debrisSleeps = true;
    uint64_t seed = 7;
};

TestRig BuildRaceWorld(Scene& scene, const RaceWorldSettings& settings = {});

// A copy of a physics world's Box2D bodies, shapes and joints in a plain Box2D world, stepped
// directly: the benchmark's baseline for what the facade adds.
class RawBox2DCopy {
public:
    explicit RawBox2DCopy(PhysicsWorld& source);
    ~RawBox2DCopy();
    void Step(float dt);
    int bodyCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
