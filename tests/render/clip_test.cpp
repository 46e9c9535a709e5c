/*
 * Tests animation clips from their JSON text to the pose and events they produce. Clip::Parse
 * turns text into tracks and events, ClipLibrary holds clips by name, and AnimationPlayer looks a
 * clip up there, advances its time with the world's steps, writes the pose to the object and its
 * children, and sends the events as messages. Animator sits on top and picks a clip from its
 * parameters. The player tests share one fixture, where time moves in steps of 1/60 s, so frame
 * counts translate directly into clip times.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/anim/animation_player.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"

using namespace engine;

namespace {

// Uses EXPECT because an ASSERT can't leave a function that returns a value. After a failed parse
// the caller therefore still gets a clip and the test runs on.
Clip ParseOrFail(const std::string& name, const std::string& text) {
    Clip c;
    std::string error;
    EXPECT_TRUE(Clip::Parse(name, text, c, error)) << error;
    return c;
}

// A clip moving the object from (0,0) to (2,4) over one second, with an event at 0.5 s.
const char* kMove = R"({"length": 1, "wrap": "once",
  "tracks": [{"path": "", "property": "position", "keys": [[0, 0, 0], [1, 2, 4]]},
             {"path": "Lamp", "property": "active", "keys": [[0, 1], [0.5, 0]]},
             {"path": "Lamp", "property": "sprite", "keys": [[0, "gallery/coin"], [0.75, "gallery/wheel"]]}],
  "events": [{"time": 0.5, "function": "OnMiddle", "argument": "half"},
             {"time": 0.0, "function": "OnBegin"}, {"time": 1.0, "function": "OnEnd"}]})";

// Holds a mover with a Lamp child that the clip's tracks address by path, and a log of the
// messages received in order. A test starts the player itself and then runs frames.
struct ClipPlayerTest : ::testing::Test {
    World world;
    GameObject* obj = nullptr;
    GameObject* lamp = nullptr;
    AnimationPlayer* player = nullptr;
    std::vector<std::string> received;

    void SetUp() override {
        Clip c = ParseOrFail("test_move", kMove);
        // Play is given just a name, so the clip has to be in the library before a test starts it.
        ClipLibrary::Add(c);
        obj = &world.CreateObject("Mover");
        lamp = &obj->CreateChild("Lamp");
        lamp->AddComponent<SpriteRenderer>();
        player = &obj->AddComponent<AnimationPlayer>();
        // Keeps the player idle until a test starts it, so no message arrives beforehand.
        player->playAutomatically = false;
        for (const char* m : {"OnBegin", "OnMiddle", "OnEnd"})
            player->OnMessage(m, [this, m](const std::any& a) {
                // An event without an argument may arrive as an empty value, which any_cast would
                // throw on, hence the check first. A value that isn't a string would still throw.
                std::string arg = a.has_value() ? std::any_cast<std::string>(a) : "";
                // Recorded as "OnMiddle:half" with an argument and as "OnBegin" without one.
                received.push_back(std::string(m) + (arg.empty() ? "" : ":" + arg));
            });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0 / 60.0);
    }
};

}  // namespace

// A stated length counts first. Without one the length is the latest time in the data: the key at
// 0.75, or the event at 1.25 when that comes later. An empty clip has length 0.
TEST(ClipData, LengthsComeFromTheData) {
    struct Case {
        const char* text;
        float length;
    } cases[] = {
        {R"({"length": 2.5, "tracks": []})", 2.5f},
        {R"({"tracks": [{"property": "rotation", "keys": [[0, 0], [0.75, 90]]}]})", 0.75f},
        {R"({"tracks": [{"property": "rotation", "keys": [[0, 0], [0.75, 90]]}],
             "events": [{"time": 1.25, "function": "Later"}]})",
         1.25f},
        {R"({})", 0.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(ParseOrFail("x", c.text).length, c.length) << c.text;
}

// Each refusal must say what is wrong and also name the clip, which is parsed as "bad" and
// reported as "clips/bad". Numbers such as 1e300 and 1e39 are finite as doubles but exceed the
// largest float, about 3.4e38, so a check made before narrowing would let them through.
TEST(ClipData, MalformedClipsAreRefusedWithTheirPlace) {
    struct Case {
        const char* text;
        const char* fragment;
    } cases[] = {
        {"not json", "not a readable clip"},
        {R"({"tracks": [{"property": "wobble", "keys": []}]})", "track 0 has an unknown property"},
        {R"({"tracks": [{"property": "position", "keys": [["a", 1]]}]})", "track 0 key 0"},
        {R"({"tracks": [{"property": "sprite", "keys": [[0, 3]]}]})", "needs a sprite name"},
        {R"({"events": [{"time": 1}]})", "event 0 has no function"},
        // Values of the wrong type anywhere are refused, never thrown out of the reader.
        {R"({"tracks": {"property": "position"}})", "tracks that are not a list"},
        {R"({"tracks": [{"property": 5, "keys": []}]})", "unknown property"},
        {R"({"tracks": [{"property": "position", "path": [1], "keys": 7}]})", "keys that are not a list"},
        {R"({"tracks": [{"property": "position", "keys": [[0, "x"]]}]})", "not a finite number"},
        {R"({"events": [{"function": "F", "time": "soon"}]})", "time that is not a finite number"},
        {R"({"events": {"function": "F"}})", "events that are not a list"},
        // Lengths and times that a float can't hold, or that aren't finite, are refused.
        {R"({"length": 1e300})", "length that is not a finite"},
        {R"({"length": "long"})", "length that is not a finite"},
        {R"({"tracks": [{"property": "alpha", "keys": [[1e39, 1]]}]})", "finite time"},
        {R"({"tracks": [{"property": "alpha", "keys": [[0, 1e39]]}]})", "not a finite number"},
    };
    for (const auto& c : cases) {
        Clip clip;
        std::string error;
        EXPECT_FALSE(Clip::Parse("bad", c.text, clip, error)) << c.text;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
        EXPECT_NE(error.find("clips/bad"), std::string::npos) << error;
    }
}

TEST(ClipData, DeeplyNestedTextIsRefusedBeforeItIsParsed) {
    // The brackets are balanced and the text is well-formed JSON, so depth is the one ground for
    // refusing it. A parser that recurses per level could run out of stack on 100000 of them.
    std::string deep = R"({"tracks": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    Clip clip;
    // A value set beforehand shows whether the refused parse wrote to the target.
    clip.length = 3;
    std::string error;
    EXPECT_FALSE(Clip::Parse("deep", deep, clip, error));
    EXPECT_NE(error.find("nested more than"), std::string::npos) << error;
    EXPECT_EQ(clip.length, 3) << "a refused clip leaves the target as it was";
}

// Comparisons with NaN are false, so a search for the surrounding keys could end anywhere, even
// past the last one. The result is pinned to the first key for both number and text tracks.
TEST(ClipData, SamplingAtANaNTimeReadsTheFirstKey) {
    Clip clip;
    std::string error;
    ASSERT_TRUE(Clip::Parse("nan", R"({"tracks": [{"property": "alpha", "keys": [[0, 0.25], [1, 1]]},
                                                  {"property": "sprite", "keys": [[0, "a"], [1, "b"]]}]})",
                            clip, error))
        << error;
    float out[4];
    clip.tracks[0].Evaluate(std::numeric_limits<float>::quiet_NaN(), out);
    EXPECT_EQ(out[0], 0.25f);
    EXPECT_EQ(clip.tracks[1].TextAt(std::numeric_limits<float>::quiet_NaN()), "a");

    // A wrap mode of the wrong type is read as the default rather than thrown.
    ASSERT_TRUE(Clip::Parse("wrap", R"({"wrap": 3, "length": 2})", clip, error)) << error;
    EXPECT_EQ(clip.wrap, ClipWrap::Once);
    EXPECT_EQ(clip.length, 2);
}

TEST(ClipData, TracksSampleLinearlyOrStepped) {
    Clip c = ParseOrFail("s", R"({"tracks": [
        {"property": "position", "keys": [[0, 0, 0], [1, 10, -10], [2, 10, 0]]},
        {"property": "rotation", "interpolation": "step", "keys": [[0, 0], [1, 90]]},
        {"property": "scale", "keys": [[0, 2]]}]})");
    struct Case {
        // Times before the first key and after the last hold the end values, as -1 and 9 show. At
        // 1.5 the position is halfway between its second and third keys: y = -10 + 0.5 × 10 = -5.
        // The stepped rotation stays 0 until the key at 1 and then jumps to 90.
        float t, x, y, rot;
    } cases[] = {{-1, 0, 0, 0},    {0, 0, 0, 0},       {0.25f, 2.5f, -2.5f, 0},
                 {1, 10, -10, 90}, {1.5f, 10, -5, 90}, {9, 10, 0, 90}};
    for (const auto& k : cases) {
        float v[4];
        c.tracks[0].Evaluate(k.t, v);
        EXPECT_FLOAT_EQ(v[0], k.x) << k.t;
        EXPECT_FLOAT_EQ(v[1], k.y) << k.t;
        c.tracks[1].Evaluate(k.t, v);
        EXPECT_FLOAT_EQ(v[0], k.rot) << k.t;
    }
    float v[4];
    c.tracks[2].Evaluate(0, v);
    EXPECT_FLOAT_EQ(v[1], 2) << "one scale value scales both axes";
}

TEST(ClipData, MissingClipLogsOnceAndIsEmpty) {
    LogCapture log;
    const Clip& a = ClipLibrary::Get("no_such_clip_anywhere");
    const Clip& b = ClipLibrary::Get("no_such_clip_anywhere");
    // The second request must return the very same empty clip, not a fresh one.
    EXPECT_EQ(&a, &b);
    EXPECT_FLOAT_EQ(a.length, 0);
    EXPECT_TRUE(a.tracks.empty());
    // Two requests give one message. The other test with a missing clip uses a different name, so
    // neither can use up the other's message.
    EXPECT_EQ(log.Count("no_such_clip_anywhere"), 1);
}

TEST(ClipData, GalleryClipsLoadFromContent) {
    for (const char* name : {"gallery_car", "gallery_coin", "gallery_title"}) {
        const Clip* c = ClipLibrary::Find(name);
        // Find returns a pointer that can be tested, where Get hands out an empty clip for a
        // missing name. Stopping here on null also protects the lookup after the loop, which is
        // dereferenced unchecked.
        ASSERT_NE(c, nullptr) << name;
        EXPECT_GT(c->length, 0) << name;
    }
    EXPECT_FLOAT_EQ(ClipLibrary::Find("gallery_car")->length, 4.0f);
}

TEST_F(ClipPlayerTest, SamplesTheClipAtSetTimes) {
    player->AddClip("test_move");
    player->Play("test_move");
    // Position runs linearly to (2, 4), so 0.8 s gives (1.6, 3.2). The lamp goes off exactly at
    // 0.5 and its sprite changes at 0.75, which shows that an inactive child is still animated.
    struct Case {
        float t, x, y;
        bool lampActive;
        const char* sprite;
    } cases[] = {{0, 0, 0, true, "gallery/coin"},
                 {0.25f, 0.5f, 1, true, "gallery/coin"},
                 {0.5f, 1, 2, false, "gallery/coin"},
                 {0.8f, 1.6f, 3.2f, false, "gallery/wheel"}};
    for (const auto& c : cases) {
        // SetTime moves the clip's time and Sample writes the pose. No frame runs in this test, so
        // the two must be enough.
        player->SetTime(c.t);
        player->Sample();
        EXPECT_NEAR(obj->transform().localPosition().x, c.x, 1e-5) << c.t;
        EXPECT_NEAR(obj->transform().localPosition().y, c.y, 1e-5) << c.t;
        EXPECT_EQ(lamp->activeSelf(), c.lampActive) << c.t;
        EXPECT_EQ(lamp->GetComponent<SpriteRenderer>()->sprite()->name, c.sprite) << c.t;
    }
    EXPECT_TRUE(received.empty()) << "setting the time fires no events";
}

TEST_F(ClipPlayerTest, EventsFireOnceWhenAFramePassesTheirTime) {
    player->Play("test_move");
    EXPECT_TRUE(player->IsPlaying("test_move"));
    Frames(20);  // 0.333 s
    EXPECT_EQ(received, (std::vector<std::string>{"OnBegin"}));
    Frames(20);  // 0.667 s
    EXPECT_EQ(received, (std::vector<std::string>{"OnBegin", "OnMiddle:half"}));
    Frames(40);  // past the end
    EXPECT_EQ(received, (std::vector<std::string>{"OnBegin", "OnMiddle:half", "OnEnd"}));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_NEAR(obj->transform().localPosition().x, 2, 1e-5) << "a finished clip rests on its last pose";
    // Half a second more after the end must not send anything again.
    Frames(30);
    EXPECT_EQ(received.size(), 3u);
}

TEST_F(ClipPlayerTest, LoopingClipFiresItsEventsOncePerPass) {
    Clip c = ParseOrFail("test_loop", R"({"length": 0.5, "wrap": "loop",
        "tracks": [{"property": "positionX", "keys": [[0, 0], [0.5, 5]]}],
        "events": [{"time": 0.25, "function": "OnMiddle"}]})");
    ClipLibrary::Add(c);
    player->Play("test_loop");
    // 60 frames make 1 s, which is two passes of 0.5 s with the event in the middle of each.
    Frames(60);  // two passes
    EXPECT_EQ(received, (std::vector<std::string>{"OnMiddle", "OnMiddle"}));
    EXPECT_TRUE(player->isPlaying());
    // A long hitch crosses several passes in one frame: each pass still counts once.
    received.clear();
    // From the turn of a pass, 1.25 s reaches the event at 0.25, 0.75 and 1.25, hence three
    // messages from a single call.
    player->Advance(1.25f);
    EXPECT_EQ(received.size(), 3u);
}

TEST_F(ClipPlayerTest, BackwardPlayRunsFromTheEndAndFiresEventsInReverse) {
    player->PlayBackward("test_move");
    // No frame has run yet, so PlayBackward itself has to write the last pose.
    EXPECT_NEAR(obj->transform().localPosition().x, 2, 1e-5) << "starts on the last pose";
    std::string finished;
    // The clip ends in a later frame, so a listener added after the start still hears of it.
    player->finished.Add([&](const std::string& n) { finished = n; });
    // 90 frames are 1.5 s, enough to pass the start of a clip 1 s long.
    Frames(90);
    EXPECT_EQ(received, (std::vector<std::string>{"OnEnd", "OnMiddle:half", "OnBegin"}));
    EXPECT_NEAR(obj->transform().localPosition().x, 0, 1e-5);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(finished, "test_move");
}

TEST_F(ClipPlayerTest, RealTimePlayRunsWhileGameTimeIsStopped) {
    world.clock().timeScale = 0;
    player->Play("test_move");
    Frames(30);
    EXPECT_FLOAT_EQ(player->time(), 0) << "game time is stopped";
    // Switched during play: the clip goes on from 0 with the unscaled frame time, and 30 frames
    // bring it to 0.5 s.
    player->useRealTime = true;
    Frames(30);
    EXPECT_NEAR(player->time(), 0.5f, 1e-3);
    EXPECT_NEAR(obj->transform().localPosition().x, 1, 1e-3);
    player->speed = 2;
    // 15 frames are 0.25 s, doubled to 0.5 s, which takes the time from 0.5 to the end.
    Frames(15);
    EXPECT_NEAR(player->time(), 1.0f, 1e-3) << "speed doubles the rate";
    world.clock().timeScale = 1;
}

// Whether a clip is over depends on the direction it moves, not just on its time. Backward play
// begins at time 1, which for forward play would be the end, and a frame of zero length must not
// finish it.
TEST_F(ClipPlayerTest, StoppedTimeOrNegativeSpeedDoNotEndAClipEarly) {
    world.clock().timeScale = 0;
    player->PlayBackward("test_move");
    Frames(10);
    EXPECT_TRUE(player->isPlaying()) << "backward play waits at its end while game time stands";
    EXPECT_FLOAT_EQ(player->time(), 1);
    world.clock().timeScale = 1;
    player->Play("test_move");
    // Play starts at time 0, so a negative speed has nowhere to go. The clip ends at once and its
    // time is held at 0 rather than falling below.
    player->speed = -1;  // runs towards the start
    Frames(10);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FLOAT_EQ(player->time(), 0);
    player->speed = 1;
}

TEST_F(ClipPlayerTest, StopKeepsThePoseAndDefaultClipPlaysOnStart) {
    player->Play("test_move");
    Frames(30);
    player->Stop();
    // Taken after Stop, so it also holds whatever pose stopping leaves; the frames that follow
    // must not change it.
    float x = obj->transform().localPosition().x;
    Frames(30);
    EXPECT_FLOAT_EQ(obj->transform().localPosition().x, x);
    EXPECT_FLOAT_EQ(player->Length("test_move"), 1);

    GameObject& other = world.CreateObject("Auto");
    auto& p2 = other.AddComponent<AnimationPlayer>();
    // This player keeps its automatic start, and the clip is named before its first frame, so one
    // step is enough to set it playing.
    p2.defaultClip = "test_move";
    Frames(1);
    EXPECT_TRUE(p2.IsPlaying("test_move"));
}

TEST_F(ClipPlayerTest, MissingClipPlaysNothingAndDoesNotCrash) {
    LogCapture log;
    player->Play("clip_that_is_not_there");
    Frames(3);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FLOAT_EQ(player->Length("clip_that_is_not_there"), 0);
    // Play and Length both ask for the missing clip, and three frames pass, yet it is reported
    // once.
    EXPECT_EQ(log.Count("clip_that_is_not_there"), 1);
}

TEST_F(ClipPlayerTest, AnimatorPlaysTheClipItsParametersChoose) {
    Clip open = ParseOrFail(
        "test_open", R"({"length": 0.5, "tracks": [{"property": "rotation", "keys": [[0, 0], [0.5, 90]]}]})");
    Clip run = ParseOrFail("test_run", R"({"length": 0.5, "wrap": "loop", "tracks": []})");
    ClipLibrary::Add(open);
    ClipLibrary::Add(run);
    GameObject& door = world.CreateObject("Door");
    auto& anim = door.AddComponent<Animator>();
    // The order of adding is the priority: open is tested before speed.
    anim.AddState({"test_open", "open", Animator::State::Test::IsTrue});
    anim.AddState({"test_run", "speed", Animator::State::Test::Greater, 0.5f});
    Frames(2);
    // Neither parameter has been set, so no state holds and the current one has an empty name.
    EXPECT_EQ(anim.currentState(), "");
    anim.SetFloat("speed", 1);
    Frames(2);
    EXPECT_EQ(anim.currentState(), "test_run");
    anim.SetBool("open", true);
    // 40 frames are 0.667 s, longer than the 0.5 s clip, so the door has come to rest at 90
    // degrees and the state must still be current. Speed is still 1, so both states hold here.
    Frames(40);
    EXPECT_EQ(anim.currentState(), "test_open") << "the first state that holds wins";
    EXPECT_NEAR(door.transform().localRotation(), 90, 1e-3);
}

TEST(AnimatorController, GalleryControllerReads) {
    World world;
    GameObject& o = world.CreateObject("Panel");
    auto& a = o.AddComponent<Animator>();
    EXPECT_TRUE(a.LoadController("gallery_title_controller"));
    // The parameter is set after loading the controller from content, and a single frame must be
    // enough to choose the state.
    a.SetBool("open", true);
    world.Step(1.0 / 60.0);
    EXPECT_EQ(a.currentState(), "gallery_title");
}
