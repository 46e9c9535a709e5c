#include <gtest/gtest.h>

#include <map>

#include "core/utilities/animation_on_pause.h"
#include "core/utilities/layer_setter.h"
#include "core/utilities/rotate.h"
#include "core/utilities/utilities.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"

namespace {

using engine::Routine;

class Host : public engine::Component {};

// A stand-in for the UI animation player: each Play runs for `clipFrames` frames.
class FakeAnimation : public UiAnimation {
public:
    int clipFrames = 3;
    int plays = 0;
    std::vector<std::pair<std::string, bool>> calls;
    void Play(const std::string& clip, bool forward) override {
        ++plays;
        calls.emplace_back(clip, forward);
        left_ = clipFrames;
    }
    bool IsPlaying() const override { return left_ > 0; }
    void Update() override {
        if (left_ > 0) --left_;
    }

private:
    int left_ = 0;
};

struct UtilitiesTest : ::testing::Test {
    engine::World world;
    void SetUp() override {
        world.RegisterScene("A", [](engine::Scene&) {});
        world.RegisterScene("B", [](engine::Scene&) {});
        world.LoadScene("A");
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0 / 60.0);
    }
};

TEST(UtilitiesLevels, LevelNumberAcrossPacks) {
    EXPECT_EQ(Utilities::LevelNumberGlobal(3, 2), 12);
    EXPECT_EQ(Utilities::LevelNumberGlobal(1, 1), 1);
    EXPECT_EQ(Utilities::LevelNumberGlobal(9, 4), 36);
}

TEST_F(UtilitiesTest, RealTimeWaitsRunWhileTimeIsStopped) {
    struct Case {
        float seconds;
        int frames;  // frames until it ends; 0: within the call
    };
    const Case cases[] = {{1.0f, 60}, {0.5f, 30}, {0.0f, 0}, {-2.0f, 0}};
    auto& host = world.CreateObject("host").AddComponent<Host>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        engine::Time::SetTimeScale(0);
        bool done = false;
        host.StartRoutine([](float s, bool& d) -> Routine {
            co_await Utilities::WaitForRealSeconds(s);
            d = true;
        }(c.seconds, done));
        if (c.frames == 0) {
            EXPECT_TRUE(done);
            continue;
        }
        Frames(c.frames - 1);
        EXPECT_FALSE(done);
        Frames(1);
        EXPECT_TRUE(done);
    }
}

TEST_F(UtilitiesTest, AWaitGoesOnAcrossASceneChangeThatRemakesUtilities) {
    Utilities* first = &Utilities::instance();
    EXPECT_EQ(first->gameObject().name(), "_utilities");
    EXPECT_EQ(&Utilities::instance(), first);

    auto& keeper = world.CreateObject("keeper");
    world.DontDestroyOnLoad(keeper);
    auto& host = keeper.AddComponent<Host>();
    bool done = false;
    host.StartRoutine([](bool& d) -> Routine {
        co_await Utilities::WaitForRealSeconds(1.0f);
        d = true;
    }(done));

    world.LoadScene("B");
    Frames(2);
    EXPECT_EQ(Utilities::instanceOrNull(), nullptr) << "_utilities went with its scene";
    Utilities& second = Utilities::instance();
    EXPECT_EQ(second.gameObject().name(), "_utilities");
    Frames(60);
    EXPECT_TRUE(done);
}

TEST_F(UtilitiesTest, RunAfterTimeCountsGameTime) {
    int runs = 0;
    Utilities::instance().RunAfterTime(0.5f, [&] { ++runs; });
    engine::Time::SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(runs, 0);
    engine::Time::SetTimeScale(1);
    Frames(31);
    EXPECT_EQ(runs, 1);
    Frames(60);
    EXPECT_EQ(runs, 1);
}

TEST_F(UtilitiesTest, RunActorPlaysEveryAnimationThatIsThere) {
    auto& a = world.CreateObject("a").AddComponent<FakeAnimation>();
    auto& b = world.CreateObject("b").AddComponent<FakeAnimation>();
    Utilities::RunActor(&a, true);
    Utilities::RunActor({&a, nullptr, &b}, false);
    Utilities::RunActor(static_cast<UiAnimation*>(nullptr), true);
    ASSERT_EQ(a.calls.size(), 2u);
    EXPECT_TRUE(a.calls[0].second);
    EXPECT_FALSE(a.calls[1].second);
    ASSERT_EQ(b.calls.size(), 1u);
    EXPECT_FALSE(b.calls[0].second);
}

TEST_F(UtilitiesTest, RotateTurnsByItsSpeedEveryFrame) {
    auto& spinner = world.CreateObject("spinner");
    auto& rotate = spinner.AddComponent<Rotate>();
    EXPECT_FLOAT_EQ(rotate.speed, 1.01f);
    rotate.speed = 2;
    Frames(10);
    EXPECT_NEAR(spinner.transform().localRotation(), 20.0f, 1e-3);
    engine::Time::SetTimeScale(0.5f);  // per frame, not per second
    Frames(5);
    EXPECT_NEAR(spinner.transform().localRotation(), 30.0f, 1e-3);
}

TEST_F(UtilitiesTest, AnimationOnPauseLoopsWhileItsObjectIsActive) {
    engine::Time::SetTimeScale(0);
    auto& screen = world.CreateObject("pause screen");
    auto& player = screen.AddComponent<FakeAnimation>();
    auto& looper = screen.AddComponent<AnimationOnPause>();
    looper.animation = &player;
    looper.clipName = "pulse";
    Frames(2);
    EXPECT_EQ(player.plays, 0);
    Frames(1);
    EXPECT_EQ(player.plays, 1);
    EXPECT_EQ(player.calls[0], (std::pair<std::string, bool>{"pulse", true}));
    Frames(12);
    EXPECT_GE(player.plays, 4) << "played again whenever the clip ended";
}

TEST_F(UtilitiesTest, AnimationOnPauseOnAnInactiveObjectNeverPlays) {
    auto& root = world.CreateObject("root");
    auto& animated = root.CreateChild("animated");
    auto& player = animated.AddComponent<FakeAnimation>();
    auto& looper = root.AddComponent<AnimationOnPause>();
    looper.animation = &player;
    looper.clipName = "pulse";
    animated.SetActive(false);
    Frames(10);
    EXPECT_EQ(player.plays, 0);
}

TEST_F(UtilitiesTest, LayerSetterSortsTheWholeSubtreeInactiveOnesToo) {
    std::map<std::string, std::pair<std::string, int>> applied;
    LayerSetter::SetRendererSorting([&](engine::GameObject& o, const std::string& layer, int order) {
        applied[o.name()] = {layer, order};
    });
    auto& root = world.CreateObject("panel");
    auto& hidden = root.CreateChild("hidden");
    hidden.CreateChild("deep");
    hidden.SetActive(false);
    auto& setter = root.AddComponent<LayerSetter>();
    setter.Layer = "UI";
    setter.Depth = 7;
    Frames(1);
    LayerSetter::SetRendererSorting(nullptr);
    ASSERT_EQ(applied.size(), 3u);
    for (const auto& [name, value] : applied) EXPECT_EQ(value, (std::pair<std::string, int>{"UI", 7})) << name;
}

}  // namespace
