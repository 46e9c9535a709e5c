// One fixed physics step of a race-sized world through the facade, against Box2D stepping a copy
// of the same world directly. The facade's overhead (keeping transforms and bodies in step,
// sub-step planning, contact delivery) should stay under 20 % of the raw step.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/physics/demo/race_world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/world.h"

namespace {

using Clock = std::chrono::steady_clock;

struct RaceBench {
    engine::World world;
    engine::PhysicsWorld* physics = nullptr;
    std::unique_ptr<engine::RawBox2DCopy> raw;
    RaceBench() {
        engine::RaceWorldSettings settings;
        settings.debrisSleeps = false;  // every body stays awake, as while the race scrolls
        engine::TestRig rig = engine::BuildRaceWorld(world.activeScene(), settings);
        rig.driver->driving = false;
        for (engine::Rigidbody2D* wheel : rig.wheels) wheel->SetFreezeRotation(true);  // parked, brakes on
        physics = world.GetSystem<engine::PhysicsWorld>();
        for (int i = 0; i < 120; ++i) physics->Simulate(engine::physics::kFixedStep);  // debris lands
        raw = std::make_unique<engine::RawBox2DCopy>(*physics);
    }
};

void BM_PhysicsStepFacade(benchmark::State& state) {
    RaceBench bench;
    for (auto _ : state) bench.physics->Simulate(engine::physics::kFixedStep);
    state.counters["contacts"] = bench.physics->contactCount();
    state.counters["substeps"] = bench.physics->lastSubSteps();
}
BENCHMARK(BM_PhysicsStepFacade)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepRawBox2D(benchmark::State& state) {
    RaceBench bench;
    for (auto _ : state) bench.raw->Step(engine::physics::kFixedStep);
}
BENCHMARK(BM_PhysicsStepRawBox2D)->Unit(benchmark::kMicrosecond);

// Both in lockstep, timed apart: prints facade / raw as "ratio".
void BM_PhysicsFacadeVersusRaw(benchmark::State& state) {
    RaceBench bench;
    double facade = 0, raw = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        bench.physics->Simulate(engine::physics::kFixedStep);
        auto t1 = Clock::now();
        bench.raw->Step(engine::physics::kFixedStep);
        auto t2 = Clock::now();
        facade += std::chrono::duration<double, std::micro>(t1 - t0).count();
        raw += std::chrono::duration<double, std::micro>(t2 - t1).count();
    }
    double n = static_cast<double>(state.iterations());
    state.counters["facade_us"] = facade / n;
    state.counters["raw_us"] = raw / n;
    state.counters["ratio"] = raw > 0 ? facade / raw : 0;
    state.counters["bodies"] = bench.physics->bodyCount();
}
BENCHMARK(BM_PhysicsFacadeVersusRaw)->Unit(benchmark::kMicrosecond);

}  // namespace
