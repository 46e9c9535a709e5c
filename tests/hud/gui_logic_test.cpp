/*
 * Runs the HUD against a race that only counts what it is asked to do. Most tests set the day,
 * level and stores in Progress, call StartRace, then report values through GUILink or press
 * buttons, and read the result from the game state, the view and the race's counters. Scene
 * changes are checked in the list of requested scenes, and waits are simulated seconds. Several
 * tests press a button twice, since a double tap must not bank, load or track twice.
 */
#include <gtest/gtest.h>

#include "core/quit/quit_game.h"
#include "hud/coins_animation_gui.h"
#include "tests/hud/support/hud_fixture.h"

namespace {

using State = Game::gameState;

TEST_F(HudFixture, ReportsBeforeTheHudIsUpAreDroppedAndTheHudRegistersWhenItComesAlive) {
    EXPECT_FALSE(GUILink::IsUp());
    // No HUD is behind the link yet. Reports must pass without effect and getters must give null,
    // so callers can report at any time.
    GUILink::Current().SetDistanceValue(12);
    GUILink::Current().SetGameResultWindow(1, 2, 3, false, 0);
    EXPECT_EQ(GUILink::Current().GetCoinsAnimationGUI(), nullptr);
    StartRace();
    ASSERT_TRUE(GUILink::IsUp());
    GUILink::Current().SetDistanceValue(42);
    EXPECT_EQ(view()->_distanceText->text(), "42 m");
    GUILink::Current().SetCurrencyValue(315);
    EXPECT_EQ(view()->_currencyText->text(), "315");
    EXPECT_NE(GUILink::Current().GetCoinsAnimationGUI(), nullptr);
}

// The counters are written again only when their value changed, or when other code wrote the text
// since (the coin swarm counts the coins text up itself).
TEST_F(HudFixture, TheCountersShowTheLastValueWhoeverWroteTheTextBetween) {
    StartRace();
    auto& hud = GUILink::Current();
    engine::Text& coins = *view()->_currencyText;
    engine::Text& distance = *view()->_distanceText;
    struct Case {
        const char* what;
        int coins, metres;
        const char* written;  // by other code before the values are set (none: nullptr)
        const char *coinsShown, *distanceShown;
    } cases[] = {
        {"first values", 120, 35, nullptr, "120", "35 m"},
        {"the same again", 120, 35, nullptr, "120", "35 m"},
        {"new values", 121, 36, nullptr, "121", "36 m"},
        {"the same after other code wrote the texts", 121, 36, "999", "121", "36 m"},
        {"negative metres read 0", 0, -5, nullptr, "0", "0 m"},
        {"zero again after other code", 0, 0, "7", "0", "0 m"},
    };
    // The cases run in order on the same two texts, and each starts from what the one before left
    // on screen.
    for (const Case& c : cases) {
        if (c.written) {
            // The values that follow can equal the last ones set, so comparing numbers alone would
            // leave 999 standing. What the text now shows has to count too.
            coins.SetText(c.written);
            distance.SetText(c.written);
        }
        hud.SetCurrencyValue(c.coins);
        // Metres below zero are shown as 0: -5 reads "0 m".
        hud.SetDistanceValue(c.metres);
        EXPECT_EQ(coins.text(), c.coinsShown) << c.what;
        EXPECT_EQ(distance.text(), c.distanceShown) << c.what;
    }
}

TEST_F(HudFixture, AFirstRaceStartsAtOnceWithoutTheBoosterMenu) {
    Progress::statistics().days = 1;
    StartRace();
    // On day 1 nothing has to be pressed: the race is running as soon as StartRace is done.
    EXPECT_EQ(State(), State::Race);
    EXPECT_FALSE(boosters()->menuOpen());
    EXPECT_FALSE(Shown(view()->_goBtn->gameObject()));
}

TEST_F(HudFixture, LaterDaysOpenTheBoosterMenuAndGoStartsTheRace) {
    Progress::statistics().days = 3;
    StartRace();
    EXPECT_EQ(State(), State::PreRace);
    EXPECT_TRUE(boosters()->menuOpen());
    Press(view()->_goBtn);
    EXPECT_EQ(State(), State::Race);
    EXPECT_FALSE(boosters()->menuOpen());
}

TEST_F(HudFixture, ALaterLocationStartsWhenTheTeleportFlashEnds) {
    Progress::statistics().days = 3;
    Progress::game().activeLevel = "Level2";
    StartRace(2);
    Press(view()->_goBtn);
    // In the first location Go starts the race at once. Here it only starts the flash, and the
    // state stays PreRace until the flash is over.
    EXPECT_EQ(State(), State::PreRace);
    EXPECT_TRUE(Shown(view()->_teleportFlash));
    Seconds(1.5);
    EXPECT_EQ(State(), State::Race);
    EXPECT_FALSE(Shown(view()->_teleportFlash));
}

TEST(GUILogicBackKey, TheBackKeyDoesWhatTheGameStateAsks) {
    using A = GUILogic::BackAction;
    // Each flag blocks one action: the revive hint blocks the pause, the open coins window blocks
    // the resume, and without isBoosters the back key doesn't press Go.
    struct Case {
        State state;
        bool reviveHint, coinsWindow, isBoosters;
        A expected;
    } cases[] = {
        {State::Race, false, false, true, A::Pause},        {State::Race, true, false, true, A::None},
        {State::PausedRace, false, false, true, A::Resume}, {State::PausedRace, false, true, true, A::None},
        {State::PreRace, false, false, true, A::Go},        {State::PreRace, false, false, false, A::None},
        {State::Finish, false, false, true, A::None},       {State::Map, false, false, true, A::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            GUILogic::BackKeyAction(static_cast<int>(c.state), c.reviveHint, c.coinsWindow, c.isBoosters),
            c.expected)
            << Game::StateName(c.state);
}

TEST_F(HudFixture, TheBackKeyPausesAndResumesButNotAfterBobDied) {
    Progress::statistics().days = 1;
    StartRace();
    // Raising the quit action stands for the back key. The HUD listens to it and chooses by the
    // game state, so the same call pauses first and resumes next.
    QuitGame::OnQuitAction.Raise();
    EXPECT_EQ(State(), State::PausedRace);
    EXPECT_TRUE(Shown(view()->_pausePanel));
    QuitGame::OnQuitAction.Raise();
    EXPECT_EQ(State(), State::Race);
    EXPECT_FALSE(Shown(view()->_pausePanel));
    // Once Bob is dead the key is ignored: the state stays Race and no pause opens over the coming
    // result.
    GUILink::Current().SetPlayerDie(true);
    QuitGame::OnQuitAction.Raise();
    EXPECT_EQ(State(), State::Race);
}

TEST_F(HudFixture, LocationIconsRunFromThisLocationToTheNext) {
    for (int n = 1; n <= 4; ++n) {
        Progress::game().activeLevel = "Level" + std::to_string(n);
        EXPECT_EQ(GUIView::LevelNumber(Progress::game().activeLevel), n);
    }
    StartRace();
    for (int n = 1; n <= 4; ++n) {
        Progress::game().activeLevel = "Level" + std::to_string(n);
        // The level is read again on this call, so one race can serve all four locations.
        GUILink::Current().SetProgressBarPoints();
        auto* v = view();
        // Icons count from 0 and levels from 1: Level3 lights start icon 2 and end icon 3. The
        // last location, Level4, needs end icon 4, hence five icons in each row.
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(Shown(v->startProgressIcos[i]), i == n - 1) << "Level" << n << " start " << i;
            EXPECT_EQ(Shown(v->endProgressIcos[i]), i == n) << "Level" << n << " end " << i;
        }
    }
}

TEST_F(HudFixture, TheBestMarkerShowsOnlyOnTheFurthestOpenLocationWithABest) {
    Progress::game().gameLevels.Set("Level2", true);
    Progress::statistics().maxDistancePercentOnLevel = 0.4f;
    StartRace(1);
    // Level2 is open, so Level1 isn't the furthest location and shows no marker, although a best
    // of 0.4 is stored.
    EXPECT_FALSE(Shown(view()->_bestPositionTransform));
    GUILink::Current().SetBestProgressMarker(2);
    EXPECT_TRUE(Shown(view()->_bestPositionTransform));
    EXPECT_FLOAT_EQ(view()->bestPositionMarkerSlider->value(), 0.4f);
    // A best of 0 means there is none to show, so the marker goes even on the furthest location.
    Progress::statistics().maxDistancePercentOnLevel = 0;
    GUILink::Current().SetBestProgressMarker(2);
    EXPECT_FALSE(Shown(view()->_bestPositionTransform));
}

// The progress bar's markers only show the run: they take no taps, yet Bob's head and the best
// distance's flag are drawn in their own colours, not greyed out as a switched-off control is.
TEST_F(HudFixture, TheProgressMarkersTakeNoTapsAndAreDrawnUntinted) {
    Progress::game().gameLevels.Set("Level2", true);
    Progress::statistics().maxDistancePercentOnLevel = 0.4f;
    StartRace(1);
    GUILink::Current().SetBestProgressMarker(2);
    Frames(1);
    for (engine::Slider* marker : {view()->_playerSlider.Get(), view()->bestPositionMarkerSlider.Get()}) {
        ASSERT_NE(marker, nullptr);
        EXPECT_FALSE(marker->IsInteractable()) << marker->gameObject().name();
        ASSERT_NE(marker->targetGraphic(), nullptr) << marker->gameObject().name();
        const engine::Color tint = marker->targetGraphic()->transitionTint;
        EXPECT_EQ(tint.a, 1) << marker->gameObject().name();
        EXPECT_EQ(tint.r, 1) << marker->gameObject().name();
    }
}

// Restart banks the race; a race that banked already (death, finish) is never banked again.
TEST_F(HudFixture, ARaceIsBankedOnceWhateverTheOrderOfRestartAndResult) {
    Progress::statistics().days = 2;
    Progress::gameEnergy().energy = 50;
    StartRace();
    Press(view()->_goBtn);
    // Banks straight through the race, as a death would, before the pause and the restart.
    race->SendMoneyToBank();  // Bob died: the race banked
    ASSERT_EQ(race->banks, 1);
    QuitGame::OnQuitAction.Raise();
    EXPECT_EQ(State(), State::PausedRace);
    Press(view()->_restartBtn);
    // The second tap falls while the restart is under way and must not ask for another one.
    Press(view()->_restartBtn);
    Seconds(1.5);
    EXPECT_EQ(race->banks, 1);
    // The day moves on by one, from 2 to 3, although the race had banked already and the button
    // was pressed twice.
    EXPECT_EQ(Progress::statistics().days, 3);
    EXPECT_EQ(std::count(requested.begin(), requested.end(), "Trip"), 2);  // the start and one restart
}

TEST_F(HudFixture, RestartBanksARaceThatHadNotBanked) {
    Progress::statistics().days = 1;
    Progress::gameEnergy().isInfinite = true;
    StartRace();
    QuitGame::OnQuitAction.Raise();
    Press(view()->_restartBtn);
    // The label shows the price of a start even when the energy is infinite.
    EXPECT_EQ(view()->_textFuel__->text(), "-" + std::to_string(PriceConfig::instance().energy.eachStart));
    Seconds(1.5);
    // This race hadn't banked before the restart, so the restart does it, once.
    EXPECT_EQ(race->banks, 1);
}

TEST_F(HudFixture, HomeFromPauseForfeitsTheCoinsAndADoubleTapLoadsOneScene) {
    Progress::statistics().days = 1;
    StartRace();
    QuitGame::OnQuitAction.Raise();
    // The start has asked for scenes already, so only the growth from here on is compared.
    size_t before = requested.size();
    Press(view()->_homeBtn);
    Press(view()->_homeBtn);
    EXPECT_EQ(requested.size(), before + 1);
    // Unlike a restart, going home from the pause banks nothing.
    EXPECT_EQ(race->banks, 0);
}

TEST_F(HudFixture, TheResultWindowOpensOnceAndHomeGoesToTheMapOrTheFinalComic) {
    Progress::statistics().days = 1;
    StartRace();
    // The arguments are the coins for enemies, distance and collecting, then the delay in seconds
    // before the window opens.
    GUILink::Current().SetGameResultWindow(100, 200, 300, false, 2.5f);
    GUILink::Current().SetGameResultWindow(100, 200, 300, false, 2.5f);
    Seconds(2);
    // At 2 seconds the delay of 2.5 is still running; at 3 it is over.
    EXPECT_FALSE(Shown(view()->_resultPanel));
    Seconds(1);
    EXPECT_TRUE(Shown(view()->_resultPanel));
    EXPECT_EQ(State(), State::Finish);
    Seconds(4);
    // 100 + 200 + 300 = 600.
    EXPECT_EQ(result()->_textAllCoins->text(), "600");
    EXPECT_EQ(result()->_textDistanceCoins->text(), "200");
    EXPECT_EQ(result()->_textCollectedCoins->text(), "300");
    EXPECT_EQ(result()->_textEnemyCoins->text(), "100");
    EXPECT_EQ(result()->_textVideoReward->text(), "+90");
    // Set just before the press, because Home looks at it to choose the scene: a completed game
    // goes to the final comic.
    race->completed = true;
    size_t before = requested.size();
    Press(result()->_buttonHome);
    Press(result()->_buttonHome);
    ASSERT_EQ(requested.size(), before + 1);
    EXPECT_EQ(requested.back(), "FinalComics");
    // The double tap asks for one scene and also tracks the race only once.
    EXPECT_EQ(race->tracked, 1);
}

TEST_F(HudFixture, ABossRewardFliesToTheCounterAndCreditsTheRace) {
    Progress::statistics().days = 1;
    StartRace();
    // True means that the HUD took the reward on. The coins reach the race only as the flight
    // lands, hence the wait before the credit is read.
    ASSERT_TRUE(CombatLink::Hud().FlyBossCoins({100, 100}, 1500));
    Seconds(4);
    EXPECT_EQ(race->collected, 1500);
}

}  // namespace
