/*
 * Exercises the Hidden minigame, where a picture hides items, up to three of them are drawn as
 * tasks, and a 60 second clock runs against the player. HiddenRules checks the static text and
 * draw functions. The other tests share HiddenTest: Open loads the scene with a seeded generator,
 * Find presses a task's item, and setting _gameTimer close to 60 brings on the time-out without
 * the wait. A game then ends by a win, a time-out or leaving, and the tests read what it left in
 * Progress. Tests that edit the item weights call Redraw to draw tasks from them.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/localization/language_library.h"
#include "core/localization/localization_manager_drovik.h"
#include "core/progress/progress.h"
#include "core/quit/quit_game.h"
#include "engine/object/game_object.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "menus/interface_controllers_view.h"
#include "minigames/coins_animation.h"
#include "minigames/hidden/hidden_scene.h"
#include "minigames/hidden/hidden_timer.h"
#include "minigames/hidden/hidden_view.h"
#include "services/ads/advert_wrapper.h"
#include "tests/game/support/game_fixture.h"

namespace {

TEST(HiddenRules, ItemKeysClockAndCountdownTexts) {
    struct Key {
        const char* name;
        const char* key;
    };
    // KeyOf drops one leading "Item" with its underscore and cuts the rest at the next underscore.
    // "Item_HatAmigo_bed_2" gives HatAmigo, "ItemItem_Pig_1" loses one "Item" and stops at the
    // second, and a name without the prefix stays whole.
    for (Key k : {Key{"Item_Sock_3", "Sock"}, Key{"Item_HatAmigo_bed_2", "HatAmigo"}, Key{"Item_Jar", "Jar"},
                  Key{"ItemItem_Pig_1", "Item"}, Key{"Spot", "Spot"}}) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(HiddenLogic::KeyOf(k.name), k.key);
    }
    struct Clock {
        int seconds;
        const char* text;
    };
    // Times below zero are held at 00:00, so a clock that runs past its end shows no minus sign.
    for (Clock c : {Clock{600, "10:00"}, Clock{65, "01:05"}, Clock{59, "00:59"}, Clock{9, "00:09"},
                    Clock{0, "00:00"}, Clock{-4, "00:00"}, Clock{-75, "00:00"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(HiddenView::TimerText(c.seconds), c.text);
    }
    struct Count {
        float t;
        const char* text;
    };
    // Here t is the time already passed out of five seconds, and a part of a second left counts as
    // a whole one: at 1.5 there are 3.5 left, shown as 00:04. Past the end, as at 5.3, the text
    // stays at 00:01.
    for (Count c : {Count{0.02f, "00:05"}, Count{1.5f, "00:04"}, Count{3.9f, "00:02"}, Count{4.5f, "00:01"},
                    Count{5.3f, "00:01"}}) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(HiddenFinishWindow::CountdownText(c.t), c.text);
    }
    // Draws take r in [0, total): the end of the last range is never picked, a weight 0 never.
    EXPECT_EQ(HiddenLogic::PickTask({1, 0, 2}, 0), 0);
    // Each weight spans 100 times its value, so {1, 0, 2} makes the ranges [0, 100), nothing, and
    // [100, 300). A roll of 100 thus falls to index 2, and 300 lies outside and gives -1.
    EXPECT_EQ(HiddenLogic::PickTask({1, 0, 2}, 100), 2);
    EXPECT_EQ(HiddenLogic::PickTask({1, 0, 2}, 299.9f), 2);
    EXPECT_EQ(HiddenLogic::PickTask({1, 0, 2}, 300), -1);
    EXPECT_EQ(HiddenLogic::PickTask({0, 0}, 0), -1);
}

// Loads the scene over an empty menu and keeps pointers into it. They are filled by Open and last
// until that scene is unloaded or replaced.
struct HiddenTest : GameFixture {
    HiddenView* view = nullptr;
    HiddenLogic* logic = nullptr;
    HiddenInGameTimer* timer = nullptr;
    engine::GameObject* root = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        world->RegisterScene(kHiddenScene, BuildHiddenScene);
        world->RegisterScene("Menu", [](engine::Scene& s) { s.CreateObject("Hub"); });
        Progress::game().minigamesTimeReseted = true;
    }
    // The provider and the coin counters are static and outlive the world. The provider has to go
    // as well because HeldVideo points to a local variable of the test body, which has ended by
    // now.
    void TearDown() override {
        AdvertWrapper::SetProvider(nullptr);
        CoinsAnimation::countOfCoinsFlying = 0;
        CoinsAnimation::countOfCoinsFlyingTotal = 0;
        GameFixture::TearDown();
    }
    // The generator is seeded before the scene loads, so that the first draw of tasks already
    // follows from the seed.
    void Open(uint64_t seed = 1) {
        world->random().Seed(seed);
        world->LoadScene("Menu");
        Frame();
        world->LoadScene(kHiddenScene, engine::LoadSceneMode::Additive);
        Frame();
        root = world->Find(HiddenView::kRootName);
        ASSERT_NE(root, nullptr);
        view = world->FindObjectOfType<HiddenView>(true);
        ASSERT_NE(view, nullptr);
        logic = view->_hiddenLogic.Get();
        timer = logic->_hiddenTimer.Get();
    }
    // A new game on the same picture, as a new opening starts it.
    void Redraw() { logic->Init(view, view->_itemsContainer.Get()); }
    // A find takes its entry out of _allItemsForTasks and the later ones move down, so calling
    // Find(0) again and again finds the tasks one after another.
    void Find(size_t task) {
        ASSERT_LT(task, logic->_allItemsForTasks.size());
        logic->_allItemsForTasks[task].object->GetComponent<engine::Button>()->Press();
    }
    // The visible items of the picture, with whether each can be tapped.
    std::vector<std::pair<std::string, bool>> Visible() {
        std::vector<std::pair<std::string, bool>> out;
        // activeInHierarchy also takes the parents into account, so an item under a holder that is
        // switched off does not count as visible.
        for (auto& h : logic->_items)
            if (h && h->activeInHierarchy())
                out.push_back({h->name(), h->GetComponent<engine::Button>()->IsInteractable()});
        return out;
    }
    // Stops as soon as the root goes inactive, or after 60 frames for each second allowed, and
    // tells which of the two it was.
    bool RunUntilClosed(double seconds = 30) {
        for (int i = 0; i < seconds * 60 && root->activeSelf(); ++i) Frame();
        return !root->activeSelf();
    }
};

// Every kind's name on a task card, laid out with the game's fonts in every language, keeps a
// margin from the card's sides and stays clear of the card's icon.
TEST_F(HiddenTest, TaskNamesKeepClearOfTheCardsEdgeAndItsIcon) {
    world->AddSystem<engine::RenderSystem>();
    Open();
    ASSERT_FALSE(view->_tasks.empty());
    HiddenTaskContainer* card = view->_tasks.front().Get();
    const char* kinds[] = {"Sock",    "HatAmigo", "KeySilver", "KeyGold", "Magnet", "Turbo",
                           "Rockets", "Revive",   "Fuel",      "Wallet",  "Pig",    "Jar"};
    constexpr float kMargin = 18;  // canvas units
    for (const LanguageInfo& language : LanguageLibrary::Get().languages()) {
        LocalizationManagerDrovik::instance().SaveNextAvailableLanguage(language.code);
        for (const char* kind : kinds) {
            SCOPED_TRACE(language.code + " " + kind);
            card->SetType(kind);
            engine::Text* name = card->nameText.Get();
            ASSERT_NE(name, nullptr);
            auto* cardRect = card->gameObject().GetComponent<engine::RectTransform>();
            const engine::Rect face = cardRect->ScreenRect(), box = name->rectTransform().ScreenRect();
            // The layout size and the margin are in canvas units and the rects in pixels, so both
            // are scaled by this ratio before they are compared.
            const float unit = face.width / cardRect->rect().width;  // screen pixels per canvas unit
            const float half = name->ComputeLayout().size.x * unit / 2, centre = box.x + box.width / 2;
            EXPECT_LE(centre + half, face.xMax() - kMargin * unit) << "the name nears the card's edge";
            EXPECT_GE(centre - half, card->icon->rectTransform().ScreenRect().xMax())
                << "the name runs into the icon";
        }
    }
}

// Draws 60 boards for each suit and checks that the visible items are exactly the three drawn
// kinds. Owning Amigo takes HatAmigo out of the draw, and BoyScout halves the weight of KeySilver.
TEST_F(HiddenTest, TaskDrawsShowOneClickableItemPerTask) {
    struct Case {
        const char* suit;
    };
    for (Case c : {Case{nullptr}, Case{"Amigo"}, Case{"BoyScout"}}) {
        SCOPED_TRACE(c.suit ? c.suit : "no suit");
        Progress::Player().boughtSuits.list.clear();
        if (c.suit) Progress::Player().boughtSuits.list.push_back({c.suit, true});
        Open();
        std::set<std::string> seenTasks;
        for (int round = 0; round < 60; ++round) {
            world->random().Seed(round * 7 + 1);
            Redraw();
            ASSERT_EQ(logic->_typesForTasks.size(), 3u);
            std::set<std::string> kinds;
            for (auto* t : logic->_typesForTasks) {
                kinds.insert(t->typeName);
                seenTasks.insert(t->typeName);
                if (c.suit && std::string(c.suit) == "Amigo") EXPECT_NE(t->typeName, "HatAmigo");
            }
            EXPECT_EQ(kinds.size(), 3u);  // no kind twice
            auto visible = Visible();
            ASSERT_EQ(visible.size(), 3u);
            std::set<std::string> visibleKinds;
            for (auto& [name, clickable] : visible) {
                EXPECT_TRUE(clickable);
                visibleKinds.insert(HiddenLogic::KeyOf(name));
                if (c.suit && std::string(c.suit) == "Amigo") EXPECT_EQ(name.find("Hat"), std::string::npos);
            }
            EXPECT_EQ(visibleKinds, kinds);
        }
        EXPECT_GE(seenTasks.size(), 8u);
        // Read after the 60 redraws on purpose: a weight changed in the config itself would have
        // shrunk with each new game, while one worked out afresh still matches the plain rule
        // below.
        auto weights = logic->TaskWeights();
        const auto& kinds = logic->_hiddenConfig->itemTypes;
        for (size_t i = 0; i < kinds.size(); ++i) {
            float w = kinds[i].chanceOfBecomingTask;
            if (c.suit && std::string(c.suit) == "Amigo" && kinds[i].typeName == "HatAmigo") w = 0;
            if (c.suit && std::string(c.suit) == "BoyScout" && kinds[i].typeName == "KeySilver") w /= 2;
            EXPECT_FLOAT_EQ(weights[i], w) << kinds[i].typeName;  // the same every game, never halved twice
        }
        world->UnloadScene(kHiddenScene);
        Frame();
    }
}

TEST_F(HiddenTest, WeightZeroKindsAndFewKindsStillWin) {
    Open();
    auto& kinds = logic->_hiddenConfig->itemTypes;
    // Two kinds keep a weight above 0, so the draw has to end with two tasks instead of looking
    // for a third.
    for (auto& k : kinds) k.chanceOfBecomingTask = k.typeName == "Sock" || k.typeName == "Jar" ? 1 : 0;
    Redraw();
    ASSERT_EQ(logic->_typesForTasks.size(), 2u);  // only two kinds can be drawn
    Find(0);
    Find(0);
    EXPECT_TRUE(logic->_gameIsFinished);  // the two drawn tasks are the whole game
    EXPECT_TRUE(RunUntilClosed());
}

TEST_F(HiddenTest, MissCostsTimeUnlessTheLeaveWindowIsOpen) {
    Open();
    Frames(60);
    float before = timer->_gameTimer;
    view->_fakeInputButton->Press();
    // _gameTimer counts the time used, so a miss adds 5 seconds to it and brings the end closer.
    EXPECT_NEAR(timer->_gameTimer - before, 5, 1e-3);
    EXPECT_TRUE(timer->color);
    EXPECT_EQ(view->_timerText->color, (engine::Color{1, 0.25f, 0.2f, 1}));
    Seconds(1.1);
    EXPECT_FALSE(timer->color);
    view->_closeButton->Press();
    ASSERT_TRUE(view->LeaveGameWindowIsOpened());
    before = timer->_gameTimer;
    // Calls the handler directly instead of pressing the button, so that the logic itself has to
    // refuse the miss while the leave window is open. The find after it must be refused too.
    logic->OnBtnFakeClick();
    Find(0);
    EXPECT_FLOAT_EQ(timer->_gameTimer, before);
    EXPECT_EQ(logic->_tasksCompleted, 0);
    view->_buttonDeclineLeave->Press();
    EXPECT_TRUE(logic->gameIsActive);
    Frame();
    EXPECT_GT(timer->_gameTimer, before);
}

TEST_F(HiddenTest, AlarmBelowFifteenSeconds) {
    Open();
    struct Case {
        float elapsed;
        bool alarm;
    };
    // The order of the rows matters, as the alarm remembers its state. With 15.5 seconds left it
    // is still off on the way down, 14.5 switches it on, and back at 15.5 it stays on. It goes off
    // again by 20.5.
    for (Case c : {Case{60 - 16.5f, false}, Case{60 - 15.5f, false}, Case{60 - 14.5f, true},
                   Case{60 - 15.5f, true}, Case{60 - 20.5f, false}}) {
        SCOPED_TRACE(c.elapsed);
        timer->_gameTimer = c.elapsed;
        timer->Step(0.01f);
        EXPECT_EQ(timer->timerIsShaking(), c.alarm);
    }
}

// No video here: taking the offer closes the game as a time-out a frame later; close and back work.
TEST_F(HiddenTest, TimeOutOfferWithoutVideoClosesAsATimeOut) {
    Open();
    Find(0);
    Seconds(1);
    // Ten frames at 60 a second add about 0.17, which takes the clock from 59.9 past its limit of
    // 60.
    timer->_gameTimer = 59.9f;
    Frames(10);
    auto* offer = view->_hiddenFinishWindow.Get();
    ASSERT_TRUE(offer->gameObject().activeSelf());
    EXPECT_FALSE(logic->gameIsActive);
    offer->_buyTimeButton->Press();
    EXPECT_TRUE(logic->gameIsVideo);
    Frames(3);
    EXPECT_FALSE(logic->gameIsVideo);
    EXPECT_TRUE(logic->closing);
    EXPECT_FALSE(Progress::game().lastHiddenPlayedDate.empty());
    EXPECT_TRUE(RunUntilClosed());
    EXPECT_FALSE(InterfaceControllersView::MinigameIsOpened);
}

// Stands in for a video that plays until the test says otherwise: the callback is stored in the
// caller's variable and run from there. That variable must outlive any video shown.
struct HeldVideo : DesktopAdvertProvider {
    std::function<void(bool)>* held;
    explicit HeldVideo(std::function<void(bool)>* slot) : held(slot) {}
    bool IsRewardedVideoAvailable(const std::string&) override { return true; }
    void ShowRewardedVideo(const std::string&, std::function<void(bool)> done) override {
        *held = std::move(done);
    }
};

TEST_F(HiddenTest, ExtraTimeIsGivenOnce) {
    std::function<void(bool)> answer;
    AdvertWrapper::SetProvider(std::make_unique<HeldVideo>(&answer));
    Open();
    timer->_gameTimer = 59.9f;
    Frames(10);
    view->_hiddenFinishWindow->_buyTimeButton->Press();
    ASSERT_TRUE(answer);
    Frames(30);  // the clock stands still while the video plays
    // The clock stops a little past 60, near 59.9 + 10 / 60 = 60.07. Had it run on for the 30
    // frames of the video, it would read about 60.57 and miss the tolerance of 0.2.
    EXPECT_NEAR(timer->_gameTimer, 60, 0.2);
    answer(true);
    EXPECT_TRUE(logic->gameIsActive);
    EXPECT_FALSE(logic->_gameIsFinished);
    // The limit stays at 60 and the clock is set back, so 20 seconds left means about 40 used.
    // That is why 59.9 brings on the second time-out below.
    EXPECT_NEAR(timer->SecondsLeft(), 20, 1);
    timer->_gameTimer = 59.9f;
    Frames(10);
    EXPECT_FALSE(view->_hiddenFinishWindow->gameObject().activeSelf());  // no second offer
    EXPECT_TRUE(logic->closing);
    EXPECT_TRUE(RunUntilClosed());
}

TEST_F(HiddenTest, OfferClosesItselfAfterItsCountdown) {
    Open();
    timer->_gameTimer = 59.9f;
    Frames(10);
    ASSERT_TRUE(view->_hiddenFinishWindow->gameObject().activeSelf());
    // The offer counts down from five seconds; the rest leaves time for it to close.
    Seconds(5.7);
    EXPECT_FALSE(view->_hiddenFinishWindow->gameObject().activeSelf());
    EXPECT_TRUE(logic->closing);
}

// Leaving after two finds pays their boosters, keys and suit (not their coins or fuel) and stamps
// the cooldown.
TEST_F(HiddenTest, LeavingAfterTwoFindsPaysTheirItems) {
    // The suit is listed but not owned. An owned Amigo would take HatAmigo out of the draw, and
    // finding the hat is what has to set the suit to owned.
    Progress::Player().boughtSuits.list = {{"Amigo", false}};
    Open();
    auto& kinds = logic->_hiddenConfig->itemTypes;
    for (auto& k : kinds)
        k.chanceOfBecomingTask =
            k.typeName == "HatAmigo" || k.typeName == "KeyGold" || k.typeName == "Pig" ? 1 : 0;
    Redraw();
    ASSERT_EQ(logic->_typesForTasks.size(), 3u);
    int coins = Progress::game().currency;
    // The index moves on only past Pig, because a find removes its entry and the next one slides
    // into the same place. Leaving Pig unfound keeps the game from being won.
    for (size_t i = 0; i < logic->_allItemsForTasks.size();) {
        if (logic->_allItemsForTasks[i].type->typeName == "Pig") {
            ++i;
            continue;
        }
        Find(i);
    }
    EXPECT_EQ(logic->_tasksCompleted, 2);
    QuitGame::OnQuitAction.Raise();
    ASSERT_TRUE(view->LeaveGameWindowIsOpened());
    QuitGame::OnQuitAction.Raise();  // the back key again: leave
    EXPECT_TRUE(RunUntilClosed());
    EXPECT_TRUE(Progress::Player().boughtSuits.Get("Amigo"));
    EXPECT_EQ(Progress::game().goldenKeys, 1);
    EXPECT_EQ(Progress::game().currency, coins);
    EXPECT_FALSE(Progress::game().lastHiddenPlayedDate.empty());
    EXPECT_FLOAT_EQ(Progress::achievements().Explorer.currentCount, 2);
}

TEST_F(HiddenTest, WinPaysEveryFoundItem) {
    Open();
    auto& kinds = logic->_hiddenConfig->itemTypes;
    for (auto& k : kinds)
        k.chanceOfBecomingTask =
            k.typeName == "Wallet" || k.typeName == "Magnet" || k.typeName == "Sock" ? 1 : 0;
    // Magnet then has to pay on both counts, one booster and 30 coins; the total below is 100 + 30
    // + 20 = 150 for the three finds.
    for (auto& k : kinds)
        if (k.typeName == "Magnet") k.currency = 30;  // a booster that pays coins too
    Redraw();
    int coins = Progress::game().currency, magnets = Progress::game().boostMagnet;
    float socks = Progress::achievements().MasterOfTheSocks.currentCount;
    Find(0);
    Find(0);
    Find(0);
    EXPECT_TRUE(RunUntilClosed());
    EXPECT_EQ(Progress::game().currency - coins, 100 + 30 + 20);
    EXPECT_EQ(Progress::game().boostMagnet - magnets, 1);
    EXPECT_FLOAT_EQ(Progress::achievements().MasterOfTheSocks.currentCount - socks, 1);
    EXPECT_FALSE(Progress::game().lastHiddenPlayedDate.empty());
}

// The payout runs card by card on a win and on a time-out; a found card shown on the task bar keeps
// its icon the whole time, with its check mark beside it.
TEST_F(HiddenTest, FoundCardsKeepTheirIconsWhileTheRewardsArePaid) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "time-out");
        Open();
        Find(0);
        if (win) {
            while (!logic->_allItemsForTasks.empty()) Find(0);
        } else {
            // The time-out way ends with one found card: the clock runs out, the offer comes up,
            // and its exit button turns it down.
            timer->_gameTimer = 59.9f;
            Frames(10);
            view->_hiddenFinishWindow->_exitGameButton->Press();
        }
        int shownFound = 0, iconless = 0;
        for (int i = 0; i < 60 * 30 && root->activeSelf(); ++i) {
            Frame();
            for (auto& handle : view->_tasks) {
                HiddenTaskContainer* slot = handle.Get();
                if (!slot || !slot->gameObject().activeInHierarchy() || !slot->found()) continue;
                ++shownFound;
                if (!slot->icon->gameObject().activeInHierarchy()) ++iconless;
            }
        }
        EXPECT_FALSE(root->activeSelf());
        // Without this, a run in which no found card was ever on the bar would pass with a count
        // of 0 missing icons.
        EXPECT_GT(shownFound, 0);
        EXPECT_EQ(iconless, 0);
    }
}

TEST_F(HiddenTest, TimeOutMarksTheItemsNotFound) {
    Open();
    Find(0);
    // The name is copied before the time-out, so the check does not depend on what the closing
    // game does with its task list.
    std::string missed = logic->_allItemsForTasks[0].type->typeName;
    timer->_gameTimer = 59.9f;
    Frames(10);
    view->_hiddenFinishWindow->_exitGameButton->Press();
    bool marked = false;
    for (int i = 0; i < 60 * 6 && !marked; ++i) {
        Frame();
        for (auto& m : view->_itemsNotFound)
            marked |= m->gameObject().activeSelf() && m->currentType == missed;
    }
    EXPECT_TRUE(marked);
    EXPECT_TRUE(RunUntilClosed());
    // The next opening is a new game: the last game's markers are gone.
    root->SetActive(true);
    Frame();
    for (auto& m : view->_itemsNotFound) EXPECT_FALSE(m->gameObject().activeSelf()) << m->currentType;
}

}  // namespace

// Any spot can be drawn as a task, so each must take a tap on its item: nothing over the picture
// (close button, clock, task slots) may cover one, whichever item is left visible.
TEST_F(HiddenTest, EveryHidingSpotTakesATapOnItsItem) {
    // Raycast needs the UI system, here with a 1280x720 screen.
    auto& ui = world->AddSystem<engine::UiSystem>(1280, 720);
    Open();
    Seconds(2);  // the bars have slid in
    for (auto& item : logic->_items) {
        // One game shows just its drawn items, so the others are switched on here together with
        // their holders, since an item under an inactive parent could not be hit.
        item->SetActive(true);
        if (engine::GameObject* holder = item->parent()) holder->SetActive(true);
    }
    // The layout is run again after the items were switched on, so that the rects and the raycast
    // below see them in place.
    ui.Layout();
    // Guards against a picture with few or no items, for which the loop below would prove little.
    ASSERT_GE(logic->_items.size(), 20u);
    for (auto& item : logic->_items) {
        SCOPED_TRACE(item->name());
        engine::Vec2 centre = item->GetComponent<engine::RectTransform>()->ScreenRect().Center();
        // The topmost object at the item's centre has to be the item itself. With the whole
        // picture switched on, another item lying over that point would fail this as well.
        engine::GameObject* hit = ui.Raycast(centre);
        EXPECT_EQ(hit, item.Get()) << "covered by " << (hit ? hit->name() : std::string("nothing"));
    }
}
