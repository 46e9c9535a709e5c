/*
 * Drives the playroom page's cards inside the real hub menu: their timers, paging, play buttons,
 * descriptions and captions. The shared fixture feeds saved progress and a fake cooldown into the
 * menu before its scene loads, and the tests then press buttons, step frames and read the cards
 * back. A test that needs another starting state changes the fixture's fields, then runs TearDown
 * and SetUp again. Hooks, listeners and the language are shared by the whole program, so they are
 * put back at the end.
 */
#include <gtest/gtest.h>

#include "core/shop/shop_manager.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/hub/interfaces_scroller.h"
#include "menus/playroom/mini_game_link.h"
#include "menus/playroom/playroom_item_controller.h"
#include "menus/playroom/playroom_model.h"
#include "menus/playroom/playroom_view.h"
#include "tests/menus/support/shop_fixture.h"

namespace {

// The base SetUp calls Profile just before it loads "Map", so these fields must hold their values
// by then. The defaults give a ready game and three candies.
struct PlayroomTest : ShopFixture {
    MiniGameLink::Cooldown gameMan{true, 0, 0};
    int candy = 3;
    std::string lastVideo;
    void Profile() override {
        Progress::game().candy = candy;
        Progress::game().lastVideoWatchedTime = lastVideo;
        // Reads gameMan at each call, so a test can change the field while the menu runs and see
        // the card react without a rebuild. Other games get a default Cooldown.
        MiniGameLink::cooldown = [this](bool gm) { return gm ? gameMan : MiniGameLink::Cooldown{}; };
    }
    void TearDown() override {
        // The hook is static and captures this fixture, so left in place it would point at a
        // destroyed object.
        MiniGameLink::cooldown = nullptr;
        ShopFixture::TearDown();
    }
    PlayroomView* view() { return Find<PlayroomView>(); }
    // Looks a card up by its current type, not its position, because paging changes the order.
    // Returns null when no card has that type.
    PlayroomItemController* Card(const std::string& type) {
        for (auto* c : view()->GetContainers())
            if (c && c->currentType == type) return c;
        return nullptr;
    }
};

}  // namespace

TEST(PlayroomTimer, WholeHoursAreDropped) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Fractions are cut, not rounded (59.9 gives 00:59), and negative time shows as zero. 3725 s
    // is 1 h 2 min 5 s, of which only 02:05 remains.
    for (const Case& c : {Case{600, "10:00"}, Case{59.9, "00:59"}, Case{3725, "02:05"}, Case{-4, "00:00"}})
        EXPECT_EQ(PlayroomItemController::TimerText(c.seconds), c.text) << c.seconds;
}

TEST_F(PlayroomTest, ACoolingGameShowsItsTimeLeftAndFlipsBackWhenReady) {
    gameMan = {false, 600, 1200};
    // The menu is already running with the default state, so it is rebuilt to start with the game
    // cooling. TearDown goes first because SetUp overwrites notEnoughToken, which is needed to
    // remove the old listener.
    TearDown();
    SetUp();
    Frames(2);
    PlayroomItemController* card = Card("GameMan");
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(ShownButton(card->_buttonPlay));
    EXPECT_TRUE(Shown(card->_timerObject));
    EXPECT_EQ(TextOf(card->_timerText), "10:00");
    // 600 of 1200 s is half, yet the expected fill is 0.51; with this tolerance a plain 0.5 would
    // fail.
    EXPECT_NEAR(card->_progressBar->fillAmount, 0.51f, 0.001f);
    gameMan = {true, 0, 1200};
    Frame();
    EXPECT_TRUE(ShownButton(card->_buttonPlay));
    EXPECT_FALSE(Shown(card->_timerObject));
}

