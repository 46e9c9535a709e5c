/*
 * Builds the race in stages behind a loading overlay that counts up to 100 percent. Start settles
 * the overlay's text and launches Load, a coroutine that alternates a piece of work with
 * RunPercentTo, which gives up one frame per percent so the picture keeps moving. Later stages use
 * earlier results: the level's finish goes into RaceLogic, and RaceLogic's revive event goes to
 * the enemies.
 */
#include "race/loader/entrance.h"

#include <set>

#include "core/localization/localization_manager_drovik.h"
#include "core/progress/progress.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/text.h"
#include "race/loader/race_pictures.h"
#include "race/loader/race_sounds.h"
#include "race/logic/race_logic.h"
#include "race/pools/new_pool.h"
#include "race/pools/pool.h"
#include "world/level/level_generator.h"
#include "world/parallax/parallax_system.h"
#include "world/shadows/shadow.h"
#include "world/weather/weather_system.h"

namespace {

// The set lives as long as the program, so a picture missing in every race is logged once and not
// at each load.
void LogOnce(const std::string& line) {
    static std::set<std::string> said;
    if (said.insert(line).second) engine::Log::Error(line);
}

// The star becomes a space, the number and a percent sign. A translation without a star shows no
// number at all.
std::string Percent(const std::string& pattern, int percent) {
    std::string out;
    for (char c : pattern) {
        if (c == '*')
            out += " " + std::to_string(percent) + "%";
        else
            out += c;
    }
    return out;
}

}  // namespace

bool Entrance::SetupGroundForLocation(int location) {
    // Location 2 shares the ground of location 1, and numbers outside 1 to 4 also get 1; 3 and 4
    // have their own.
    int t = location == 2 ? 1 : location;
    if (t < 1 || t > 4) t = 1;
    const std::string fill = "location_" + std::to_string(t) + "/ground_fill";
    const std::string deco = "location_" + std::to_string(t) + "/ground_deco";
    bool ok = true;
    // Fill and deco are handled apart: a missing one leaves its shared material as it was and
    // makes the result false, while the other is still set.
    if (!engine::SpriteLibrary::Find(fill)) {
        LogOnce("Ground material fill not found: " + fill);
        ok = false;
    } else {
        engine::Material::Shared("Ground1").mainTexture = fill;
    }
    if (!engine::SpriteLibrary::Find(deco)) {
        LogOnce("Ground material deco not found: " + deco);
        ok = false;
    } else {
        engine::Material::Shared("Ground1Deco").mainTexture = deco;
    }
    return ok;
}

// Only the last character counts: "Level3" gives 3, "Level12" gives 2, and "Level7" or an empty
// name gives 1.
int Entrance::StartLocation() {
    if (isTestLevel) return 1;
    const std::string& level = Progress::game().activeLevel;
    // The cast is needed because isdigit is undefined for a negative char.
    if (level.empty() || !std::isdigit(static_cast<unsigned char>(level.back()))) return 1;
    int n = level.back() - '0';
    return n >= 1 && n <= 4 ? n : 1;
}

void Entrance::ResetSwitches() {
    useSettings = false;
    useGround = useDecor = useCollectible = useObjects = useTriggers = useEnemies = usePrefabs = true;
    useParallax = useShadows = useScraps = usePool = useRocketsPool = true;
}

void Entrance::Start() {
    loadingText_ = LocalizationManagerDrovik::instance().GetWord("LOADING *");
    if (loadingText_.empty()) loadingText_ = "LOADING *";
    StartRoutine(Load());
}

// Counts from the current percent up to k, one per frame. A k already reached returns without
// counting, and without an overlay the count still runs.
engine::Routine Entrance::RunPercentTo(int k) {
    if (!preloaderText_)
        if (auto* overlay = preloader.Get())
            if (auto* child = overlay->Find("Text"))
                preloaderText_ = child->GetComponentInChildren<engine::Text>();
    while (percent < k) {
        percent += 1;
        if (auto* text = preloaderText_.Get()) text->SetText(Percent(loadingText_, percent));
        co_await engine::WaitFrame();
    }
    // Holds the full count on screen for a moment before Load hides the overlay.
    if (percent == 100) co_await engine::WaitFrames(10);
}

engine::Routine Entrance::Load() {
    // Read once, so all stages follow the same choice even if the field changes between frames.
    const bool settings = useSettings;
    const int location = StartLocation();
    LevelGenerator* gen = generator.Get();
    // The distances are worked out once and the flag in the progress data skips it in later loads.
    if (gen && !Progress::game().levelsDistanceSet) {
        gen->CalculateTotalDistancesOnLevels();
        Progress::game().levelsDistanceSet = true;
    }
    co_await RunPercentTo(5);

    // Stays 0 when there is no generator, and RaceLogic is then given that 0.
    float finish = 0;
    if (gen) {
        gen->isTestDrive = isTestLevel;
        if (settings)
            gen->Init(useGround, useDecor, useCollectible, useObjects, useTriggers, useEnemies, usePrefabs);
        else
            gen->Init(true, true, true, true, true, true, true);
    }
    co_await RunPercentTo(15);
    if (gen) finish = gen->BuildLevel(levelType, location);
    co_await RunPercentTo(40);
    if (!settings || useShadows) ShadowPool::Init(kShadows);
    co_await RunPercentTo(50);
    co_await RunPercentTo(60);
    if (!settings || usePool) Pool::Init();
    if (onPoolsStage && (!settings || usePool)) onPoolsStage();
    co_await RunPercentTo(70);
    // Agrees with the location chosen above, since StartLocation answers 1 for an empty name.
    if (!settings && Progress::game().activeLevel.empty()) Progress::game().activeLevel = "Level1";
    if (!settings || useParallax) ParallaxSystem::Create(engine::Camera::main(), location);
    if (!settings) SetupGroundForLocation(location);
    co_await RunPercentTo(80);
    if (!settings) NewPool::instance().Init();
    if (auto* render = world().GetSystem<engine::RenderSystem>())
        race_pictures::Load(render->backend(), location);
    // About 20 ms each: one a frame, so the overlay's count keeps going.
    for (const engine::Sprite* s : race_pictures::ScaledIn(location)) {
        if (auto* render = world().GetSystem<engine::RenderSystem>())
            race_pictures::PrepareScaled(render->backend(), *s);
        // Four sprites take the count from 80 to 84 and the next call does the rest; ten or more
        // leave it nothing to count.
        co_await RunPercentTo(percent + 1);
    }
    if (auto* audio = engine::AudioSystem::Current()) race_sounds::Load(*audio);
    co_await RunPercentTo(90);
    // Has to come before InitEnemies, which takes the revive event and Bob from the RaceLogic
    // instance.
    RaceLogic::Init(finish, settings ? useCar : true, settings ? useGUI : true);
    if (gen)
        if (RaceLogic* race = RaceLogic::instance()) gen->InitEnemies(race->reviveEvent, race->BobObject());
    if (onRaceStarted) onRaceStarted();
    co_await RunPercentTo(100);
    if (auto* overlay = preloader.Get()) overlay->SetActive(false);
    // Comes after the last switch has been read, so this load's choices don't carry over.
    ResetSwitches();
    loaded = true;
    if (!isTestLevel) WeatherSystem::instance().Init(true, engine::Camera::main());
}
