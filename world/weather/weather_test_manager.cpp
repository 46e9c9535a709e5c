/*
 * Picks a weather index from the level name and a random draw, and switches effects through
 * WeatherSystem. The initWeather event triggers the first choice, the start of the location
 * animation the next one, and OnChangeLocation a delayed switch-off. The list of types and the
 * last index are static, so they outlive the component.
 */
#include "world/weather/weather_test_manager.h"

#include "core/progress/progress.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"
#include "world/location/change_location_effects.h"
#include "world/triggers/game_trigger.h"

namespace {
std::vector<WeatherType> AllTypes() {
    std::vector<WeatherType> out;
    for (const auto& [type, name] : xml::EnumInfo<WeatherType>::members) out.push_back(type);
    return out;
}
}  // namespace

// A negative or too large index still stops the previous weather but leaves prevIndex alone, so
// the next call stops that same type once more.
void WeatherTestManager::SetWeather(int i) {
    if (types.empty()) types = AllTypes();
    if (prevIndex >= 0 && prevIndex < static_cast<int>(types.size()))
        WeatherSystem::instance().DisableEffecct(types[static_cast<size_t>(prevIndex)]);
    if (i < 0 || i >= static_cast<int>(types.size())) return;
    WeatherSystem::instance().EnableEffect(types[static_cast<size_t>(i)]);
    prevIndex = i;
}

// On Level2 a draw of 49 gives SandStorm (3) and a draw of 50 gives none; on Level3 a draw of 40
// gives SnowStorm (1).
int WeatherTestManager::WeatherFor(const std::string& activeLevel, int r) {
    if (activeLevel == "Level2") return r < 50 ? static_cast<int>(WeatherType::SandStorm) : -1;
    if (activeLevel == "Level3") {
        if (r < 35) return static_cast<int>(WeatherType::Snow);
        if (r >= 36 && r < 65) return static_cast<int>(WeatherType::SnowStorm);
        return -1;
    }
    return -1;
}

int WeatherTestManager::Draw() {
    current = world().random().Range(0, 100);
    return current;
}

void WeatherTestManager::Init() { SetWeather(WeatherFor(Progress::game().activeLevel, Draw())); }

void WeatherTestManager::OnEnable() {
    types = AllTypes();
    SubscribeWhileEnabled(WeatherSystem::initWeather, [this] { Init(); });
    SubscribeWhileEnabled(GameTrigger::inHouse, [] {});
    SubscribeWhileEnabled(GameTrigger::offHouse, [] {});
    SubscribeWhileEnabled(ChangeLocationEffects::OnChangeLocation,
                          [this] { StartRoutine(SwitchOffAfterFlash()); });
    SubscribeWhileEnabled(ChangeLocationEffects::OnChangeLocationAnimationStarted, [this] {
        // activeLevel is taken as the level being left, so the weather is chosen for the one after
        // it: on Level2 a draw of 40 starts Level3's SnowStorm.
        const std::string& level = Progress::game().activeLevel;
        const int r = Draw();
        const char* next = level == "Level1" ? "Level2" : level == "Level2" ? "Level3" : "";
        SetWeather(WeatherFor(next, r));
    });
}

// Counts 1.3 seconds of frame time, then stops the type prevIndex names at that moment, not the
// one it named when the wait began.
engine::Routine WeatherTestManager::SwitchOffAfterFlash() {
    float sum = 0;
    while (sum < 1.3f) {
        co_await engine::WaitFrame();
        sum += engine::Time::DeltaTime();
    }
    if (types.empty()) co_return;
    if (prevIndex >= 0 && prevIndex < static_cast<int>(types.size()))
        WeatherSystem::instance().DisableEffecct(types[static_cast<size_t>(prevIndex)]);
}

void WeatherTestManager::Update() {
    // It only reads the development keys, and dev mode is chosen before the first scene.
    if (!world().devMode()) {
        SleepUpdate();
        return;
    }
    auto* input = world().GetSystem<engine::Input>();
    if (!input) return;
    // Key 1 is index 0 (Snow) and key 8 is index 7 (Fog), in the order of the enum's member list.
    for (int k = 0; k < 8; ++k)
        if (input->GetKeyDown(std::to_string(k + 1))) SetWeather(k);
}
