#include "engine/anim/sprite_animation.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

using namespace engine;

TEST(SpriteFrames, FramesAdvanceByClipRateAndMissingClipShowsPlaceholder) {
    World world;
    GameObject& o = world.CreateObject("flag");
    auto& sr = o.AddComponent<SpriteRenderer>("gallery/flag_0");
    auto& anim = o.AddComponent<SpriteAnimation>();
    anim.collection = "gallery";
    anim.Play("flag");  // 8 fps, 4 frames, loops
    EXPECT_FLOAT_EQ(anim.Length("flag"), 0.5f);
    std::vector<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        world.Step(1.0 / 60.0);
        if (seen.empty() || seen.back() != sr.sprite()->name) seen.push_back(sr.sprite()->name);
    }
    // 40 frames = 0.667 s: the frames 1,2,3,0,1 follow the first.
    EXPECT_EQ(seen, (std::vector<std::string>{"gallery/flag_0", "gallery/flag_1", "gallery/flag_2",
                                              "gallery/flag_3", "gallery/flag_0", "gallery/flag_1"}));
    EXPECT_TRUE(anim.IsPlaying("flag"));

    LogCapture log;
    anim.Play("no_such_frames");
    EXPECT_FALSE(anim.isActiveAndEnabled() && anim.IsPlaying());
    EXPECT_TRUE(sr.sprite()->placeholder);
    EXPECT_EQ(log.Count("no_such_frames"), 1);
}

// The frames go to the sprite targets the object has at the time: one added while the clip plays
// gets the next frame, one destroyed is left alone from then on.
TEST(SpriteFrames, FramesReachTheTargetsTheObjectHasNow) {
    World world;
    GameObject& o = world.CreateObject("flag");
    auto& first = o.AddComponent<SpriteRenderer>("gallery/flag_0");
    auto& anim = o.AddComponent<SpriteAnimation>();
    anim.collection = "gallery";
    anim.Play("flag");  // 8 fps: a new frame every 7 or 8 steps
    for (int i = 0; i < 8; ++i) world.Step(1.0 / 60.0);
    EXPECT_EQ(first.sprite()->name, "gallery/flag_1");

    auto& second = o.AddComponent<SpriteRenderer>("gallery/flag_3");
    for (int i = 0; i < 8; ++i) world.Step(1.0 / 60.0);
    EXPECT_EQ(first.sprite()->name, "gallery/flag_2");
    EXPECT_EQ(second.sprite()->name, "gallery/flag_2");

    world.Destroy(&first);
    for (int i = 0; i < 16; ++i) world.Step(1.0 / 60.0);
    EXPECT_EQ(o.components().size(), 2u);
    EXPECT_EQ(second.sprite()->name, "gallery/flag_0");
}
