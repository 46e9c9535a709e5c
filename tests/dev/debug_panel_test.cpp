#include "services/dev/debug/debug_panel.h"

#include <gtest/gtest.h>

#include <sstream>

#include "services/dev/cheats/cheat_menu.h"
#include "services/dev/debug/dialog_queue.h"
#include "services/dev/debug/fps_meter.h"
#include "services/dev/dev_tools.h"
#include "services/dev/test_scenes/test_menu_scenes.h"
#include "tests/dev/support/dev_fixture.h"

using dev::DebugPanel;

namespace {

// A swipe of several fingers in the script's pixels (top-left origin, y down): each finger goes
// down at y 120 and moves by its own distance over half a second; `lift` raises that finger
// (1-based) half way through.
std::string Swipe(const std::vector<float>& distances, bool down = true, int lift = 0) {
    std::ostringstream s;
    float startY = down ? 120.0f : 600.0f;
    for (size_t i = 0; i < distances.size(); ++i)
        s << "0.1 down " << i + 1 << " " << 300 + 200 * i << " " << startY << "\n";
    for (int step = 1; step <= 10; ++step)
        for (size_t i = 0; i < distances.size(); ++i) {
            if (lift == static_cast<int>(i) + 1 && step > 5) continue;
            float y = startY + (down ? 1 : -1) * distances[i] * static_cast<float>(step) / 10;
            s << 0.1 + 0.05 * step << " move " << i + 1 << " " << 300 + 200 * i << " " << y << "\n";
        }
    if (lift) s << "0.38 up " << lift << " 300 300\n";
    for (size_t i = 0; i < distances.size(); ++i) s << "1.0 up " << i + 1 << " 300 300\n";
    return s.str();
}

struct DebugPanelTest : DevFixture {
    DebugPanel* panel = nullptr;
    void SetUp() override {
        DevFixture::SetUp();
        dev::InstallDevTools(*world);
        panel = DebugPanel::Find(*world);
        ASSERT_NE(panel, nullptr) << "development mode makes the panel at start-up";
    }
    // The centre of a bar button in the script's pixels.
    static std::string ButtonAt(DebugPanel::BarButton b) {
        auto r = DebugPanel::Layout(1280, 720).buttons[static_cast<int>(b)];
        return std::to_string(r.x + r.width / 2) + " " + std::to_string(r.y + r.height / 2);
    }
};

struct DebugPanelWithoutDevMode : PlayerFixture {};

}  // namespace

