// The race HUD laid out over what changed, checked each pass against a full layout: bars
// filling, texts counting, coins flying, banners and windows showing and hiding.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/ui_system.h"
#include "hud/coins_animation_gui.h"
#include "tests/hud/support/hud_fixture.h"

namespace {

// The layout system is put in check mode before StartRace, so the passes that first lay out the
// HUD are checked as well as the later ones.
struct HudLayout : HudFixture {
    engine::UiSystem* ui = nullptr;
    void SetUp() override {
        HudFixture::SetUp();
        ui = &world->AddSystem<engine::UiSystem>(1280, 720);
        ui->layoutMode = engine::UiSystem::LayoutMode::Check;
        Progress::statistics().days = 1;
        StartRace();
    }
};

TEST_F(HudLayout, ARaceHudLaysOutAsAFullPassWouldOnEveryFrame) {
    auto& hud = GUILink::Current();
    ASSERT_NE(view(), nullptr);
    int frame = 0;
    // Every frame's reports, as the race sends them.
    auto race = [&](int frames) {
        // The periods differ so that the reports keep falling into new combinations. Health sinks
        // from 1 to 0.204 over 200 frames, then jumps back; the car's bar has the first 300 of
        // every 400 frames and Bob's the rest. Currency changes on every seventh frame only, which
        // gives passes where that text stays the same. The frame count runs on from step to step.
        for (int i = 0; i < frames; ++i, ++frame) {
            hud.SetHealthValue(1 - 0.004f * static_cast<float>(frame % 200), frame % 400 < 300);
            hud.SetDistanceValue(frame * 3);
            hud.SetGameProgressValue(static_cast<float>(frame % 600) / 600);
            hud.SetCurrencyValue(frame / 7);
            hud.SetRefreshValue(static_cast<float>(frame % 90) / 90);
            hud.OnRearmChanged(static_cast<float>(frame % 45) / 45);
            Frame();
        }
    };
    // The steps build on each other in one HUD: the pause opens before it closes, and boosters
    // start before they end. The frames give a change time to play out while the race's reports go
    // on, even under the pause window.
    struct Step {
        const char* what;
        std::function<void()> report;
        int frames;
    } steps[] = {
        {"the race runs", [] {}, 60},
        {"a boss's coins fly",
         [&] {
             auto* flight = hud.GetCoinsAnimationGUI();
             ASSERT_NE(flight, nullptr);
             flight->SetStartPoint({300, 200});
             flight->Setup(1000, true, nullptr, false);
         },
         150},
        {"candies and pickups fly to their slots",
         [&] {
             hud.SetCoin({100, 100}, "green");
             hud.SetCoin({200, 120}, "blue");
             hud.SetTurbo({300, 140});
             hud.SetBerserk({320, 150});
             hud.SetRepair({340, 160, 0});
         },
         90},
        {"boosters start and run",
         [&] {
             hud.SetTurboValue(1, true);
             hud.SetBerserkerValue(1, true);
             hud.SetRepairValue(1, true);
         },
         30},
        {"boosters end",
         [&] {
             hud.SetTurboValue(0, false);
             hud.SetBerserkerValue(0, false);
             hud.SetRepairValue(0, false);
         },
         60},
        {"a skill fills", [&] { hud.SetSkillBar(1, "Stomp", true); }, 30},
        {"the weapon changes", [&] { hud.OnWeaponChanged(false); }, 20},
        {"banners show",
         [&] {
             hud.ShowAnimBoss();
             hud.ShowNewWaveBar();
         },
         200},
        {"Bob shouts", [&] { hud.ShowShout(ShoutEvent::Turbo); }, 220},
        {"the pause window opens", [&] { Press(view()->_pauseBtnOff); }, 30},
        {"and closes", [&] { Press(view()->_resumeBtn); }, 30},
        {"a double-speed flight without shake",
         [&] {
             auto* flight = hud.GetCoinsAnimationGUI();
             flight->SetShake(false);
             flight->Setup(250, true, nullptr, true);
         },
         120},
        {"the window grows wider", [&] { world->GetSystem<engine::Input>()->SetScreenSize(1600, 720); }, 30},
        {"the revive offer shows", [&] { hud.SetReviveMenu(true, 100); }, 60},
        {"and goes", [&] { hud.ResetRevive(); }, 30},
        {"the race ends",
         [&] {
             hud.SetPlayerDie(true);
             hud.SetGameResultWindow(30, 400, 120, false, 0.5f);
         },
         240},
    };
    for (const Step& s : steps) {
        s.report();
        race(s.frames);
        // Fatal, so the test stops at the first step that differs and the message names the change
        // behind it.
        ASSERT_EQ(ui->differingLayouts(), 0) << s.what;
    }
    // Guards against a check that never ran, which would also report no differences. The steps add
    // up to 1400 frames, so at least 2800 layouts must have been compared.
    EXPECT_GE(ui->checkedLayouts(), 2 * frame);
}

}  // namespace
