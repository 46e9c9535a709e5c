/*
 * Plays the mail box menu loaded over the map and checks which windows show and which Game state
 * results. The tests call the view's handlers or press its buttons, then let game time run,
 * because closing hands the state back to Map only once the hide animation is over. Back keys
 * arrive through the static QuitGame::OnQuitAction, which the mail box shares with the
 * coins-and-fuel window above it. Static flags and events outlive a test's scene, so the tests put
 * them back by hand.
 */
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"
#include "menus/get_coins_and_fuel_view.h"
#include "menus/mail_box_view.h"
#include "menus/settings_window_view.h"
#include "support/menu_fixture.h"

namespace {

struct MailBoxTest : MenuFixture {
    mailBoxView* view = nullptr;
    int closedMail = 0;
    engine::EventToken token = 0;
    void SetUp() override {
        MenuFixture::SetUp();
        LoadOver("mailbox");
        view = Find<mailBoxView>();
        ASSERT_NE(view, nullptr);
        // The event is static and the listener captures this fixture, so the token is kept and
        // TearDown removes the listener before the fixture goes.
        token = mailBoxView::closeMailPanel.Add([this](bool) { ++closedMail; });
    }
    void TearDown() override {
        mailBoxView::closeMailPanel.Remove(token);
        // The flag is static: a test that ended with the coins-and-fuel window open would
        // otherwise pass it on to the next test.
        GetCoinsAndFuelView::IsPanelOpened = false;
        MenuFixture::TearDown();
    }
    // A friend row with its two toggles.
    mailBoxContainer& Row(bool take, bool send) {
        engine::GameObject& o = *view->parent.Get();
        engine::GameObject& row = engine::UiBuild::MakeRect(o, "Row", {}).gameObject();
        auto& c = row.AddComponent<mailBoxContainer>();
        c._togleTake = &engine::UiBuild::MakeToggle(row, "Take", {}, {.isOn = take});
        c._togleSend = &engine::UiBuild::MakeToggle(row, "Send", {}, {.isOn = send});
        // OnBtnCheckAllClick works on this list, so a row that is merely a child of parent would
        // not be counted.
        view->conteiners.emplace_back(&c);
        return c;
    }
};

}  // namespace

TEST_F(MailBoxTest, TheEndOfFuelWindowHoldsTheMailBoxStateUntilItsHideAnimationEnds) {
    view->OnBtnShowEndFuelClick();
    EXPECT_EQ(Game::p_currentState, Game::gameState::mailBox);
    EXPECT_TRUE(Shown(view->endFuelWindow.Get()));
    EXPECT_TRUE(Shown(view->shade.Get()));
    // The press only starts the hiding. One frame later the state must still be mailBox, and half
    // a second is enough for the animation to end.
    Press(view->_buttonEndFuelClose);
    Frame();
    EXPECT_EQ(Game::p_currentState, Game::gameState::mailBox) << "the state comes back after the animation";
    Seconds(0.5);
    EXPECT_EQ(Game::p_currentState, Game::gameState::Map);
    EXPECT_FALSE(Shown(view->endFuelWindow.Get()));
    EXPECT_FALSE(Shown(view->shade.Get()));
}

TEST_F(MailBoxTest, OpeningItAgainWhileOpenStillGivesTheMenuStateBack) {
    view->OnBtnShowEndFuelClick();
    // The second open finds the state already at mailBox. If that were remembered as the state to
    // return to, closing would leave the player in mailBox instead of Map.
    view->OnBtnShowEndFuelClick();
    view->CloseEndFuel();
    Seconds(0.5);
    EXPECT_EQ(Game::p_currentState, Game::gameState::Map);
}

TEST_F(MailBoxTest, TheBackKeyClosesWhatWasOpenedLast) {
    // With the end-of-fuel window alone, the back key closes it and closeMailPanel stays silent.
    // After the ask button, one back key raises closeMailPanel once and also leaves the window and
    // the shade hidden.
    struct Case {
        bool pressAsk;
        bool raisesClosed;
    } cases[] = {{false, false}, {true, true}};
    for (const Case& c : cases) {
        closedMail = 0;
        view->OnBtnShowEndFuelClick();
        if (c.pressAsk) Press(view->_buttonAskFriend);
        QuitGame::OnQuitAction.Raise();
        Seconds(0.5);
        EXPECT_EQ(Game::p_currentState, Game::gameState::Map);
        EXPECT_EQ(closedMail, c.raisesClosed ? 1 : 0);
        EXPECT_FALSE(Shown(view->endFuelWindow.Get()));
        EXPECT_FALSE(Shown(view->shade.Get()));
        // With the window shut, a later back key hands nothing back.
        Game::OnStateChange(Game::gameState::Garage);
        // Garage is a state the mail box did not set, so a handler still restoring Map after the
        // window shut would show up here.
        QuitGame::OnQuitAction.Raise();
        Seconds(0.5);
        EXPECT_EQ(Game::p_currentState, Game::gameState::Garage);
        Game::OnStateChange(Game::gameState::Map);
    }
}

