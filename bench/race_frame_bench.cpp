// One whole headless race frame (physics, generators, the race controller, combat; no drawing) of
// a seeded endless run, timed against Box2D stepping a raw copy of the same bodies (once per frame,
// again with the sub-steps the race's physics took, and copies made of each frame's bodies, one of them
// stepped once beforehand). Goal: the frame costs at most 1.5 times the raw physics of the settled copy
// (ratio_settled), and stays flat over a long run.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "combat/skills/skills_manager.h"
#include "core/game/game.h"
#include "core/progress/progress.h"
#include "engine/physics/demo/race_world.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "race/logic/race_logic.h"
#include "tests/race/support/trip_driver.h"
#include "world/level/level_generator.h"

namespace {

using Clock = std::chrono::steady_clock;

struct RaceFrameBench {
    engine::World world;
    explicit RaceFrameBench(uint64_t seed) {
        Progress::game().tripIsEnded = true;
        Progress::tutorial().isRaceShown = true;
        Progress::statistics().days = 3;
        trip_test::LoadTrip(world, seed, Game::Scene::TripEndless);
        // The loader's 110 frames and a few seconds of driving; the track's shuffle and enemy draws
        // follow the seed too, so every run times the same stretch of road.
        for (int i = 0; i < 400; ++i) {
            if (LevelGenerator* gen = LevelGenerator::instance()) gen->randomSeed = seed;
            world.Step(1.0 / 60);
        }
    }
    engine::PhysicsWorld* physics() { return world.GetSystem<engine::PhysicsWorld>(); }
};

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The frame and the raw physics of the same bodies, in lockstep; medians side by side.
void BM_RaceFrameVersusRawPhysics(benchmark::State& state) {
    // No one plays this race, so the seed must be one whose car lasts the whole minute; the
    // in_car counter (the share of timed frames with Bob in a working car) shows when it doesn't.
    RaceFrameBench bench(1);
    engine::PhysicsWorld* physics = bench.physics();
    if (!physics) {
        state.SkipWithError("no physics");
        return;
    }
    std::vector<double> frames, raws, rawsSubStepped, rawsFresh, rawsSettled;
    double subSteps = 0;
    int sinceCopy = 0, framesInCar = 0;
    std::unique_ptr<engine::RawBox2DCopy> raw = std::make_unique<engine::RawBox2DCopy>(*physics);
    std::unique_ptr<engine::RawBox2DCopy> rawSub = std::make_unique<engine::RawBox2DCopy>(*physics);
    for (auto _ : state) {
        // The track streams on: copy the bodies again now and then so both worlds hold the same.
        if (++sinceCopy == 240) {
            raw = std::make_unique<engine::RawBox2DCopy>(*physics);
            rawSub = std::make_unique<engine::RawBox2DCopy>(*physics);
            sinceCopy = 0;
        }
        // And a copy of this very frame's bodies: the copies above drift from the race (nothing
        // drives their car, so it rolls to rest and sleeps), this one steps what the race steps.
        engine::RawBox2DCopy fresh(*physics);
        // A fresh copy's first step also makes every contact its bodies have (the race made them
        // long ago) and starts without the solver's warm impulses; a copy already stepped once
        // pays only what a running world pays each step, so the goal is measured against it.
        engine::RawBox2DCopy settled(*physics);
        settled.Step(engine::physics::kFixedStep);
        auto t0 = Clock::now();
        bench.world.Step(1.0 / 60);
        auto t1 = Clock::now();
        raw->Step(engine::physics::kFixedStep);
        auto t2 = Clock::now();
        // The race's physics splits a step whenever something moves or spins fast (so nothing is
        // slowed down by Box2D's per-step caps): the raw world takes the same sub-steps here.
        const int n = physics->lastSubSteps();
        for (int i = 0; i < n; ++i) rawSub->Step(engine::physics::kFixedStep / static_cast<float>(n));
        auto t3 = Clock::now();
        for (int i = 0; i < n; ++i) fresh.Step(engine::physics::kFixedStep / static_cast<float>(n));
        auto t4 = Clock::now();
        for (int i = 0; i < n; ++i) settled.Step(engine::physics::kFixedStep / static_cast<float>(n));
        auto t5 = Clock::now();
        subSteps += n;
        if (const RaceLogic* race = RaceLogic::instance();
            race && race->PlayerIsInCar() && !race->CarDead() && !race->RaceIsFinished())
            ++framesInCar;
        frames.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        raws.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
        rawsSubStepped.push_back(std::chrono::duration<double, std::micro>(t3 - t2).count());
        rawsFresh.push_back(std::chrono::duration<double, std::micro>(t4 - t3).count());
        rawsSettled.push_back(std::chrono::duration<double, std::micro>(t5 - t4).count());
    }
    const double f = Median(frames), r = Median(raws), rs = Median(rawsSubStepped), rf = Median(rawsFresh);
    state.counters["frame_us"] = f;
    state.counters["raw_us"] = r;
    state.counters["ratio"] = r > 0 ? f / r : 0;
    state.counters["raw_substepped_us"] = rs;
    state.counters["ratio_substepped"] = rs > 0 ? f / rs : 0;
    state.counters["raw_fresh_us"] = rf;
    state.counters["ratio_fresh"] = rf > 0 ? f / rf : 0;
    const double rst = Median(rawsSettled);
    state.counters["raw_settled_us"] = rst;
    state.counters["ratio_settled"] = rst > 0 ? f / rst : 0;
    state.counters["substeps"] = frames.empty() ? 0 : subSteps / static_cast<double>(frames.size());
    state.counters["bodies"] = physics->bodyCount();
    state.counters["in_car"] = frames.empty() ? 0 : framesInCar / static_cast<double>(frames.size());
}
// A fixed minute of the race (Bob is still on the road for it), so every run times the same frames.
BENCHMARK(BM_RaceFrameVersusRawPhysics)->Iterations(3600)->Unit(benchmark::kMicrosecond);

size_t ResidentKilobytes() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<size_t>(resident) * static_cast<size_t>(sysconf(_SC_PAGESIZE)) / 1024;
}

