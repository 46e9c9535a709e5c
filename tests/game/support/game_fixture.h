#pragma once
// A fresh world (with its own in-memory preference store and saved state) and a clock the test moves.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/audio/audio_action_manager.h"
#include "core/audio/audio_manager.h"
#include "core/config/date_time.h"
#include "core/game/game.h"
#include "core/game/service_calls.h"
#include "core/localization/language_library.h"
#include "core/localization/localization_manager_drovik.h"
#include "core/progress/progress.h"
#include "core/shop/price_config.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/data/preference_store.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

struct GameFixture : ::testing::Test {
    using Clock = std::chrono::system_clock;

    std::unique_ptr<engine::World> world;
    Clock::time_point now;
    std::vector<std::string> loadedScenes;

    void SetUp() override {
        Game::ResetStatics();
        SetLocalTime(2026, 6, 15, 12, 0, 0);
        NewWorld();
    }

    // A fresh world (the old one goes first, so the current-world chain stays sound). With sameStore
    // it is the program's next start on the same profile: the old world's preference store, with
    // what was saved to it, goes over to the new one.
    void NewWorld(bool sameStore = false) {
        std::unique_ptr<engine::PreferenceStore> store;
        if (sameStore && world) store = world->TakeService<engine::PreferenceStore>();
        world.reset();
        loadedScenes.clear();
        world = std::make_unique<engine::World>();
        if (store) world->InstallService(std::move(store));
        world->AddSystem<engine::AudioSystem>();
        world->AddSystem<engine::Input>();
        world->sceneLoaded.Add(
            [this](const std::string& name, engine::LoadSceneMode) { loadedScenes.push_back(name); });
    }

    void TearDown() override {
        world.reset();
        engine::WallClock::Set({});
        Game::ResetStatics();
    }

    // Sets "now" to a local date and time.
    void SetLocalTime(int y, int mo, int d, int h, int mi, int s) {
        std::tm tm{};
        tm.tm_year = y - 1900;
        tm.tm_mon = mo - 1;
        tm.tm_mday = d;
        tm.tm_hour = h;
        tm.tm_min = mi;
        tm.tm_sec = s;
        tm.tm_isdst = -1;
        now = Clock::from_time_t(std::mktime(&tm));
        engine::WallClock::Set([this] { return now; });
    }
    void Advance(double seconds) {
        now += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    }

    void Frame() { world->Step(1.0 / 60.0); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
};
