/*
 * Checks a figure's one-shot poses and its named states. One-shots are triggered by name and
 * played by stepping the world, then judged by the arm's rotation and the height of the root.
 * States are set and read back without any step.
 */
#include "race/player/bob_figure.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/object/game_object.h"
#include "engine/scene/world.h"

namespace {

// The order of the members matters: the objects come from the world and the figure from the root,
// and each is built in the order declared.
struct FigureRig {
    engine::World world;
    engine::GameObject& root = world.CreateObject("Figure");
    engine::GameObject& arm = world.CreateObject("Arm");
    BobFigure& figure = root.AddComponent<BobFigure>();
    FigureRig() {
        arm.SetParent(&root, false);
        figure.arm = &arm;
    }
    float lift() const { return root.transform().localPosition().y; }
};

// Each one-shot poses the figure from the first frame it plays and lets go once it has run out;
// a name the figure doesn't know is kept but poses nothing.
TEST(BobFigure, OneShotsPoseTheFigureWhileTheyPlay) {
    struct Case {
        std::string name;
        float armRotation;
        bool lifted;
        int framesToEnd;  // -1: held to the end
    };
    const Case cases[] = {
        {"Recharge", -35, false, 49}, {"final", 110, false, -1}, {"Out", 0, true, 22},
        {"In", 0, true, 22},          {"Wave", 0, false, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new figure for each case, so no pose carries over.
        FigureRig rig;
        rig.world.Step(1.0 / 60);
        ASSERT_FALSE(rig.figure.Pending(c.name));
        rig.figure.Trigger(c.name);
        rig.world.Step(1.0 / 60);
        EXPECT_TRUE(rig.figure.Pending(c.name));
        EXPECT_FLOAT_EQ(rig.arm.transform().localRotation(), c.armRotation);
        EXPECT_EQ(rig.lift() > 0.3f, c.lifted) << rig.lift();
        // The step above already played one frame, so 49 more make 50 in all. A pose that is held
        // must still be there after 600 frames, ten seconds.
        const int frames = c.framesToEnd < 0 ? 600 : c.framesToEnd;
        for (int i = 0; i < frames; ++i) rig.world.Step(1.0 / 60);
        EXPECT_EQ(rig.figure.Pending(c.name), c.framesToEnd < 0);
        EXPECT_FLOAT_EQ(rig.arm.transform().localRotation(), c.framesToEnd < 0 ? c.armRotation : 0);
        EXPECT_LT(rig.lift(), 0.3f);
    }
}

TEST(BobFigure, StatesAreReadBackByName) {
    FigureRig rig;
    // Names that were never set read as false and 0.
    EXPECT_FALSE(rig.figure.GetBool("Jump"));
    EXPECT_EQ(rig.figure.GetFloat("deathType"), 0);
    rig.figure.SetBool("Jump", true);
    rig.figure.SetFloat("deathType", 2);
    const std::string jump = "Jump";
    EXPECT_TRUE(rig.figure.GetBool(jump));
    // Names must match in full: neither a shorter nor a longer one finds the value of Jump.
    EXPECT_FALSE(rig.figure.GetBool("Jum"));
    EXPECT_FALSE(rig.figure.GetBool("Jumps"));
    EXPECT_EQ(rig.figure.GetFloat("deathType"), 2);
    rig.figure.SetBool("Jump", false);
    EXPECT_FALSE(rig.figure.GetBool("Jump"));
    // Each name keeps its own value, whichever way it is stored.
    const std::string names[] = {"Jump", "Shock", "Fluffy", "Shocked", ""};
    for (size_t on = 0; on < std::size(names); ++on) {
        // Clears every name and then sets just one, so two names sharing a place would show up as
        // a second true.
        for (const std::string& n : names) rig.figure.SetBool(n, false);
        rig.figure.SetBool(names[on], true);
        for (size_t i = 0; i < std::size(names); ++i)
            EXPECT_EQ(rig.figure.GetBool(names[i]), i == on) << names[on] << " on, read " << names[i];
    }
}

}  // namespace
