/*
 * Tests the hub menu as a whole: moving between locations, starting a race with and without fuel,
 * the side panel, and the windows opened from the hub. Presses and static events go in; the
 * results are read from the game state, the Progress statistics, the visibility of objects and the
 * list of loaded scenes. Moves and closing windows take time, so the tests let seconds or frames
 * pass before they look.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/energy/game_energy.h"
#include "core/game/game.h"
#include "core/localization/localization_manager_drovik.h"
#include "core/progress/progress.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/get_coins_and_fuel_view.h"
#include "menus/hub/interface_controllers_model.h"
#include "menus/hub/interfaces_scroller.h"
#include "menus/hub/market_notificator.h"
#include "menus/mail_box_view.h"
#include "tests/menus/support/hub_fixture.h"

using Badge = MarketNotificator::MarketNotificationButtonTypes;

namespace {

struct HubTest : HubFixture {
    std::vector<Badge> badgeEvents;
    engine::EventToken token = 0;
    void SetUp() override {
        HubFixture::SetUp();
        // The event is static and the lambda captures the fixture, so the token is kept and the
        // listener removed in TearDown.
        token = MarketNotificator::OnNotificationButtonClickAct.Add(
            [this](Badge b) { badgeEvents.push_back(b); });
    }
    void TearDown() override {
        MarketNotificator::OnNotificationButtonClickAct.Remove(token);
        HubFixture::TearDown();
    }
    // Counts the loads of one scene by name, which tells a window that is loaded once and reused
    // from one that is loaded at each request.
    int SceneLoads(const std::string& name) const {
        return static_cast<int>(std::count(loadedScenes.begin(), loadedScenes.end(), name));
    }
};

}  // namespace

TEST_F(HubTest, TheMenuStartsOnTheMapInTheMapState) {
    EXPECT_EQ(Game::p_currentState, Game::gameState::Map);
    EXPECT_EQ(InterfaceControllersView::currentLocation, InterfaceControllersView::Location::Map);
    EXPECT_FALSE(Shown(hub->preloader)) << "the loading cover goes once the menu is set up";
    EXPECT_TRUE(Shown(hub->_buttonRace));
}

TEST_F(HubTest, LocationButtonsMoveThePagesAndCountEachGarageArrivalOnce) {
    // Taken before the move, because the visit is checked as a difference of exactly one.
    const int visits = Progress::statistics().countOfMarketVisits;
    Press(hub->_buttonGarage);
    Seconds(1.5);
    EXPECT_EQ(InterfaceControllersView::currentLocation, InterfaceControllersView::Location::Garage);
    EXPECT_EQ(Progress::statistics().countOfMarketVisits, visits + 1)
        << "a button move reaches the hub twice";
    // The badge is searched for rather than compared with the whole list, since other badges may
    // be recorded on the way.
    EXPECT_NE(std::find(badgeEvents.begin(), badgeEvents.end(), Badge::Garage), badgeEvents.end());
    // The button of the location shown does nothing.
    badgeEvents.clear();
    Press(hub->_buttonGarage);
    Seconds(1);
    EXPECT_TRUE(badgeEvents.empty());
    Press(hub->_buttonPlayroom);
    Seconds(1.5);
    EXPECT_EQ(InterfaceControllersView::currentLocation, InterfaceControllersView::Location::Playroom);
    Press(hub->_buttonMap);
    Seconds(1.5);
    EXPECT_EQ(InterfaceControllersView::currentLocation, InterfaceControllersView::Location::Map);
}

TEST_F(HubTest, ButtonsDuringAMoveDoNothing) {
    Press(hub->_buttonOffice);
    Frames(2);
    // The presses below mean something only while the pages are moving, so the test stops here if
    // the move is already over.
    ASSERT_TRUE(InterfacesScroller::swipeIsInProcess);
    const int days = Progress::statistics().days;
    Press(hub->_buttonRace);
    Press(hub->_buttonSettings);
    Frames(3);
    EXPECT_EQ(Progress::statistics().days, days);
    EXPECT_EQ(SceneLoads("settings"), 0);
}

TEST_F(HubTest, TheRaceButtonShowsItsFuelCostOnlyWhileFuelIsLimited) {
    // The third pass goes back to limited fuel, to show that the cost and the position of the word
    // are restored and not just removed.
    for (bool infinite : {false, true, false}) {
        SCOPED_TRACE(infinite ? "unlimited fuel" : "limited fuel");
        Progress::gameEnergy().isInfinite = infinite;
        // The flag is written directly into Progress, so the event has to be raised by hand for
        // the hub to hear of it.
        InterfaceControllersView::OnFuelChangedAct.Raise();
        Frame();
        EXPECT_EQ(Shown(hub->_textRaceCost), !infinite);
        auto* word = hub->_textRace->gameObject().GetComponent<engine::RectTransform>();
        // This checks both directions: x must be 0 with unlimited fuel and must differ from 0 when
        // the cost stands beside the word.
        EXPECT_EQ(word->anchoredPosition().x == 0, infinite) << "the word is centred when it stands alone";
    }
}

TEST_F(HubTest, ARaceWithFuelCountsADayAndLoadsTheTrip) {
    // Unlimited fuel makes the result independent of how much the barrel happens to hold.
    Progress::gameEnergy().isInfinite = true;
    const int days = Progress::statistics().days;
    Press(hub->_buttonRace);
    Frames(3);
    EXPECT_EQ(Progress::statistics().days, days + 1);
    EXPECT_EQ(SceneLoads("Trip"), 1);
    EXPECT_TRUE(InterfaceControllersModel::oneCLick);
}

TEST_F(HubTest, ARaceWithoutFuelStillCountsTheDayOpensTheFuelWindowAndTheNextPressWorks) {
    Progress::gameEnergy().isInfinite = false;
    ASSERT_FALSE(Progress::game().tripIsEnded);
    auto drain = [] {
        // Takes fuel for one race after another until a request is refused. The limit of 100 ends
        // the loop even if requests never fail.
        for (int i = 0; i < 100 && GameEnergy::GetFuelForRace(); ++i) {}
    };
    const int days = Progress::statistics().days;
    for (int press = 0; press < 2; ++press) {
        drain();
        Press(hub->_buttonRace);
        Frames(3);
        // The first press must give days + 1 and the second days + 2, so the day counts although
        // the race is refused.
        EXPECT_EQ(Progress::statistics().days, days + press + 1);
        // The flag must be true again after a refused race; the second pass then shows that
        // another press is really accepted.
        EXPECT_TRUE(InterfaceControllersModel::oneCLick);
    }
    EXPECT_EQ(SceneLoads("mailbox"), 1) << "the mail box is loaded once and reused";
    EXPECT_EQ(SceneLoads("Trip"), 0);
    auto* box = Find<mailBoxView>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(Shown(box->endFuelWindow));
    EXPECT_EQ(Game::p_currentState, Game::gameState::mailBox);
}

TEST_F(HubTest, AnyItemClickClosesTheOpenSidePanel) {
    Press(hub->_buttonSidePanelOpen);
    Seconds(0.5);
    ASSERT_TRUE(hub->sidePanelOpen());
    EXPECT_FALSE(Shown(hub->_buttonSidePanelOpen));
    InterfaceControllersView::OnSomethingClickedAct.Raise();
    // The panel counts as closed within the call, while its open button returns only later.
    EXPECT_FALSE(hub->sidePanelOpen());
    Seconds(0.5);
    EXPECT_TRUE(Shown(hub->_buttonSidePanelOpen)) << "the open button comes back after the hide clip";
}

TEST_F(HubTest, TheMailButtonIsShownOnlyInDevelopmentRuns) {
    EXPECT_FALSE(Shown(hub->_buttonMail)) << "the box has only its out-of-fuel panel";
    world->SetDevMode(true);
    // The menu is entered again with the mode already set, since the one checked above came up
    // without it.
    Enter();
    EXPECT_TRUE(Shown(hub->_buttonMail));
    Press(hub->_buttonMail);
    Frames(3);
    // If the box did not open, the back key below would act on something else, so the test stops
    // here.
    ASSERT_EQ(Game::p_currentState, Game::gameState::mailBox);
    QuitGame::OnQuitAction.Raise();
    Seconds(0.6);
    EXPECT_TRUE(Shown(hub->_buttonMail)) << "closing the box keeps the button in a development run";
}

TEST_F(HubTest, SettingsAndTheMailBoxOpenFromTheHubAndTheBackKeyClosesThem) {
    world->SetDevMode(true);  // where the mail button is shown
    Enter();
    Press(hub->_buttonSettings);
    Frames(3);
    EXPECT_EQ(Game::p_currentState, Game::gameState::Settings);
    QuitGame::OnQuitAction.Raise();
    Seconds(0.6);
    // Back on Map, the hub is ready for the next window; the mail box goes through the same round.
    EXPECT_EQ(Game::p_currentState, Game::gameState::Map);
    Press(hub->_buttonMail);
    Frames(3);
    EXPECT_EQ(Game::p_currentState, Game::gameState::mailBox);
    QuitGame::OnQuitAction.Raise();
    Seconds(0.6);
    EXPECT_EQ(Game::p_currentState, Game::gameState::Map);
}

TEST_F(HubTest, TheCoinPageSaysWhenAPurchaseFoundTooFewCoins) {
    // Three ways lead to the same coin page, but only a refused purchase may show the line about
    // too few coins.
    struct Case {
        const char* how;
        std::function<void()> open;
        bool saysShort;
    } cases[] = {
        {"a refused purchase", [] { InterfaceControllersView::OnNotEnoughtCurrencyAct.Raise(); }, true},
        {"the hub's coin button", [this] { Press(hub->_buttonAddCoins); }, false},
        {"a mini-game's buy-coins button", [] { InterfaceControllersView::OnBuyCoinsAct.Raise(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        c.open();
        Frames(3);
        auto* window = Find<GetCoinsAndFuelView>();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(Shown(window->_currencyContent));
        EXPECT_EQ(Shown(window->_shortOfCoins), c.saysShort);
        // Choosing the coin tab afterwards is no refusal: the line goes.
        Press(window->_currencyBtn);
        EXPECT_FALSE(Shown(window->_shortOfCoins));
        // The window is closed through the hub's own opener. It must be gone before the next case,
        // or Find could return the old window with its old state.
        Find<InterfaceControllersModel>()->coinsAndFuel().model()->OnCloseClick();
        Frames(2);
        EXPECT_EQ(Find<GetCoinsAndFuelView>(), nullptr);
    }
}

TEST_F(HubTest, TheShortOfCoinsLineIsInThePlayersLanguage) {
    LocalizationManagerDrovik::instance().SaveNextAvailableLanguage(std::string("de-DE"));
    ASSERT_EQ(LocalizationManagerDrovik::instance().currentlyLanguageCode(), "de-DE");
    // Raised only after the language is set, so the window is opened with German already in force.
    InterfaceControllersView::OnNotEnoughtCurrencyAct.Raise();
    Frames(3);
    auto* window = Find<GetCoinsAndFuelView>();
    ASSERT_NE(window, nullptr);
    auto* line = window->_shortOfCoins->GetComponent<engine::Text>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), LocalizationManagerDrovik::instance().GetWord("NOT ENOUGH COINS"));
    // If the lookup returned the key itself for want of a translation, the comparison above would
    // still pass; this one would not.
    EXPECT_NE(line->text(), "NOT ENOUGH COINS");
}
