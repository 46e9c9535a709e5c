/*
 * Measures three basic costs of the engine: updating many components, resuming many routines and
 * passing a message up a chain of objects. Each benchmark builds its world before the timed loop,
 * so creation isn't counted.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/world.h"

using namespace engine;

namespace {

class Spinner : public Component {
public:
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

// Does nothing itself; routines need a component to run on.
class Ticker : public Component {};

class Sink : public Component {
public:
    int received = 0;
    void Awake() override {
        OnMessage("AddDamage", [this](const std::any&) { ++received; });
    }
};

}  // namespace

// One whole frame of a world with 10,000 components that update every frame.
static void BM_FrameOf10000Components(benchmark::State& state) {
    World world;
    for (int i = 0; i < 100; ++i) {
        GameObject& parent = world.CreateObject("group");
        for (int j = 0; j < 100; ++j) parent.CreateChild("item").AddComponent<Spinner>();
    }
    // One step before timing takes the first-frame work out of the result.
    world.Step(1.0 / 60.0);
    for (auto _ : state) world.Step(1.0 / 60.0);
}
BENCHMARK(BM_FrameOf10000Components)->Unit(benchmark::kMicrosecond);

// 10,000 routines that each resume once a frame.
static void BM_Resume10000Routines(benchmark::State& state) {
    World world;
    Ticker& host = world.CreateObject("host").AddComponent<Ticker>();
    long long count = 0;
    for (int i = 0; i < 10000; ++i) {
        // The counter is passed as a parameter, not captured: the lambda is a temporary that is
        // gone before the routine resumes, while the coroutine keeps its own copy of the
        // reference.
        host.StartRoutine([](long long& n) -> Routine {
            while (true) {
                ++n;
                co_await WaitFrame();
            }
        }(count));
    }
    for (auto _ : state) world.Step(1.0 / 60.0);
    benchmark::DoNotOptimize(count);
}
BENCHMARK(BM_Resume10000Routines)->Unit(benchmark::kMicrosecond);

// A named message from the bottom of a chain of ten objects, each with a handler.
static void BM_MessageUpTenDeepChain(benchmark::State& state) {
    World world;
    GameObject* at = &world.CreateObject("top");
    at->AddComponent<Sink>();
    // Nine children under the top object make the ten; `at` ends on the lowest.
    for (int i = 0; i < 9; ++i) {
        at = &at->CreateChild("level");
        at->AddComponent<Sink>();
    }
    std::any damage = 1.0f;
    for (auto _ : state) benchmark::DoNotOptimize(at->SendMessageUpwards("AddDamage", damage));
}
BENCHMARK(BM_MessageUpTenDeepChain);
