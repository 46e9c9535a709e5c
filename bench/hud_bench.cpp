// A HUD frame in the middle of a race (every widget live, a coin flight in the air) against the race
// frame it sits on, headless: the HUD should cost at most a tenth of the race frame. Both figures
// are printed as counters of one benchmark.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "core/game/game.h"
#include "core/progress/progress.h"
#include "core/shop/starting_catalogue_source.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "hud/coins_animation_gui.h"
#include "hud/gui_view.h"
#include "hud/hud_scenes.h"
#include "menus/menu_window_scenes.h"
#include "race/car/player_car_piece.h"
#include "race/combat_piece/combat_trip_piece.h"
#include "race/gui_link.h"
#include "race/loader/trip_scene.h"
#include "world/world_templates.h"

namespace {

std::unique_ptr<engine::World> MakeWorld() {
    auto world = std::make_unique<engine::World>();
    world->AddSystem<engine::UiSystem>(1280, 720);
    world->AddSystem<engine::Input>();
    world->AddSystem<engine::AudioSystem>();
    RegisterMenuWindowScenes(*world);
    RegisterHudScenes(*world);
    return world;
}

// The race frame: the race scene with its HUD, some seconds into the first location.
double RaceFrameMicros() {
    InstallShopStartingCatalogue();
    auto world = MakeWorld();
    trip_scene::RegisterTripScene(*world);
    RegisterWorldTemplates(*world);
    player_car::RegisterTemplates(*world);
    RegisterCombatTripPiece(*world);
    Progress::statistics().days = 1;
    world->LoadScene("Trip");
    for (int i = 0; i < 240; ++i) world->Step(1.0 / 60);
    const int frames = 120;
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) world->Step(1.0 / 60);
    auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / frames;
}

void BM_HudFrameInARace(benchmark::State& state) {
    double race = RaceFrameMicros();
    // The HUD on its own, driven like mid-race: every bar, text and banner live, coins in the air.
    auto world = MakeWorld();
    world->LoadScene("GUI");
    for (int i = 0; i < 120; ++i) world->Step(1.0 / 60);
    auto* view = world->FindObjectOfType<GUIView>(true);
    CoinsAnimationGUI* flight = view ? view->coinsAnimationGUI.Get() : nullptr;
    auto& hud = GUILink::Current();
    int frame = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (flight && flight->countOfCoinsFlying() == 0) flight->Setup(1000, true, nullptr, false);
        hud.SetHealthValue(0.5f + 0.001f * static_cast<float>(frame % 100), true);
        hud.SetTurboValue(0.5f, frame == 0);
        world->Step(1.0 / 60);
        ++frame;
    }
    auto t1 = std::chrono::steady_clock::now();
    double hudFrame = std::chrono::duration<double, std::micro>(t1 - t0).count() / std::max(frame, 1);
    state.counters["race_frame_us"] = race;
    state.counters["hud_frame_us"] = hudFrame;
    state.counters["hud_share"] = race > 0 ? hudFrame / race : 0;
}
BENCHMARK(BM_HudFrameInARace)->Unit(benchmark::kMicrosecond);

}  // namespace
