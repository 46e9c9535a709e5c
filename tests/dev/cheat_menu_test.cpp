#include "services/dev/cheats/cheat_menu.h"

#include <gtest/gtest.h>

#include "core/energy/game_energy.h"
#include "core/progress/progress.h"
#include "engine/ui/button.h"
#include "services/dev/debug/debug_panel.h"
#include "services/dev/debug/modal_window.h"
#include "services/dev/debug/pop_up_window.h"
#include "services/dev/dev_hooks.h"
#include "services/dev/dev_tools.h"
#include "services/dev/test_scenes/test_menu_scenes.h"
#include "tests/dev/support/dev_fixture.h"

using dev::CheatMenu;
using dev::ModalWindow;

namespace {

struct CheatMenuTest : DevFixture {
    dev::DevHooks* hooks = nullptr;
    int killed = 0, refreshed = 0, opened = 0;
    bool inRace = false;
    void SetUp() override {
        DevFixture::SetUp();
        dev::InstallDevTools(*world);
        world->RegisterScene("Map", [](engine::Scene& s) { s.CreateObject("MapStandIn"); });
        hooks = &world->Service<dev::DevHooks>();
        hooks->raceRunning = [this] { return inRace; };
        hooks->killCar = [this] { ++killed; };
        hooks->refreshFortune = [this] { ++refreshed; };
        hooks->levelsOpened = [this] { ++opened; };
    }
    ModalWindow& Modal() { return ModalWindow::Instance(*world); }
    // Presses a button of the open dialog and lets a frame pass.
    void Press(const std::string& label) {
        ASSERT_TRUE(Modal().PressActive(label))
            << "no button '" << label << "' in '" << Modal().ActiveQuestion() << "'";
        Frame();
    }
    // The panel's custom button, as a player reaches the menu.
    void Custom() {
        dev::DebugPanel* panel = dev::DebugPanel::Find(*world);
        ASSERT_NE(panel, nullptr);
        panel->Show();
        panel->Press(dev::DebugPanel::BarButton::Custom);
        Frame();
    }
};

}  // namespace

TEST_F(CheatMenuTest, CustomOpensTheMainDialogAndASecondPressReusesIt) {
    Custom();
    CheatMenu* menu = CheatMenu::Find(*world);
    ASSERT_NE(menu, nullptr);
    int id = menu->cheatsWindowID();
    EXPECT_EQ(Modal().ActiveQuestion(), CheatMenu::kTitle);
    const char* labels[] = {"Test levels",        "Die Car",          "Die Bob",
                            "enable Bob",         "Add 1 Candy",      "Energy",
                            "Reset Achievements", "ShowRateUsWindow", "Reset GameMan",
                            "GameCenter",         "Levels",           "Local Notification in 5sec"};
    for (const char* l : labels) EXPECT_NE(Modal().FindButton(id, l), nullptr) << l;
    Press("Reset GameMan");
    EXPECT_EQ(Modal().queue().active(), -1) << "a press hides the dialog";
    Custom();
    EXPECT_EQ(CheatMenu::Find(*world), menu);
    EXPECT_EQ(menu->cheatsWindowID(), id) << "the same dialog, not a second copy";
    EXPECT_EQ(Modal().queue().active(), id);
}

TEST_F(CheatMenuTest, LevelsAllOpensLevelsTwoToFourThroughTheQueuedSubDialog) {
    for (int n : {2, 3, 4}) Progress::game().gameLevels.Set("Level" + std::to_string(n), false);
    Custom();
    Press("Levels");
    EXPECT_EQ(Modal().ActiveQuestion(), "Levels") << "the sub-dialog comes up once the main one hides";
    Press("ALL");
    for (int n : {2, 3, 4}) EXPECT_TRUE(Progress::game().gameLevels.Get("Level" + std::to_string(n))) << n;
    EXPECT_EQ(opened, 1) << "the map hears of it once";
    EXPECT_EQ(Modal().queue().active(), -1) << "back to the game";

    Progress::game().gameLevels.Set("Level3", false);
    Custom();
    Press("Levels");
    Press("3");
    EXPECT_TRUE(Progress::game().gameLevels.Get("Level3"));
    EXPECT_EQ(opened, 2);
}