TEST_F(DebugPanelTest, AThreeFingerSwipeDownShowsTheBarAndOnlyThen) {
    // 720 px high: a finger must travel at least 216 px.
    struct Case {
        const char* what;
        std::vector<float> distances;
        int lift;
        bool shows;
    } cases[] = {
        {"three fingers down a third of the screen", {260, 260, 260}, 0, true},
        {"four fingers count as well", {240, 250, 260, 270}, 0, true},
        {"two fingers", {300, 300}, 0, false},
        {"one of three moves only a quarter", {260, 180, 260}, 0, false},
        {"one of three is lifted half way", {260, 260, 260}, 2, false},
        {"just short of the distance", {260, 210, 260}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel->Hide();
        RunScript(Swipe(c.distances, true, c.lift), 1.2);
        EXPECT_EQ(panel->isDebug(), c.shows);
        EXPECT_EQ(panel->swipe().tracked(), 0u) << "every lifted finger forgets its start";
    }
}

TEST_F(DebugPanelTest, ASwipeUpHidesTheBarAndF12TogglesIt) {
    RunScript(Swipe({260, 260, 260}), 1.2);
    ASSERT_TRUE(panel->isDebug());
    RunScript(Swipe({260, 260, 260}, /*down=*/false), 1.2);
    EXPECT_FALSE(panel->isDebug());
    RunScript("0.1 key F12\n", 0.3);
    EXPECT_TRUE(panel->isDebug());
    RunScript("0.1 key F12\n", 0.3);
    EXPECT_FALSE(panel->isDebug());
}

TEST_F(DebugPanelTest, TapsOnTheBarPressItsButtonsAndCustomRunsTheGamesAction) {
    int custom = 0;
    panel->customAction = [&] { ++custom; };
    RunScript("0.1 tap " + ButtonAt(DebugPanel::BarButton::Fps) + "\n", 0.3);
    EXPECT_FALSE(panel->fpsShown()) << "a hidden bar has no buttons";
    RunScript("0.1 key F12\n0.3 tap " + ButtonAt(DebugPanel::BarButton::Fps) + "\n0.5 tap " +
                  ButtonAt(DebugPanel::BarButton::Console) + "\n0.7 tap " +
                  ButtonAt(DebugPanel::BarButton::Custom) + "\n",
              1.0);
    EXPECT_TRUE(panel->fpsShown());
    EXPECT_TRUE(panel->consoleShown());
    EXPECT_EQ(custom, 1);
    RunScript("0.1 tap " + ButtonAt(DebugPanel::BarButton::Console) + "\n0.3 tap 100 600\n", 0.5);
    EXPECT_FALSE(panel->consoleShown());
    EXPECT_EQ(custom, 1) << "a tap beside the bar presses nothing";
}

TEST_F(DebugPanelTest, BarLayoutFollowsTheScreenSize) {
    for (auto [w, h] : {std::pair{1280.0f, 720.0f}, std::pair{1920.0f, 1080.0f}, std::pair{800.0f, 600.0f}}) {
        auto l = DebugPanel::Layout(w, h);
        EXPECT_FLOAT_EQ(l.box.x, w / 4);
        EXPECT_FLOAT_EQ(l.box.width, w / 2);
        EXPECT_FLOAT_EQ(l.box.height, 0.075f * h);
        EXPECT_FLOAT_EQ(l.fontSize, static_cast<float>(static_cast<int>(0.05f * w / 2)));
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(l.buttons[i].width, 0.325f * w / 2);
            EXPECT_FLOAT_EQ(l.buttons[i].height, 0.8f * 0.075f * h);
            EXPECT_GE(l.buttons[i].x, l.box.x);
            EXPECT_LE(l.buttons[i].xMax(), l.box.xMax() + 0.01f);
            if (i > 0) { EXPECT_GT(l.buttons[i].x, l.buttons[i - 1].xMax()) << "buttons don't overlap"; }
        }
    }
}

TEST_F(DebugPanelTest, TheConsoleGathersFromTheFirstShowInABoundedRing) {
    engine::Log::Info("before the panel was shown");
    panel->Show();
    engine::Log::Warning("careful");
    engine::Log::Error("broken");
    auto all = panel->logs().All();
    ASSERT_EQ(all.size(), 2u) << "messages before the first show are not gathered";
    EXPECT_EQ(all[0].type, dev::LogType::Warning);
    EXPECT_EQ(all[1].type, dev::LogType::Error);
    EXPECT_EQ(panel->logs().OfType(dev::LogType::Error).size(), 1u);
    EXPECT_EQ(panel->console().text(), "\nWarning: careful\nError: broken");

    const size_t capacity = panel->logs().capacity();
    for (size_t i = 0; i < capacity + 25; ++i) engine::Log::Info("line " + std::to_string(i));
    EXPECT_EQ(panel->logs().size(), capacity) << "a long session never grows the ring";
    all = panel->logs().All();
    EXPECT_EQ(all.front().message, "line 25") << "the oldest fell out first";
    EXPECT_EQ(all.back().message, "line " + std::to_string(capacity + 24));
    EXPECT_EQ(panel->logs().dropped(), 27u);

    panel->Hide();
    engine::Log::Info("still gathered while the bar is hidden");
    EXPECT_EQ(panel->logs().All().back().message, "still gathered while the bar is hidden");
}

TEST(ConsoleText, StartsOverWithTheMessageThatPassesTenThousandCharacters) {
    dev::ConsoleText console;
    std::string hundred(100, 'x');
    for (int i = 0; i < 100; ++i) console.Add(dev::LogType::Log, hundred);  // exactly 10000
    EXPECT_EQ(console.gathered(), 10000u);
    EXPECT_EQ(console.text().size(), 100u * (1 + 5 + 100));
    console.Add(dev::LogType::Error, "next");
    EXPECT_EQ(console.text(), "\nError: next") << "the text restarts with the next message";
    EXPECT_EQ(console.gathered(), 0u);
    console.Add(dev::LogType::Log, "more");
    EXPECT_EQ(console.text(), "\nError: next\nLog: more");
}

