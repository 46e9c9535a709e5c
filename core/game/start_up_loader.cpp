#include "core/game/start_up_loader.h"

#include "core/audio/audio.h"
#include "core/energy/game_energy.h"
#include "core/game/game.h"
#include "core/game/service_calls.h"
#include "core/progress/progress.h"
#include "engine/app/display_settings.h"
#include "engine/scene/world.h"

void StartUpLoader::Start() {
    Progress::settings().version = version;  // the first use of the saved state loads it
    Progress::gameEnergy().isInfinite = true;
    Audio::musicEnabled(Progress::settings().isMusic);
    Audio::soundEnabled(Progress::settings().isSound);
    engine::DisplaySettings::SetTargetFrameRate(60);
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

void NewLogoAnimTrigger::Awake() {
    OnMessage("Load", [this](const std::any&) { Load(); });
}

void NewLogoAnimTrigger::Load() {
    if (StartUpLoader* loader = startUpLoader.Get()) loader->ShowMenu();
}