TEST_F(CheatMenuTest, RaceButtonsDoNothingOutsideARaceAndWorkInOne) {
    engine::LogCapture log;
    Custom();
    Press("Die Car");
    EXPECT_EQ(killed, 0);
    Custom();
    hooks->killBob = nullptr;  // a hook nobody set does nothing either
    inRace = true;
    Press("Die Bob");
    Custom();
    Press("Die Car");
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(log.Count("[error]") + log.Count("rror"), 0);
}

TEST_F(CheatMenuTest, EconomyButtonsChangeTheSavedGame) {
    int candy = Progress::game().candy;
    Custom();
    Press("Add 1 Candy");
    EXPECT_EQ(Progress::game().candy, candy + 1);
    EXPECT_EQ(refreshed, 1) << "an open wheel shows the new candy";

    bool shown = GameEnergy::showEnergy;
    Custom();
    Press("Energy");
    Press("Show/Hide");
    EXPECT_EQ(GameEnergy::showEnergy, !shown);
    GameEnergy::showEnergy = shown;

    Progress::tutorial().isGameMan = true;
    Custom();
    Press("Reset GameMan");
    EXPECT_FALSE(Progress::tutorial().isGameMan);
}

TEST_F(CheatMenuTest, TestLevelsOpensTheTestMenuAndItsBackButtonTheMap) {
    Custom();
    Press("Test levels");
    Frame();
    EXPECT_EQ(world->activeSceneName(), dev::kTestMenuScene);
    auto* script = world->FindObjectOfType<dev::SelectTestLevelScript>();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->buttonCount, 6);
    engine::LogCapture log;
    script->Back();
    Frames(3);
    EXPECT_EQ(world->activeSceneName(), "Map");
    EXPECT_EQ(log.Count("Back"), 1);
    // A second visit builds its buttons again.
    world->LoadScene(dev::kTestMenuScene);
    Frame();
    script = world->FindObjectOfType<dev::SelectTestLevelScript>();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->buttonCount, 6);
}

TEST_F(CheatMenuTest, ScenesTheGameDoesNotHaveGoBackToTheMapWithOneLogLine) {
    for (const char* name : {"Menu", "Garage", "Shop", "Level", "NoSuchScene"}) {
        SCOPED_TRACE(name);
        world->LoadScene(dev::kTestMenuScene);
        Frame();
        auto* script = world->FindObjectOfType<dev::SelectTestLevelScript>();
        ASSERT_NE(script, nullptr);
        engine::LogCapture log;
        script->RunScene(name);
        Frames(3);
        EXPECT_EQ(world->activeSceneName(), "Map");
        EXPECT_EQ(log.Count(std::string("'") + name + "'"), 1);
    }
}

TEST_F(CheatMenuTest, TheCustomRaceGetsTheSwitchesAsSet) {
    dev::TripSwitches got;
    int started = 0;
    hooks->startCustomTrip = [&](const dev::TripSwitches& s) {
        got = s;
        ++started;
    };
    world->LoadScene(dev::kCustomTripScene);
    Frame();
    auto* options = world->FindObjectOfType<dev::CustomTripOptions>();
    ASSERT_NE(options, nullptr);
    int toggles = 0;
    options->switches.Fields([&](const char*, bool& on) {
        EXPECT_TRUE(on);
        ++toggles;
    });
    EXPECT_EQ(toggles, 14);
    options->Set("useGUI", false);
    options->Set("useEnemies", false);
    options->StartTrip();
    ASSERT_EQ(started, 1);
    EXPECT_FALSE(got.useGUI);
    EXPECT_FALSE(got.useEnemies);
    EXPECT_TRUE(got.useGround);
    EXPECT_TRUE(got.useRocketsPool);
}

TEST_F(CheatMenuTest, PopUpsShowOneAtATimeForTheirSecondsOfGameTime) {
    auto& popUps = dev::PopUpWindow::Instance(*world);
    popUps.Show("first", 1.0f);
    popUps.Show("second", 0.5f);
    Frame();
    EXPECT_EQ(popUps.ActiveText(), "first");
    Seconds(0.9);
    EXPECT_EQ(popUps.ActiveText(), "first");
    Seconds(0.2);
    EXPECT_EQ(popUps.ActiveText(), "second") << "the waiting one comes up when the first has gone";
    Seconds(0.6);
    EXPECT_EQ(popUps.ActiveText(), "");
    EXPECT_EQ(popUps.queue().active(), -1);
}
