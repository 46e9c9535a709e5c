/*
 * Checks the static link through which race code reaches the HUD, both with and without a HUD
 * registered, and the start arguments it holds until they are taken.
 */
#include "race/gui_link.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace {

// distance starts at -1, so a call that never arrived can't be mistaken for a value.
struct RecordingHud : engine::Component, IGUILogic {
    int distance = -1;
    void SetDistanceValue(int metres) override { distance = metres; }
};

TEST(GUILinkTest, CallsLandInTheNullHudUntilOneRegistersAndAfterItGoes) {
    engine::World world;
    EXPECT_FALSE(GUILink::IsUp());
    GUILink::Current().SetDistanceValue(5);  // dropped, no crash
    EXPECT_EQ(GUILink::Current().GetCoinsAnimationGUI(), nullptr);

    auto& object = world.CreateObject("GUILogic");
    auto& hud = object.AddComponent<RecordingHud>();
    GUILink::Register(hud);
    EXPECT_TRUE(GUILink::IsUp());
    GUILink::Current().SetDistanceValue(42);
    EXPECT_EQ(hud.distance, 42);

    // Destroying the object is enough; the link drops the HUD without an explicit call.
    world.DestroyImmediate(&object);
    EXPECT_FALSE(GUILink::IsUp());
    GUILink::Current().SetDistanceValue(7);
}

TEST(GUILinkTest, StartArgumentsAreTakenOnceAndNoSceneIsLoadedWithoutAHud) {
    engine::World world;
    GUIStartArgs args;
    EXPECT_FALSE(GUILink::TakeStartArgs(args));
    int jumps = 0;
    // Start returns false without a HUD but still keeps the arguments. Taking them empties the
    // link, so the second take fails.
    EXPECT_FALSE(
        GUILink::Start({.finishPosition = 250, .actions = {.onJump = [&] { ++jumps; }}, .currentLevel = 3}));
    ASSERT_TRUE(GUILink::TakeStartArgs(args));
    EXPECT_EQ(args.finishPosition, 250);
    EXPECT_EQ(args.currentLevel, 3);
    args.actions.onJump();
    EXPECT_EQ(jumps, 1);
    EXPECT_FALSE(GUILink::TakeStartArgs(args));
}

}  // namespace
