#include "hud/hud_demo.h"

#include <algorithm>
#include <memory>

#include "core/game/game.h"
#include "core/progress/progress.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"
#include "hud/gui_controls.h"
#include "hud/gui_logic.h"
#include "hud/gui_model.h"
#include "hud/gui_view.h"
#include "hud/hud_race.h"

namespace {
// Coins and a revive the way a race keeps them, without a race.
class DemoRace : public IHudRace {
public:
    int coins = 0;
    bool banked = false;
    bool Exists() const override { return true; }
    bool HasCar() const override { return true; }
    int allCoins() const override { return coins; }
    void SendMoneyToBank() override {
        // A second call returns here, so the same coins can't be added to the currency twice.
        if (banked) return;
        banked = true;
        Progress::game().currency += coins;
    }
    bool IsBanked() const override { return banked; }
    void SetRevive() override { GUILink::Current().SetReviveMenu(false, 0); }
    void CollectEnemyCoins(int amount) override {
        coins += amount;
        GUILink::Current().SetCurrencyValue(coins);
    }
};
// Null when the current race is some other IHudRace, so callers test it before touching the coins.
DemoRace* Demo() { return dynamic_cast<DemoRace*>(&HudRace::Current()); }
}  // namespace

void HudDemo::Start() {
    HudRace::Install(std::make_unique<DemoRace>());
    auto* logic = world().FindObjectOfType<GUILogic>(true);
    if (!logic) return;
    GUIStartArgs args;
    args.finishPosition = 1000;
    args.currentLevel = GUIView::LevelNumber(Progress::game().activeLevel);
    args.actions.onJump = [] { engine::Log::Info("HUD demo: jump"); };
    args.actions.onFire = [] {};
    logic->Init(std::move(args));
}

void HudDemo::Update() {
    // Development keys (--dev only): open the HUD's panels to look at them.
    if (world().devMode())
        if (auto* input = world().GetSystem<engine::Input>()) {
            auto* logic = world().FindObjectOfType<GUILogic>(true);
            auto& hud = GUILink::Current();
            if (input->GetKeyDown("B") && logic && logic->model()) {
                // A magnet to try when the profile has none.
                if (Progress::game().boostMagnet <= 0) Progress::game().boostMagnet = 1;
                Game::OnStateChange(Game::gameState::PreRace);
                logic->model()->SetBoosterMenu(true);
            }
            if (input->GetKeyDown("V")) {
                if (auto* d = Demo()) d->coins = std::max(d->coins, 1);
                // Nothing clears this again: from here on Update sends no more draining health.
                onFoot_ = true;
                hud.SetHealthValue(100, false);
                hud.SetReviveMenu(coins_);
            }
            if (input->GetKeyDown("R")) {
                GUILink::Current().SetPlayerDie(true);
                hud.SetGameResultWindow(140, static_cast<int>(distance_), 260, false, 0.2f);
            }
        }
    if (Game::p_currentState != Game::gameState::Race) return;
    float dt = engine::Time::DeltaTime();
    time_ += dt;
    distance_ += dt * 24;
    auto& hud = GUILink::Current();
    hud.SetDistanceValue(static_cast<int>(distance_));
    hud.SetGameProgressValue(std::min(1.0f, distance_ / 1000));
    int earned = static_cast<int>(distance_ / 4);
    // One coin per 4 units of distance: after 2 s, distance 48 gives 12. The max below keeps coins
    // that CollectEnemyCoins added, so 20 held stay 20 until the distance has earned more.
    if (earned > coins_) {
        coins_ = earned;
        if (auto* d = Demo()) {
            d->coins = std::max(d->coins, coins_);
            hud.SetCurrencyValue(d->coins);
        }
    }
    if (!onFoot_) hud.SetHealthValue(0.35f + 0.65f * (1 - std::min(1.0f, time_ / 60)), true);
    // A 2.5 s cycle: 1.5 s of filling, then 1 s held at full by the min. At 3.25 s the remainder
    // 0.75 gives 0.5.
    IGUIControllsMessenger::OnRearmChanged(std::min(1.0f, std::fmod(time_, 2.5f) / 1.5f));
    // A few of the race's events, one after the other.
    const float at[] = {1.0f, 1.2f, 2.0f, 6.0f, 7.5f, 9.0f, 12.0f};
    // A loop, because one long frame can pass several times, such as 1.0 and 1.2, and each event
    // must still run in order. The step test comes first and keeps the index inside the table.
    while (step_ < 7 && time_ >= at[step_]) {
        switch (step_) {
            case 0: hud.SetTurboValue(1, true); break;
            case 1: hud.SetCoin({0, 0}, "green"); break;
            case 2: hud.OnJumpTrigger(); break;  // the level's tutorial markers
            case 3: hud.ShowAnimBoss(); break;
            case 4: hud.OnShootTrigger(); break;
            case 5: hud.ShowNewWaveBar(); break;
            case 6: hud.ShowShout(ShoutEvent::Start); break;
        }
        ++step_;
    }
    if (step_ >= 1 && time_ < 8) hud.SetTurboValue(1 - time_ / 8, false);
    // Runs on the one frame that crosses 8 s. The line above stops at its last value under 8 s,
    // which would leave a sliver of turbo on the bar.
    if (step_ >= 1 && time_ >= 8 && time_ - dt < 8) hud.SetTurboValue(0, false);
}