TEST(LogRing, KeepsTheNewestInOrderAtAnyCapacity) {
    for (size_t capacity : {1u, 3u, 7u}) {
        dev::LogRing ring(capacity);
        for (int i = 0; i < 10; ++i) ring.Add({std::to_string(i), {}, dev::LogType::Log});
        auto all = ring.All();
        ASSERT_EQ(all.size(), capacity);
        for (size_t k = 0; k < capacity; ++k) EXPECT_EQ(all[k].message, std::to_string(10 - capacity + k));
    }
}

TEST(FpsMeter, SamplesEveryHalfSecondWithTheRateColours) {
    struct Case {
        float fps;
        const char* rate;
        engine::Color color;
    } cases[] = {
        {60, "60.0", {0, 1, 0, 1}},
        {50, "50.0", {0, 1, 0, 1}},
        {40, "40.0", {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}},
        {30, "30.0", {1, 0, 0, 1}},
        {20, "20.0", {1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fps);
        dev::FpsMeter meter;
        int frames = static_cast<int>(c.fps);  // one second
        for (int i = 0; i < frames; ++i) meter.Frame(1.0f / c.fps, 1);
        EXPECT_EQ(meter.rate(), c.rate);
        EXPECT_NEAR(std::stoi(meter.average()), c.fps, 1) << "the mean of the whole rates";
        EXPECT_EQ(meter.color(), c.color);
    }
    dev::FpsMeter paused;
    for (int i = 0; i < 120; ++i) paused.Frame(1.0f / 60, 0);
    EXPECT_EQ(paused.rate(), "") << "game time stands still while the game is paused";
}

TEST(DialogQueue, ADialogShownOverAnotherWaitsAndComesUpWhenItIsHidden) {
    dev::DialogQueue q;
    std::vector<std::pair<int, bool>> forced;
    q.onForce = [&](int id, bool on) { forced.emplace_back(id, on); };
    int a = q.Create(), b = q.Create(), c = q.Create();
    q.Show(a, true);
    q.Show(b, true);
    q.Show(c, true);
    q.Show(a, true);  // showing the open one or a waiting one again changes nothing
    q.Show(b, true);
    EXPECT_EQ(q.active(), a);
    EXPECT_EQ(q.queued(), (std::vector<int>{b, c}));
    q.Show(c, false);  // a queued one leaves the queue only
    EXPECT_EQ(q.active(), a);
    q.Show(a, false);
    EXPECT_EQ(q.active(), b) << "the first waiting dialog comes up";
    q.Show(b, false);
    EXPECT_EQ(q.active(), -1);
    EXPECT_FALSE(q.shadeOn());
    EXPECT_EQ(forced, (std::vector<std::pair<int, bool>>{{a, true}, {a, false}, {b, true}, {b, false}}));
    EXPECT_FALSE(q.Destroy(99));
    EXPECT_TRUE(q.Destroy(a));
    EXPECT_FALSE(q.Has(a));
}

TEST_F(DebugPanelWithoutDevMode, DevelopmentKeysPanelsAndScenesAreOutOfReach) {
    dev::InstallDevTools(*world);
    EXPECT_EQ(DebugPanel::Find(*world), nullptr) << "no panel at start-up";
    EXPECT_EQ(DebugPanel::Instance(*world), nullptr);
    EXPECT_FALSE(dev::OpenDebugPanel(*world)) << "the settings' hidden spot opens nothing";
    EXPECT_EQ(dev::CheatMenu::CreateCheats(*world), nullptr);
    EXPECT_FALSE(world->HasScene(dev::kTestMenuScene));
    EXPECT_FALSE(world->HasScene(dev::kCustomTripScene));

    // Even a panel put there by hand ignores F12 and the swipe.
    auto& forced = world->PersistentComponent<DebugPanel>(DebugPanel::kObjectName);
    RunScript("0.1 key F12\n" + Swipe({260, 260, 260}), 1.4);
    EXPECT_FALSE(forced.isDebug());
    forced.Show();
    EXPECT_FALSE(forced.isDebug());
}
