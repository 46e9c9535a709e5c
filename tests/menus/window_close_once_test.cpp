/*
 * Checks that closing a menu window takes effect once, whatever arrives while its hide still runs:
 * a second tap, a back key or a reopening. The fixture records game state changes in `states`, so
 * a doubled close shows up as an extra entry. A test loads a window, starts the close, lets frames
 * or a second pass and compares the state reached with what a single close leaves. The last test
 * turns to an opener whose host dies before the window is there.
 */
#include <gtest/gtest.h>

#include "menus/mail_box_view.h"
#include "menus/settings_window_opener.h"
#include "menus/settings_window_view.h"
#include "support/menu_fixture.h"

namespace {

struct Host : engine::Component {};

struct CloseOnceTest : MenuFixture {
    std::vector<Game::gameState> states;
    engine::EventToken token = 0;
    void SetUp() override {
        // The listener is added after the base set-up, so state changes made there are not
        // recorded.
        MenuFixture::SetUp();
        token = Game::OnGameStateChanged.Add([this](Game::gameState s) { states.push_back(s); });
    }
    void TearDown() override {
        // The listener holds a pointer to this fixture, so it has to go before the fixture does.
        Game::OnGameStateChanged.Remove(token);
        MenuFixture::TearDown();
    }
};

}  // namespace

TEST_F(CloseOnceTest, TheMailBoxClosesOnceWhateverComesDuringItsHide) {
    LoadOver("mailbox");
    auto* box = Find<mailBoxView>();
    ASSERT_NE(box, nullptr);
    struct Case {
        const char* what;
        bool secondByBackKey;
    } cases[] = {{"a second tap", false}, {"a back key", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box->OnBtnShowEndFuelClick();
        // Drops what the opening recorded, so the list compared below holds the changes of the
        // close alone.
        states.clear();
        Press(box->_buttonEndFuelClose);
        Frame();
        if (c.secondByBackKey)
            QuitGame::OnQuitAction.Raise();
        else
            Press(box->_buttonEndFuelClose);
        Seconds(1);
        EXPECT_EQ(states, std::vector<Game::gameState>{Game::gameState::Map});
        EXPECT_EQ(Game::p_previousState, Game::gameState::mailBox) << "the state before is kept";
        EXPECT_FALSE(Shown(box->shade.Get()));
    }
}

TEST_F(CloseOnceTest, AWindowShownAgainDuringItsHideStaysOpen) {
    LoadOver("mailbox");
    auto* box = Find<mailBoxView>();
    box->OnBtnShowEndFuelClick();
    box->CloseEndFuel();
    Frame();
    box->OnBtnShowEndFuelClick();
    Seconds(1);
    EXPECT_EQ(Game::p_currentState, Game::gameState::mailBox);
    EXPECT_TRUE(Shown(box->endFuelWindow.Get()));
    // Its next close is a whole one.
    box->CloseEndFuel();
    Seconds(1);
    EXPECT_EQ(Game::p_currentState, Game::gameState::Map);

    LoadOver("settings");
    auto* settings = Find<SettingsWindowView>();
    ASSERT_NE(settings, nullptr);
    int closed = 0;
    settings->OpenRoot([&] { ++closed; });
    settings->Close();
    settings->Close();
    Frame();
    EXPECT_EQ(closed, 1);
    // If the second of the two closes were still waiting, it would shut this newly opened window
    // within the next second.
    settings->OpenRoot([&] { ++closed; });
    Seconds(1);
    EXPECT_EQ(Game::p_currentState, Game::gameState::Settings) << "no stale close from before the reopening";
}

TEST_F(CloseOnceTest, AnOpenerWhoseHostWentAwayDuringItsWaitOpensNextTime) {
    SettingsWindowOpener opener;
    engine::GameObject& first = world->CreateObject("FirstHost");
    auto& host = first.AddComponent<Host>();
    opener.Open(host);
    engine::Component::Destroy(&first);
    Frames(2);
    engine::GameObject& second = world->CreateObject("SecondHost");
    auto& other = second.AddComponent<Host>();
    // An opener that still believed itself loading would ignore this request, and no view would
    // ever appear.
    opener.Open(other);
    Frames(3);
    ASSERT_NE(opener.view(), nullptr);
    EXPECT_EQ(Game::p_currentState, Game::gameState::Settings);
}
