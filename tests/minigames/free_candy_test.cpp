#include <gtest/gtest.h>

#include "core/progress/progress.h"
#include "engine/ui/text.h"
#include "minigames/free_candy/free_candy_model.h"
#include "minigames/free_candy/free_candy_view.h"
#include "services/ads/advert_wrapper.h"
#include "tests/game/support/game_fixture.h"

namespace {

struct FreeCandyTest : GameFixture {
    FreeCandyView* view = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Text* countdown = nullptr;
    int granted = 0;

    void SetUp() override {
        GameFixture::SetUp();
        auto& object = world->CreateObject("FreeCandy");
        view = &object.AddComponent<FreeCandyView>();
        panel = &world->CreateObject("MainPanel");
        view->_mainPanel = panel;
        auto& greyed = world->CreateObject("Greyed");
        countdown = &greyed.AddComponent<engine::Text>();
        view->_videoBtnDisabled = &greyed;
        view->_countdownText = countdown;
    }
};

// On this platform no video is ever shown: the request is answered, and nothing is granted.
TEST_F(FreeCandyTest, NoVideoGrantsNothing) {
    FreeCandyModel model(view, [&] { ++granted; });
    model.OnVideoClick();
    model.OnVideoClick();  // a second tap inside 0.2 s is ignored
    Frames(5);
    EXPECT_EQ(AdvertWrapper::instance().requestsMade(), 1);
    EXPECT_EQ(AdvertWrapper::instance().requestsAnswered(), 1);
    EXPECT_EQ(Progress::game().candy, 0);
    EXPECT_TRUE(Progress::game().lastVideoWatchedTime.empty());
    EXPECT_EQ(granted, 0);
    Seconds(0.5);
    model.OnVideoClick();  // later taps ask again
    Frames(3);
    EXPECT_EQ(AdvertWrapper::instance().requestsMade(), 2);
    EXPECT_EQ(Progress::game().candy, 0);
}

TEST_F(FreeCandyTest, WatchedVideoGivesOneCandyAndStartsTheWait) {
    SetLocalTime(2026, 6, 15, 10, 0, 0);
    FreeCandyModel model(view, [&] { ++granted; });
    EXPECT_TRUE(view->CheckAvailable());
    model.OnVideoResult(false);
    EXPECT_EQ(Progress::game().candy, 0);
    model.OnVideoResult(true);
    EXPECT_EQ(Progress::game().candy, 1);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(Progress::game().lastVideoWatchedTime, "15.06 10:00:00");
    EXPECT_FALSE(view->CheckAvailable());
    Advance(1);
    Frame();
    EXPECT_TRUE(countdown->gameObject().activeSelf());
    EXPECT_EQ(countdown->text(), "02:59");
    Advance(179);
    EXPECT_TRUE(view->CheckAvailable());
    Frame();
    EXPECT_FALSE(countdown->gameObject().activeSelf());
}

TEST_F(FreeCandyTest, DatesWithoutAYear) {
    struct Case {
        const char* stored;
        bool available;
    };
    SetLocalTime(2027, 1, 1, 0, 1, 0);
    const Case cases[] = {
        {"31.12 23:50:00", true},   // last year, eleven minutes ago, not a year ahead
        {"31.12 23:59:00", false},  // two minutes ago, over the new year
        {"01.01 00:00:30", false},  // half a minute ago
        {"not a date", true},       // unreadable: never watched
        {"31.02 10:00:00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Progress::game().lastVideoWatchedTime = c.stored;
        EXPECT_EQ(view->CheckAvailable(), c.available);
    }
    EXPECT_EQ(FreeCandyView::Countdown(179.6), "02:59");
    EXPECT_EQ(FreeCandyView::Countdown(-4), "00:00");
}

}  // namespace

namespace {

// A provider with a video to show: it keeps the answer for the test to give later.
struct HeldVideoProvider : DesktopAdvertProvider {
    std::function<void(bool)>* held;
    explicit HeldVideoProvider(std::function<void(bool)>* slot) : held(slot) {}
    bool IsRewardedVideoAvailable(const std::string&) override { return true; }
    void ShowRewardedVideo(const std::string&, std::function<void(bool)> onFinished) override {
        *held = std::move(onFinished);
    }
};

// The video's answer arrives after the wheel's scene (and the panel with it) was unloaded: it
// grants nothing to a panel that is gone and touches none of it.
TEST_F(FreeCandyTest, AnswerAfterThePanelIsGoneGrantsNothing) {
    std::function<void(bool)> answer;
    AdvertWrapper::SetProvider(std::make_unique<HeldVideoProvider>(&answer));
    auto model = std::make_unique<FreeCandyModel>(view, [&] { ++granted; });
    model->OnVideoClick();
    ASSERT_TRUE(answer);
    model.reset();
    engine::Component::Destroy(&view->gameObject());
    Frame();
    answer(true);
    Frames(2);
    EXPECT_EQ(Progress::game().candy, 0);
    EXPECT_TRUE(Progress::game().lastVideoWatchedTime.empty());
    EXPECT_EQ(granted, 0);

    // With the panel alive the same answer grants the candy.
    auto& object = world->CreateObject("FreeCandy2");
    auto& alive = object.AddComponent<FreeCandyView>();
    FreeCandyModel kept(&alive, [&] { ++granted; });
    Seconds(0.5);
    kept.OnVideoClick();
    answer(true);
    EXPECT_EQ(Progress::game().candy, 1);
    EXPECT_EQ(granted, 1);
    AdvertWrapper::SetProvider(nullptr);
}

// The panel dies while its model lives on: the answer still pays, the view is not touched.
TEST_F(FreeCandyTest, AnswerAfterOnlyTheViewIsGone) {
    std::function<void(bool)> answer;
    AdvertWrapper::SetProvider(std::make_unique<HeldVideoProvider>(&answer));
    FreeCandyModel model(view, nullptr);
    model.OnVideoClick();
    engine::Component::Destroy(&view->gameObject());
    Frame();
    answer(true);
    model.OnCloseClick();
    EXPECT_EQ(Progress::game().candy, 1);
    AdvertWrapper::SetProvider(nullptr);
}

}  // namespace
