/*
 * Tests the small helper components by stepping a world in frames of a sixtieth of a second and
 * looking at what changed. The time scale is set to zero or a half in several tests, which tells
 * apart helpers that follow real time, game time or plain frames. Animation tests first put a
 * short clip into a temporary content folder, and the fixture offers two empty scenes for tests
 * that change scene.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "core/utilities/animation_on_pause.h"
#include "core/utilities/layer_setter.h"
#include "core/utilities/rotate.h"
#include "core/utilities/utilities.h"
#include "engine/anim/animation_player.h"
#include "engine/anim/clip.h"
#include "engine/data/resources.h"
#include "engine/object/game_object.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"

namespace {

using engine::Routine;

// Gives tests a component to start routines on, with no behaviour of its own.
class Host : public engine::Component {};

// A content folder with one clip, "pulse", a tenth of a second long.
struct ClipContent {
    // Member initialisers run before the constructor body, so this takes the old root before
    // SetRoot replaces it.
    std::filesystem::path saved = engine::Resources::Root();
    // The process id keeps test processes that run at the same time out of each other's folders.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("drovik_utilities_clips_" + std::to_string(::getpid()));
    ClipContent() {
        std::filesystem::create_directories(folder / "clips");
        std::ofstream(folder / "clips" / "pulse.json")
            << R"({"length": 0.1, "tracks": [{"path": "", "property": "scale", "keys": [[0, 1], [0.1, 2]]}]})";
        engine::Resources::SetRoot(folder);
        // Cleared after the root changes, and again on the way out, so that no clip loaded under
        // one root is used under the other.
        engine::ClipLibrary::Clear();
    }
    ~ClipContent() {
        engine::Resources::SetRoot(saved);
        engine::ClipLibrary::Clear();
        std::filesystem::remove_all(folder);
    }
};

// Counts how often the clip starts again from its beginning.
int Restarts(engine::AnimationPlayer& player, engine::World& world, int frames) {
    int restarts = 0;
    float last = player.time();
    for (int i = 0; i < frames; ++i) {
        world.Step(1.0 / 60.0);
        // Time falls only when playback jumps back, so each drop counts as one restart. A player
        // that stands still gives zero.
        if (player.time() < last) ++restarts;
        last = player.time();
    }
    return restarts;
}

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
    // The level comes first and the pack second, with nine levels to a pack: (2 - 1) * 9 + 3 = 12.
    EXPECT_EQ(Utilities::LevelNumberGlobal(3, 2), 12);
    EXPECT_EQ(Utilities::LevelNumberGlobal(1, 1), 1);
    EXPECT_EQ(Utilities::LevelNumberGlobal(9, 4), 36);
}

TEST_F(UtilitiesTest, RealTimeWaitsRunWhileTimeIsStopped) {
    struct Case {
        float seconds;
        int frames;  // frames until it ends; 0: within the call
    };
    // At 60 frames a second, 1.0 s takes 60 frames and 0.5 s takes 30. Zero and negative waits
    // must end inside StartRoutine, without any frame.
    const Case cases[] = {{1.0f, 60}, {0.5f, 30}, {0.0f, 0}, {-2.0f, 0}};
    auto& host = world.CreateObject("host").AddComponent<Host>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        engine::Time::SetTimeScale(0);
        bool done = false;
        // The values go in as parameters because a coroutine keeps its parameters in its own
        // frame. Captures would live in the lambda object, which is gone after this statement
        // while the routine still waits. The flag is passed by reference, so it has to outlive the
        // routine.
        host.StartRoutine([](float s, bool& d) -> Routine {
            co_await Utilities::WaitForRealSeconds(s);
            d = true;
        }(c.seconds, done));
        if (c.frames == 0) {
            EXPECT_TRUE(done);
            continue;
        }
        // One frame short of the end the wait must still be on, which pins the exact frame and not
        // just an upper limit.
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
    // The keeper survives the scene change, so the routine's host lives on while the object that
    // carries Utilities does not.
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
    // Together with the two frames above this makes 62, enough for the 60 that a one second wait
    // needs.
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
    // Half a second is 30 frames, and one more leaves room for rounding in the summed frame times.
    // The 60 stopped frames before must not have counted.
    Frames(31);
    EXPECT_EQ(runs, 1);
    Frames(60);
    EXPECT_EQ(runs, 1);
}

TEST_F(UtilitiesTest, RunActorPlaysEveryAnimationThatIsThereInRealTime) {
    ClipContent content;
    auto& a = world.CreateObject("a").AddComponent<engine::AnimationPlayer>();
    auto& b = world.CreateObject("b").AddComponent<engine::AnimationPlayer>();
    a.defaultClip = b.defaultClip = "pulse";
    // With automatic play off, the frame below starts nothing, so any playing seen later comes
    // from RunActor.
    a.playAutomatically = b.playAutomatically = false;
    Frames(1);
    engine::Time::SetTimeScale(0);
    Utilities::RunActor(&a, true);
    EXPECT_TRUE(a.isPlaying());
    EXPECT_TRUE(a.useRealTime);
    Frames(3);
    EXPECT_GT(a.time(), 0.0f) << "runs while time is stopped";
    // The list form skips the null entry and still plays the one after it.
    Utilities::RunActor({nullptr, &b}, false);
    EXPECT_TRUE(b.isPlaying());
    // Read before any frame has passed, so this is the start position: the clip's full length of
    // 0.1 s.
    EXPECT_NEAR(b.time(), 0.1f, 1e-4) << "backwards starts at the end";
    // The cast picks the form that takes one pointer, and a null there must simply do nothing.
    Utilities::RunActor(static_cast<engine::AnimationPlayer*>(nullptr), true);
}

TEST_F(UtilitiesTest, RotateTurnsByItsSpeedEveryFrame) {
    auto& spinner = world.CreateObject("spinner");
    auto& rotate = spinner.AddComponent<Rotate>();
    EXPECT_FLOAT_EQ(rotate.speed, 1.01f);
    rotate.speed = 2;
    Frames(10);
    // Ten frames at 2 degrees make 20. The next five add 10 more even at half time scale.
    EXPECT_NEAR(spinner.transform().localRotation(), 20.0f, 1e-3);
    engine::Time::SetTimeScale(0.5f);  // per frame, not per second
    Frames(5);
    EXPECT_NEAR(spinner.transform().localRotation(), 30.0f, 1e-3);
}

TEST_F(UtilitiesTest, AnimationOnPauseLoopsWhileItsObjectIsActive) {
    ClipContent content;
    engine::Time::SetTimeScale(0);
    auto& screen = world.CreateObject("pause screen");
    auto& player = screen.AddComponent<engine::AnimationPlayer>();
    player.playAutomatically = false;
    auto& looper = screen.AddComponent<AnimationOnPause>();
    looper.animation = &player;
    looper.clipName = "pulse";
    Frames(2);
    EXPECT_FALSE(player.isPlaying()) << "waits two frames";
    Frames(1);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.currentClip(), "pulse");
    // Sixty frames are one second, room for about ten runs of the clip. The lower limit of 4
    // leaves slack for frames spent between runs.
    EXPECT_GE(Restarts(player, world, 60), 4) << "a clip of 0.1 s starts again about every 6 frames";
    screen.SetActive(false);
    // Turning the object on again must not revive the loop, so no restart is seen in the next 30
    // frames.
    screen.SetActive(true);
    EXPECT_EQ(Restarts(player, world, 30), 0) << "the loop ended when its object went inactive";
}

TEST_F(UtilitiesTest, AnimationOnPauseOnAnInactiveObjectNeverPlays) {
    ClipContent content;
    auto& root = world.CreateObject("root");
    auto& animated = root.CreateChild("animated");
    auto& player = animated.AddComponent<engine::AnimationPlayer>();
    player.playAutomatically = false;
    // The looper sits on the active root and only the animated child is switched off, so it is the
    // state of the player's object that counts here.
    auto& looper = root.AddComponent<AnimationOnPause>();
    looper.animation = &player;
    looper.clipName = "pulse";
    animated.SetActive(false);
    Frames(10);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(player.currentClip().empty());
}

TEST_F(UtilitiesTest, LayerSetterSortsTheWholeSubtreeInactiveOnesToo) {
    // The layer is registered before the setter names it.
    engine::SortingLayers::Add("UI");
    auto& root = world.CreateObject("panel");
    auto& hidden = root.CreateChild("hidden");
    auto& deep = hidden.CreateChild("deep");
    std::vector<engine::SpriteRenderer*> renderers = {&root.AddComponent<engine::SpriteRenderer>(),
                                                      &hidden.AddComponent<engine::SpriteRenderer>(),
                                                      &deep.AddComponent<engine::SpriteRenderer>()};
    // This also makes the deeper child inactive through its parent, so the setter has to reach
    // renderers two levels down in a switched off branch.
    hidden.SetActive(false);
    auto& setter = root.AddComponent<LayerSetter>();
    setter.Layer = "UI";
    setter.Depth = 7;
    Frames(1);
    for (auto* r : renderers) {
        EXPECT_EQ(r->sortingLayerName(), "UI") << r->gameObject().name();
        EXPECT_EQ(r->sortingOrder, 7) << r->gameObject().name();
    }
}

}  // namespace