TEST_F(PlayroomTest, TheWheelCardWaitsForCandyOrTheFreeCandyRest) {
    struct Case {
        int candy;
        double secondsAgo;  // < 0: never watched
        bool playable;
    };
    // With no candy the limit is inclusive: 179 s after the video is too early, 180 s is enough.
    // Having candy makes the wait irrelevant, as in the last case.
    const Case cases[] = {{0, 179, false}, {0, 180, true}, {0, -1, true}, {2, 10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.candy) + " candy, video " + std::to_string(c.secondsAgo) + " s ago");
        candy = c.candy;
        // Cleared for each case, or the never-watched one would inherit the stamp of the 180 s
        // case before it.
        lastVideo = "";
        if (c.secondsAgo >= 0) {
            // Turns the clock back to take the stamp, then forward by the same amount, so the
            // saved time lies secondsAgo in the past.
            Advance(-c.secondsAgo);
            lastVideo = DateTime::Now().Format(PlayroomItemController::dateFormat);
            Advance(c.secondsAgo);
        }
        TearDown();
        SetUp();
        Frames(2);
        PlayroomItemController* card = Card("Fortune");
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(ShownButton(card->_buttonPlay), c.playable);
        EXPECT_EQ(card->_progressBar->fillAmount, c.playable ? 1.0f : 0.0f);
        if (!c.playable) EXPECT_EQ(TextOf(card->_timerText), "NO CANDIES");
    }
}

TEST_F(PlayroomTest, PagingRotatesTheCardsAndComesBackAfterThreeSteps) {
    auto order = [this] {
        std::vector<std::string> out;
        for (auto* c : view()->GetContainers()) out.push_back(c->currentType);
        return out;
    };
    const auto first = order();
    EXPECT_EQ(first, (std::vector<std::string>{"Fortune", "GameMan", "Hidden"}));
    Press(view()->_buttonNext);
    // One step moves the front card to the back, so three cards need three steps to return to the
    // first order.
    EXPECT_EQ(order(), (std::vector<std::string>{"GameMan", "Hidden", "Fortune"}));
    Press(view()->_buttonNext);
    Press(view()->_buttonNext);
    EXPECT_EQ(order(), first);
}

TEST_F(PlayroomTest, ThePlayButtonCountsItsMissionAndOpensTheWheelOverTheMenu) {
    Press(hub->_buttonPlayroom);
    Seconds(1.5);
    int started = 0;
    auto token = InterfaceControllersView::OnMiniGameStartedAct.Add([&] { ++started; });
    PlayroomItemController* card = Card("Fortune");
    ASSERT_NE(card, nullptr);
    // During a hub move the tap does nothing.
    InterfacesScroller::swipeIsInProcess = true;
    Press(card->_buttonPlay);
    // Cleared before the frames run, so a tap that was merely postponed would still be counted and
    // fail the check.
    InterfacesScroller::swipeIsInProcess = false;
    Frames(3);
    EXPECT_EQ(started, 0);
    bool shown = false;
    auto previous = MiniGameLink::showFortune;
    // Records the call and reports success. It captures a local by reference, so the previous hook
    // must be restored before the test ends.
    MiniGameLink::showFortune = [&](engine::World&, std::function<void()>) { return shown = true; };
    world->RegisterScene("Fortune", [](engine::Scene& s) { s.CreateObject("FortuneStandIn"); });
    Press(card->_buttonPlay);
    Frames(3);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(shown);
    EXPECT_EQ(std::count(loadedScenes.begin(), loadedScenes.end(), "Fortune"), 1);
    // Opened again, the wheel's scene is not loaded a second time.
    shown = false;
    Press(card->_buttonPlay);
    Frames(3);
    EXPECT_TRUE(shown);
    EXPECT_EQ(std::count(loadedScenes.begin(), loadedScenes.end(), "Fortune"), 1);
    MiniGameLink::showFortune = previous;
    InterfaceControllersView::OnMiniGameStartedAct.Remove(token);
}

TEST_F(PlayroomTest, AGameThatCantOpenGivesTheMenuBack) {
    int finished = 0;
    auto token = InterfaceControllersView::OnMiniGameFinishedAct.Add([&] { ++finished; });
    PlayroomItemController* card = Card("Hidden");
    ASSERT_NE(card, nullptr);
    // Guards the premise: if this scene were registered, the press could open it and the test
    // would prove nothing.
    ASSERT_FALSE(world->HasScene("Hidden"));
    Press(card->_buttonPlay);
    Seconds(0.5);
    EXPECT_EQ(finished, 1);
    InterfaceControllersView::OnMiniGameFinishedAct.Remove(token);
}

