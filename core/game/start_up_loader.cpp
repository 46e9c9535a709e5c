/*
 * Brings the game's core up in the logo scene and leads on to the next one. StartUpLoader sets the
 * saved state, services and energy up in Start; NewLogoAnimTrigger listens to the logo clip's
 * messages and passes them to the loader, first to load pictures ahead, then to change scene. A
 * timed fallback covers a clip that never asks to go on.
 */
#include "core/game/start_up_loader.h"

#include <algorithm>

#include "core/audio/audio.h"
#include "core/energy/game_energy.h"
#include "core/game/game.h"
#include "core/game/service_calls.h"
#include "core/localization/localization_manager_drovik.h"
#include "core/progress/progress.h"
#include "engine/anim/clip.h"
#include "engine/app/display_settings.h"
#include "engine/core/log.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"
#include "engine/time/routine.h"

namespace {
void ApplySavedSoundSwitches() {
    Audio::musicEnabled(Progress::settings().isMusic);
    Audio::soundEnabled(Progress::settings().isSound);
}
}  // namespace

void PrepareDirectStart() {
    // Keyed labels take their words from the saved language as they are made, as they do after
    // the start-up chain's screens have loaded it.
    LocalizationManagerDrovik::LookUp("");
    ApplySavedSoundSwitches();
}

void StartUpLoader::Start() {
    // This write comes first because the sound switches and the energy below are read from the
    // saved state.
    Progress::settings().version = version;  // the first use of the saved state loads it
    Progress::gameEnergy().isInfinite = true;
    ApplySavedSoundSwitches();
    engine::DisplaySettings::SetTargetFrameRate(60);
    // The time scale is set back to normal here, whatever value it had before.
    engine::Time::SetTimeScale(1);
    engine::DisplaySettings::SetScreenNeverSleeps(true);
    ServiceCalls::Current().initNotifications();
    ServiceCalls::Current().initAdverts();
    Game::Init();
    GameEnergy::Init();
    auto& game = Progress::game();
    game.testDrivebike = true;
    game.testDriveFury = true;
    game.testDriveVelociraptor = true;
}

void StartUpLoader::ShowMenu() { world().LoadScene(kNextScene); }

void StartUpLoader::LoadNextScreenPictures() {
    // The flag is set before the routine starts, so a repeated message can't start a second one.
    if (picturesStarted_) return;
    picturesStarted_ = true;
    StartRoutine(LoadPictures());
}

engine::Routine StartUpLoader::LoadPictures() {
    for (const std::string& name : nextScreenPictures) {
        // The render system is looked up again after each wait rather than held across frames;
        // without one the routine ends.
        auto* render = world().GetSystem<engine::RenderSystem>();
        if (!render) co_return;
        const engine::Sprite* sprite = engine::SpriteLibrary::Find(name);
        if (sprite)
            render->backend().SpriteTexture(*sprite);
        else
            engine::Log::Warning("Splash: no sprite '" + name + "' to load for the next screen");
        // A missing sprite costs a frame too: five names take five waits, found or not.
        co_await engine::WaitFrame();
    }
}

void NewLogoAnimTrigger::Awake() {
    OnMessage("Load", [this](const std::any&) { Load(); });
    // The clip says when the logo stands still: the next screen's pictures are loaded then.
    OnMessage("LoadNextPictures", [this](const std::any&) {
        if (StartUpLoader* loader = startUpLoader.Get()) loader->LoadNextScreenPictures();
    });
}

void NewLogoAnimTrigger::Start() {
    const engine::Clip& clip = engine::ClipLibrary::Get(clipName);
    // An event past the clip's end doesn't count as going on. The slack of 0.001 s forgives
    // rounding: with a length of 2 s, an event at 2.0005 s counts and one at 2.01 s doesn't.
    const bool sendsLoad = std::any_of(
        clip.events.begin(), clip.events.end(),
        [&](const engine::ClipEvent& e) { return e.function == "Load" && e.time <= clip.length + 1e-3f; });
    if (sendsLoad) return;
    engine::Log::Warning("Splash: the logo clip '" + clipName +
                         "' doesn't say when to go on; the game goes on after " +
                         std::to_string(static_cast<int>(fallbackSeconds)) + " s");
    StartRoutine(LoadAfter(fallbackSeconds));
}

engine::Routine NewLogoAnimTrigger::LoadAfter(double seconds) {
    co_await engine::WaitSeconds(seconds);
    Load();
}

void NewLogoAnimTrigger::Load() {
    if (loaded_) return;  // once, whether the clip or the fallback comes first
    loaded_ = true;
    // With no loader behind the handle nothing is loaded, and loaded_ stays set, so a later call
    // doesn't try again.
    if (StartUpLoader* loader = startUpLoader.Get()) loader->ShowMenu();
}