// What the program holds on the heap: unlike the resident size, this does not wait for the
// allocator to hand freed pages back, so a slow leak shows in it.
size_t HeapKilobytes() { return mallinfo2().uordblks / 1024; }

// The endless table without its rising difficulty: every kind but the bosses all the way, at its
// plain strength, one every 60 m.
void EvenOut(EndlessAIs& table, const std::vector<std::string>& bosses) {
    std::vector<EndlessAISettings> kinds;
    for (EndlessAISettings s : table.settings) {
        if (std::find(bosses.begin(), bosses.end(), s.AIName) != bosses.end()) continue;
        if (std::any_of(kinds.begin(), kinds.end(), [&](const auto& k) { return k.AIName == s.AIName; }))
            continue;
        s.Area = {-1, 1000};
        s.HealthMultiplier = s.DamageMultiplier = 1;
        kinds.push_back(s);
    }
    table.settings = kinds;
    EndlessAIMaxPerDistance spacing;
    spacing.Area = {0, 1000};
    spacing.MaxCount = 60;
    table.maxPerDistance = {spacing};
}

// Frame cost, live components and memory in the first and the last five of 30 minutes of game time
// of an endless run that is played: the trip's test driver jumps, fires and takes the revive each
// wreck offers (the double-revive skill stays on), so the late figures are of a race still going.
// us_minNN is the median frame of the five minutes from minute NN; alive_late the share of the late
// frames with Bob in a working car; race_over is 1 if the race ended anyway. The run gets harder as
// it goes (tougher kinds, and a location boss for good from 40 km), so some rise of the late frame
// is the game's, not a leak's: with even:1 the run keeps the enemies of its start all the way.
void BM_RaceFrameStaysFlat(benchmark::State& state) {
    constexpr size_t kWindow = 5 * 3600;  // five game minutes
    constexpr int kRevives = 1000;
    constexpr uint64_t kSeed = 11;
    engine::World world;
    trip_test::SetUpProfile("Level1", kRevives);
    Progress::game().tripIsEnded = true;
    trip_test::LoadTrip(world, kSeed, Game::Scene::TripEndless);
    trip_test::Driver driver(world);
    auto drive = [&](RaceLogic& race) {
        if (LevelGenerator* gen = race.generator.Get()) gen->randomSeed = kSeed;
        SkillsManager::IsDoubleReviveActive = true;
        driver.Step(race);
    };
    // The loader's frames, untimed.
    for (int i = 0; i < 400; ++i) {
        world.Step(1.0 / 60);
        if (RaceLogic* race = RaceLogic::instance(); race && race->enabled()) drive(*race);
    }
    if (state.range(0) == 1)
        if (LevelGenerator* gen = LevelGenerator::instance()) EvenOut(gen->endlessAis, gen->bossesNames);
    // Every frame's cost, in room made beforehand so that the figures don't weigh in the heap's.
    const size_t frames = static_cast<size_t>(state.max_iterations);
    std::vector<double> costs;
    std::vector<char> inCar;
    costs.reserve(frames);
    inCar.reserve(frames);
    size_t componentsEarly = 0, kilobytesEarly = 0, heapEarly = 0;
    bool over = false;
    for (auto _ : state) {
        auto t0 = Clock::now();
        world.Step(1.0 / 60);
        costs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        bool alive = false;
        if (RaceLogic* race = RaceLogic::instance(); race && race->enabled()) {
            drive(*race);
            alive = race->PlayerIsInCar() && !race->CarDead() && !race->RaceIsFinished();
            over = over || race->RaceIsFinished();
        }
        inCar.push_back(alive ? 1 : 0);
        if (costs.size() == kWindow) {
            componentsEarly = world.liveComponentCount();
            kilobytesEarly = ResidentKilobytes();
            heapEarly = HeapKilobytes();
        }
    }
    const size_t n = costs.size(), window = std::min<size_t>(kWindow, n);
    auto medianOf = [&](size_t from, size_t to) {
        return Median(std::vector<double>(costs.begin() + static_cast<long>(from),
                                          costs.begin() + static_cast<long>(to)));
    };
    // Each five minutes' median too, to tell a trend from the run's own ups and downs.
    for (size_t from = 0; from < n; from += kWindow) {
        char name[32];
        std::snprintf(name, sizeof name, "us_min%02zu", from / 3600);
        state.counters[name] = medianOf(from, std::min<size_t>(n, from + kWindow));
    }
    const double alive =
        n == 0 ? 0
               : static_cast<double>(std::count(inCar.end() - static_cast<long>(window), inCar.end(), 1)) /
                     static_cast<double>(window);
    const RaceLogic* race = RaceLogic::instance();
    state.counters["early_us"] = medianOf(0, window);
    state.counters["late_us"] = medianOf(n - window, n);
    state.counters["components_early"] = static_cast<double>(componentsEarly);
    state.counters["components_late"] = static_cast<double>(world.liveComponentCount());
    state.counters["resident_kb_early"] = static_cast<double>(kilobytesEarly);
    state.counters["resident_kb_late"] = static_cast<double>(ResidentKilobytes());
    state.counters["heap_kb_early"] = static_cast<double>(heapEarly);
    state.counters["heap_kb_late"] = static_cast<double>(HeapKilobytes());
    state.counters["game_minutes"] = static_cast<double>(n) / 3600.0;
    state.counters["alive_late"] = alive;
    state.counters["race_over"] = over ? 1 : 0;
    state.counters["revives"] = race ? race->revives : 0;
    state.counters["distance"] = race ? race->RunDistance() : 0;
}
BENCHMARK(BM_RaceFrameStaysFlat)
    ->ArgName("even")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(30 * 3600)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
