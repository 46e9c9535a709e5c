/*
 * Drives the input system with hand-made platform events and reads back its touches, mouse button,
 * keys and axes. A test queues events, steps the world by one frame and then checks, because it is
 * the step that turns queued events into readable state. Began, Ended and the key-down and key-up
 * edges last one frame, so the number of steps between a queue and a check matters. The last test
 * feeds the same system from a parsed text script.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/app/input_script.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

PlatformEvent Pointer(PlatformEvent::Type type, int id, float x, float y) {
    PlatformEvent e;
    e.type = type;
    e.pointerId = id;
    e.x = x;
    e.y = y;
    return e;
}

PlatformEvent Key(PlatformEvent::Type type, const std::string& name) {
    PlatformEvent e;
    e.type = type;
    e.key = name;
    return e;
}

class InputTest : public ::testing::Test {
protected:
    World world;
    // Initialized by a call on world, so world has to stay declared above it: members are
    // initialized in declaration order.
    Input& input = world.AddSystem<Input>(1280, 720);
    void Frame() { world.Step(1.0 / 60); }
};

}  // namespace

TEST_F(InputTest, TheMouseIsTouchZeroWithABottomLeftOrigin) {
    input.Queue(Pointer(PlatformEvent::Type::PointerMove, 0, 100, 20));
    input.Queue(Pointer(PlatformEvent::Type::PointerDown, 0, 100, 20));
    Frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    // Events count y from the top and touches from the bottom: on a screen 720 high, 720 - 20 =
    // 700.
    EXPECT_EQ(input.GetTouch(0).position, (Vec2{100, 700}));
    EXPECT_TRUE(input.GetMouseButtonDown());
    input.Queue(Pointer(PlatformEvent::Type::PointerMove, 0, 110, 20));
    Frame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vec2{10, 0}));
    // A step without any event keeps the held touch and turns it Stationary.
    Frame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    input.Queue(Pointer(PlatformEvent::Type::PointerUp, 0, 110, 20));
    Frame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.GetMouseButtonUp());
    // An ended touch can still be read for one frame and is gone after the next step.
    Frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, MultiTouchSwitchDecidesWhetherASecondFingerShows) {
    // Both settings run against the same Input, so a pass has to end with no touch left.
    for (bool multi : {false, true}) {
        SCOPED_TRACE(multi);
        input.multiTouchEnabled = multi;
        input.Queue(Pointer(PlatformEvent::Type::PointerDown, 0, 100, 100));
        Frame();
        input.Queue(Pointer(PlatformEvent::Type::PointerDown, 1, 900, 100));
        Frame();
        ASSERT_EQ(input.touchCount(), multi ? 2 : 1);
        EXPECT_EQ(input.GetTouch(0).fingerId, 0);  // the first finger down comes first
        if (multi) {
            EXPECT_EQ(input.GetTouch(1).fingerId, 1);
            EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
        }
        input.Queue(Pointer(PlatformEvent::Type::PointerUp, 0, 100, 100));
        input.Queue(Pointer(PlatformEvent::Type::PointerUp, 1, 900, 100));
        Frame();
        // The first step reports the touches as ended, the second removes them; without it the
        // next pass would begin with old touches.
        Frame();
    }
}

TEST_F(InputTest, KeysAndAxes) {
    struct Case {
        const char* key;
        float h, v;
    } cases[] = {{"Left", -1, 0}, {"A", -1, 0}, {"Right", 1, 0}, {"D", 1, 0},
                 {"Up", 0, 1},    {"W", 0, 1},  {"Down", 0, -1}, {"S", 0, -1}};
    for (const auto& c : cases) {
        input.Queue(Key(PlatformEvent::Type::KeyDown, c.key));
        Frame();
        EXPECT_TRUE(input.GetKeyDown(c.key));
        EXPECT_EQ(input.GetAxis("Horizontal"), c.h) << c.key;
        EXPECT_EQ(input.GetAxis("Vertical"), c.v) << c.key;
        // With no new event the down edge is over, while the key still counts as held.
        Frame();
        EXPECT_FALSE(input.GetKeyDown(c.key));
        EXPECT_TRUE(input.GetKey(c.key));
        // Released before the next case, or Left would still be held when Right is tested.
        input.Queue(Key(PlatformEvent::Type::KeyUp, c.key));
        Frame();
        EXPECT_TRUE(input.GetKeyUp(c.key));
        EXPECT_EQ(input.GetAxis("Horizontal"), 0);
    }
    input.Queue(Key(PlatformEvent::Type::KeyDown, "Escape"));
    Frame();
    EXPECT_TRUE(input.GetBackKeyDown());
}

TEST_F(InputTest, LosingFocusReleasesHeldKeysAndCancelsTouches) {
    input.Queue(Key(PlatformEvent::Type::KeyDown, "Right"));
    input.Queue(Pointer(PlatformEvent::Type::PointerDown, 0, 100, 100));
    Frame();
    PlatformEvent lost;
    lost.type = PlatformEvent::Type::FocusLost;
    // No KeyUp or PointerUp is queued: this one event has to release the key and cancel the touch.
    input.Queue(lost);
    Frame();
    EXPECT_TRUE(input.GetKeyUp("Right"));
    EXPECT_EQ(input.GetAxis("Horizontal"), 0);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    Frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, ScriptedFingersFeedTheSameQueues) {
    std::string error;
    // A script line holds time, action, finger, x and y. Both fingers go down at 0 s, finger 2
    // moves from x 200 to 250 at 0.1 s, and both lift at 0.2 s.
    auto script = InputScript::Parse(
        "0 down 1 100 100\n0 down 2 200 100\n0.1 move 2 250 100\n0.2 up 1 100 100\n0.2 up 2 250 100\n",
        "s.txt", error);
    ASSERT_TRUE(script) << error;
    input.multiTouchEnabled = true;
    int maxTouches = 0;
    bool moved = false;
    // 30 frames of 1/60 s make 0.5 s, well past the last event at 0.2 s, so the ended touches have
    // time to go.
    for (int i = 0; i < 30; ++i) {
        // Passes the time at the end of the coming frame, so that events due within it are queued
        // before the step.
        script->Feed(world.clock().realtimeSinceStartup + 1.0 / 60, input);
        Frame();
        maxTouches = std::max(maxTouches, input.touchCount());
        for (const Touch& t : input.touches())
            if (t.fingerId == 2 && t.phase == TouchPhase::Moved) moved = true;
    }
    EXPECT_EQ(maxTouches, 2);
    EXPECT_TRUE(moved);
    EXPECT_EQ(input.touchCount(), 0);
}