// The play caption's words, laid out with the game's fonts, keep a gap from the play mark on
// their left and stay inside the button, in every language.
// An open card description leaves its info button, which closes it, on top and its words clear of
// it, for every card in every language (the panel covered the button).
TEST_F(PlayroomTest, ADescriptionKeepsItsInfoButtonOnTopAndItsWordsClearOfItInEveryLanguage) {
    world->AddSystem<engine::RenderSystem>();
    Press(hub->_buttonPlayroom);
    Seconds(1.5);
    for (const LanguageInfo& language : LanguageLibrary::Get().languages()) {
        SCOPED_TRACE(language.code);
        LocalizationManagerDrovik::instance().SaveNextAvailableLanguage(language.code);
        // Texts already on screen must take the new language before anything is measured.
        engine::Text::RelocalizeAll();
        for (const char* type : {"Fortune", "GameMan", "Hidden"}) {
            SCOPED_TRACE(type);
            PlayroomItemController* card = Card(type);
            ASSERT_NE(card, nullptr);
            Press(card->_buttonDescription);
            Frame();
            ASSERT_TRUE(Shown(card->description));
            EXPECT_GT(card->_buttonDescription->gameObject().siblingIndex(),
                      card->description->siblingIndex())
                << "the description covers its info button";
            ExpectWordsClearOfInfoButton(*card->description, *card->_buttonDescription);
            // The same button opens and closes the panel. Left open, it would be closed by the
            // next language's first press and the Shown check would fail.
            Press(card->_buttonDescription);
        }
    }
    LocalizationManagerDrovik::instance().SaveNextAvailableLanguage("en-US");
}

TEST_F(PlayroomTest, ThePlayCaptionKeepsClearOfItsMarkInEveryLanguage) {
    world->AddSystem<engine::RenderSystem>();
    Press(hub->_buttonPlayroom);
    Seconds(1.5);
    PlayroomItemController* card = Card("Fortune");
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(ShownButton(card->_buttonPlay));
    auto* caption = card->_playCaption->GetComponent<engine::Text>();
    engine::GameObject* mark = card->_buttonPlay->gameObject().Find("Icon");
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(mark, nullptr);
    // Button, mark and caption box are measured once, before the loop, which relies on a language
    // change altering only the words.
    const engine::Rect button =
        card->_buttonPlay->gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Rect icon = mark->GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Rect box = caption->rectTransform().ScreenRect();
    // A 200-unit box that is 300 pixels wide gives 1.5, so the 12-unit gap becomes 18 pixels.
    const float unit = box.width / caption->rectTransform().rect().width;  // screen pixels per unit
    constexpr float kGap = 12;                                             // units
    for (const LanguageInfo& language : LanguageLibrary::Get().languages()) {
        SCOPED_TRACE(language.code);
        LocalizationManagerDrovik::instance().SaveNextAvailableLanguage(language.code);
        engine::Text::RelocalizeAll();
        const engine::Text::Layout layout = caption->ComputeLayout();
        // Takes the words as centred in their box. With a box from 100 to 400 and words 120 units
        // wide at 1.5, half is 90 and they span 160 to 340.
        const float centre = box.x + box.width / 2, half = layout.size.x * unit / 2;
        EXPECT_GE(centre - half, icon.xMax() + kGap * unit) << caption->text() << " nears the play mark";
        EXPECT_LE(centre + half, button.xMax() - kGap * unit) << caption->text() << " nears the edge";
        // Keeps a long translation from passing the gap checks just by shrinking its font.
        EXPECT_GE(layout.fontSize, 36) << caption->text();
    }
    LocalizationManagerDrovik::instance().SaveNextAvailableLanguage("en-US");
}
