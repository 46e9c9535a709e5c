/*
 * Presses the back key in different game states and checks QuitGame's answer: a toast asking for
 * confirmation, a scene request, a quit, or nothing beyond its event. The fixture lets the game
 * manager create the handler object, then records events, toasts and requested scenes. The panels
 * that block the key are static flags, so they are cleared both before and after each test.
 */
#include "core/quit/quit_game.h"

#include <gtest/gtest.h>

#include "menus/get_coins_and_fuel_view.h"
#include "menus/interface_controllers_view.h"
#include "menus/rate_us_window.h"
#include "support/game_fixture.h"

namespace {

struct QuitTest : GameFixture {
    QuitGame* quit = nullptr;
    int raised = 0;
    int toasts = 0;
    engine::EventToken token = 0;
    std::vector<std::string> scenesAsked;

    void SetUp() override {
        GameFixture::SetUp();
        for (const char* n : {"Preloader", "Map", "Menu"}) world->RegisterScene(n, [](engine::Scene&) {});
        world->sceneLoadRequested.Add([this](const std::string& n) { scenesAsked.push_back(n); });
        ServiceCalls::Current().showToast = [this](const std::string&) { ++toasts; };
        // Fixes the language, so the toast text does not depend on the device the tests run on.
        engine::Prefs().SetString("currentlyLanguageCode", "en-US");
        Game::Init();
        Frame();  // the game manager starts and makes the back-key handler
        engine::GameObject* checker = world->Find("_quitChecker");
        ASSERT_NE(checker, nullptr);
        quit = checker->GetComponent<QuitGame>();
        token = QuitGame::OnQuitAction.Add([this] { ++raised; });
        InterfaceControllersView::MinigameIsOpened = false;
        RateUsWindow::IsOpened = false;
        GetCoinsAndFuelView::IsPanelOpened = false;
    }
    void TearDown() override {
        // OnQuitAction is static and its handler captures this fixture; left in place, it would be
        // called on a destroyed object by a later test.
        QuitGame::OnQuitAction.Remove(token);
        InterfaceControllersView::MinigameIsOpened = false;
        RateUsWindow::IsOpened = false;
        GetCoinsAndFuelView::IsPanelOpened = false;
        GameFixture::TearDown();
    }
    // Key down and key up go into separate frames, so a following call counts as a new press. One
    // call therefore takes two frames, which is part of the time measured between presses.
    void Press() {
        world->GetSystem<engine::Input>()->Queue({engine::PlatformEvent::Type::KeyDown, 0, 0, 0, "Escape"});
        Frame();
        world->GetSystem<engine::Input>()->Queue({engine::PlatformEvent::Type::KeyUp, 0, 0, 0, "Escape"});
        Frame();
    }
};

}  // namespace

TEST_F(QuitTest, BackKeyByState) {
    struct Case {
        const char* name;
        Game::gameState state;
        bool minigame, rateUs, restore, coinsPanel;
        int toasts;              // after one press
        const char* sceneAsked;  // nullptr: none
    };
    const Case cases[] = {
        {"menu asks first", Game::gameState::Menu, false, false, false, false, 1, nullptr},
        {"map asks first", Game::gameState::Map, false, false, false, false, 1, nullptr},
        {"map with a mini-game open", Game::gameState::Map, true, false, false, false, 0, nullptr},
        {"map with the rate window", Game::gameState::Map, false, true, false, false, 0, nullptr},
        {"map with the restore dialog", Game::gameState::Map, false, false, true, false, 0, nullptr},
        {"menu with the coins panel", Game::gameState::Menu, false, false, false, true, 0, nullptr},
        {"garage goes to the menu", Game::gameState::Garage, false, false, false, false, 0, "Preloader"},
        {"result goes to the map", Game::gameState::Finish, false, false, false, false, 0, "Preloader"},
        {"result with the rate window stays", Game::gameState::Finish, false, true, false, false, 0, nullptr},
        {"race leaves it to the race", Game::gameState::Race, false, false, false, false, 0, nullptr},
        {"paused race too", Game::gameState::PausedRace, false, false, false, false, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both steps keep the cases apart: a press on the menu followed by one on the map inside
        // the window would count as the second press and quit the game.
        Frames(120);  // any earlier confirmation window is over
        quit->isEscape = false;
        // Written directly instead of through OnStateChange, which would also change music and
        // time scale; PausedRace, for one, would stop game time.
        Game::p_currentState = c.state;
        InterfaceControllersView::MinigameIsOpened = c.minigame;
        RateUsWindow::IsOpened = c.rateUs;
        GetCoinsAndFuelView::IsPanelOpened = c.coinsPanel;
        ServiceCalls::Current().cloudRestoreOpened = [&] { return c.restore; };
        raised = toasts = 0;
        scenesAsked.clear();
        Press();
        // The event goes out in all eleven cases, also when a panel blocks the key, so a listener
        // such as the race can react by itself.
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(toasts, c.toasts);
        EXPECT_FALSE(world->quitRequested());
        if (c.sceneAsked) {
            ASSERT_FALSE(scenesAsked.empty());
            // The first request is the preloader's, as a level load goes through it before the
            // target scene.
            EXPECT_EQ(scenesAsked[0], c.sceneAsked);
        } else {
            EXPECT_TRUE(scenesAsked.empty());
        }
    }
}

TEST_F(QuitTest, SecondPressWithinTheWindowQuits) {
    Game::p_currentState = Game::gameState::Menu;
    Press();
    EXPECT_EQ(quit->lastToast, "ARE YOU SURE YOU WANT TO LEAVE THIS GAME?");
    EXPECT_TRUE(quit->isEscape);
    // Half a second at 60 frames per second still lies inside the confirmation window; the next
    // test waits 1.3 seconds, which lies outside it.
    Frames(30);
    Press();
    EXPECT_TRUE(world->quitRequested());
    EXPECT_EQ(raised, 2);
}

TEST_F(QuitTest, SecondPressAfterTheWindowAsksAgain) {
    Game::p_currentState = Game::gameState::Menu;
    Press();
    Seconds(1.3);
    EXPECT_FALSE(quit->isEscape);
    Press();
    EXPECT_FALSE(world->quitRequested());
    EXPECT_EQ(toasts, 2);
}

TEST_F(QuitTest, ToastIsInTheCurrentLanguage) {
    engine::Prefs().SetString("currentlyLanguageCode", "de-DE");
    // The game started with en-US in SetUp, so the manager has to read the preference again before
    // the press.
    LocalizationManagerDrovik::instance().Refrash();
    Game::p_currentState = Game::gameState::Menu;
    Press();
    EXPECT_EQ(quit->lastToast, "WILLST DU DAS SPIEL WIRKLICH VERLASSEN?");
}