TEST_F(MailBoxTest, TheMailButtonShowsNothing) {
    view->OnBtnMailFuel();
    // The current window changes to mail even though nothing appears and the state stays Map.
    EXPECT_EQ(view->current, mailBoxView::window::mail);
    EXPECT_FALSE(Shown(view->shade.Get()));
    EXPECT_EQ(Game::p_currentState, Game::gameState::Map);
}

TEST_F(MailBoxTest, GetFuelOpensTheCoinsAndFuelWindowOverTheEndOfFuelWindow) {
    view->OnBtnShowEndFuelClick();
    Press(view->_buttonGetFuel);
    Frames(2);
    auto* coins = Find<GetCoinsAndFuelView>();
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(Shown(coins->_fuelContent.Get()));
    Press(coins->_closeBtnFuel);
    Frame();
    EXPECT_EQ(Find<GetCoinsAndFuelView>(), nullptr);
    // Closing the upper window must not take the mail box with it: its own window and state
    // remain.
    EXPECT_TRUE(Shown(view->endFuelWindow.Get())) << "the end-of-fuel window stays open under it";
    EXPECT_EQ(Game::p_currentState, Game::gameState::mailBox);
}

TEST_F(MailBoxTest, CheckAllTicksAllRowsOrUnticksThem) {
    view->current = mailBoxView::window::ask;
    // One ticked send toggle is enough to make the button untick everything, and it ticks
    // everything only when none is on. So {true, false, true} ends all off, and the take toggles,
    // off at the start, follow the same result.
    struct Case {
        bool send[3];
        bool after;
    } cases[] = {{{false, false, false}, true}, {{true, false, true}, false}, {{false, true, false}, false}};
    for (const Case& c : cases) {
        // Rows of the previous case would otherwise take part in the decision for this one.
        view->conteiners.clear();
        for (bool s : c.send) Row(false, s);
        view->OnBtnCheckAllClick();  // the friends panel never shows in play
        for (auto& h : view->conteiners) {
            EXPECT_EQ(h->takeOn(), c.after);
            EXPECT_EQ(h->sendOn(), c.after);
        }
        // The send button and its inactive twin swap places: with ticks the first shows, without
        // them the second.
        EXPECT_EQ(view->_buttonSend->gameObject().activeSelf(), c.after);
        EXPECT_EQ(view->_buttonSendNo->activeSelf(), !c.after);
    }
}

TEST_F(MailBoxTest, TheFirstLoginGiftIsGivenOnce) {
    Progress::gameEnergy().isInfinite = false;
    int fuel = GameEnergy::GetEnergy();
    view->onLogin(false);
    EXPECT_FALSE(Progress::game().isOpenBox);
    view->onLogin(true);
    EXPECT_TRUE(Progress::game().isOpenBox);
    EXPECT_TRUE(SettingsWindowView::flag);
    int after = GameEnergy::GetEnergy();
    // Equal fuel is accepted here, so the once-only rule rests on the comparison after the second
    // login.
    EXPECT_GE(after, fuel);
    view->onLogin(true);
    EXPECT_EQ(GameEnergy::GetEnergy(), after);
    SettingsWindowView::flag = false;
}

TEST_F(MailBoxTest, TheBackKeyClosesTheCoinsAndFuelWindowOverItFirst) {
    view->OnBtnShowEndFuelClick();
    Press(view->_buttonGetFuel);
    Frames(2);
    ASSERT_TRUE(GetCoinsAndFuelView::IsPanelOpened);
    // Both windows hear the same back key. While IsPanelOpened is set the mail box has to leave it
    // alone, or one key would close both.
    QuitGame::OnQuitAction.Raise();
    Seconds(0.5);
    EXPECT_FALSE(GetCoinsAndFuelView::IsPanelOpened);
    EXPECT_TRUE(Shown(view->endFuelWindow.Get()));
    EXPECT_EQ(Game::p_currentState, Game::gameState::mailBox);
    QuitGame::OnQuitAction.Raise();
    Seconds(0.5);
    EXPECT_FALSE(Shown(view->endFuelWindow.Get()));
    EXPECT_EQ(Game::p_currentState, Game::gameState::Map);
}
