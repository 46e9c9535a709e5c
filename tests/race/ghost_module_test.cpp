/*
 * Records a body's path as text in the preference store and plays it back onto the body and a
 * wheel, checked in both directions against literal records. A record is a header of numbers that
 * describe the car, followed by frames of x, y and angle that each end in a bar. Init comes first,
 * since it hands over the objects, the slot name and the header's values; world steps then add
 * frames or replay them.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/data/preference_store.h"
#include "engine/scene/world.h"
#include "race/vehicle/car2d_ghost_module_base.h"

using engine::GameObject;
using engine::Vec3;

namespace {

class GhostFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ghost = &world.CreateObject("Ghost").AddComponent<Car2DGhostModuleBase>();
        body = &world.CreateObject("Body");
        wheel = &world.CreateObject("Wheel");
    }
    // These values give the header 2 1 3 0 1 13 5 7. The list {0, 2} is stored as the digits 13
    // and the 4 as 5, each one higher than passed in; the other numbers go in unchanged.
    void Init(const std::string& name) { ghost->Init({wheel}, body, name, 2, 1, 3, 0, 1, {0, 2}, 4, 7); }
    void Frames(int n) {
        for (int k = 0; k < n; ++k) world.Step(1.0 / 60.0);
    }
    // A record with the example header and n frames at x = 0, 1, 2 ...
    static std::string Record(int frames) {
        // The header ends in a space, not a bar, so it shares the first segment with the first
        // frame.
        std::string r = "2 1 3 0 1 13 5 7 ";
        for (int f = 0; f < frames; ++f) r += Car2DGhostModuleBase::FrameText(float(f), -1, 0);
        return r;
    }
    engine::World world;
    Car2DGhostModuleBase* ghost = nullptr;
    GameObject* body = nullptr;
    GameObject* wheel = nullptr;
};

TEST_F(GhostFixture, RecordsAHeaderAndOneFramePerStepInTheStoredForm) {
    Init("ghost_0");
    EXPECT_EQ(ghost->tempShadowCar, "2 1 3 0 1 13 5 7");
    body->transform().SetPosition(Vec3(1.5f, -2.25f, 0));
    // The first frame is taken here, at x = 1.50. The one step after the move adds the second, at
    // 1.75 and 12 degrees.
    ghost->StartRecording();
    EXPECT_TRUE(ghost->isWrite);
    body->transform().SetPosition(Vec3(1.75f, -2.25f, 0));
    body->transform().SetRotation(12);
    Frames(1);
    ghost->Pause();
    Frames(3);
    ASSERT_EQ(ghost->shadowList.size(), 2u)
        << "one frame at the start, one per physics step, none while paused";
    ghost->SaveRecord();
    EXPECT_EQ(engine::Prefs().GetString("ghost_0"), "2 1 3 0 1 13 5 7 1.50 -2.25 0|1.75 -2.25 12|");
    // A negative angle is stored as its positive equivalent: -90 + 360 = 270.
    EXPECT_EQ(Car2DGhostModuleBase::FrameText(0, 0, -90), "0.00 0.00 270|");
}

TEST_F(GhostFixture, SavingClearsEverySlotOfTheNameAndNothingIsSavedWithoutFrames) {
    engine::Prefs().SetString("ghost_0", "old");
    engine::Prefs().SetString("ghost_7", "older");
    // The number at the end of the name is a slot. Saving to slot 2 wipes 0 and 7 too, but only
    // once there is a frame to store.
    Init("ghost_2");
    ghost->SaveRecord();
    EXPECT_EQ(engine::Prefs().GetString("ghost_0"), "old") << "no frames: nothing touched";
    ghost->StartRecording();
    ghost->SaveRecord();
    EXPECT_FALSE(engine::Prefs().HasKey("ghost_0"));
    EXPECT_FALSE(engine::Prefs().HasKey("ghost_7"));
    EXPECT_TRUE(engine::Prefs().HasKey("ghost_2"));
}

TEST_F(GhostFixture, ABodyThatGoesAwaySavesTheRecording) {
    Init("run_1");
    ghost->StartRecording();
    Frames(2);
    // The test makes no save call before the check: the module has to notice that its body is gone
    // and store the frames by itself.
    world.Destroy(body);
    Frames(2);
    EXPECT_TRUE(engine::Prefs().HasKey("run_1"));
    ghost->SaveRecord(0.5f);  // a timed save runs later without trouble
    // 40 frames are 0.67 s, long enough for the 0.5 s delay to run out with the body already gone.
    Frames(40);
}

TEST_F(GhostFixture, ReplayTakesTheFirstStoredSlotAndStopsTenSegmentsBeforeTheEnd) {
    // Fifteen frames that each end in a bar split into 16 segments, the last one empty. Playback
    // stops at 16 - 10 = 6, where x is 6 and the wheel has turned by -10 degrees a frame.
    engine::Prefs().SetString("ghost_3", Record(15));
    engine::Prefs().SetString("ghost_5", Record(3));
    // Slot 0 is asked for but holds nothing, so the search goes on to 3, which comes before 5.
    Init("ghost_0");
    int skins = 0;
    ghost->GhostSkinEvent.Add([&](int, int, int, int, int, const std::vector<int>&, int, int) { ++skins; });
    ghost->StartPlay();
    EXPECT_EQ(ghost->_recordName, "ghost_3");
    EXPECT_FALSE(ghost->isWrite);
    EXPECT_EQ(skins, 0) << "slot 3: no skin event";
    EXPECT_FLOAT_EQ(body->transform().position().x, 0) << "the first frame sits after the header";
    Frames(20);
    EXPECT_EQ(ghost->i, 6) << "16 segments: the last ten are not replayed";
    EXPECT_FLOAT_EQ(body->transform().position().x, 6);
    EXPECT_FLOAT_EQ(body->transform().position().y, -1);
    EXPECT_FLOAT_EQ(wheel->transform().rotation(), -60);
}

TEST_F(GhostFixture, SlotZeroDressesTheGhostFromItsHeader) {
    engine::Prefs().SetString("car_0", Record(12));
    Init("car_0");
    struct Skin {
        int body, wheels, turbo, engine, absors, paint, color;
        std::vector<int> tuning;
    } got{};
    // The event passes the tuning list ahead of paint and color, while Skin holds it last, hence
    // the changed order in the braces.
    ghost->GhostSkinEvent.Add([&](int b, int w, int t, int e, int a, const std::vector<int>& tu, int p,
                                  int c) { got = {b, w, t, e, a, p, c, tu}; });
    ghost->StartPlay();
    EXPECT_EQ(got.body, 3);
    EXPECT_EQ(got.wheels, 0);
    EXPECT_EQ(got.turbo, 1);
    EXPECT_EQ(got.engine, 2);
    EXPECT_EQ(got.absors, 1);
    EXPECT_EQ(got.tuning, (std::vector<int>{0, 2}));
    EXPECT_EQ(got.paint, 5) << "as stored";
    EXPECT_EQ(got.color, 7);
}

TEST_F(GhostFixture, MissingOrDamagedRecordsStopQuietly) {
    Init("none_0");
    ghost->StartPlay();
    Frames(2);
    EXPECT_EQ(ghost->_recordName, "none_0");

    engine::Prefs().SetString("bad_0", "2 1 3|x y z|");
    ghost->Init({wheel}, body, "bad_0", 0, 0, 0, 0, 0, {}, 0, 0);
    engine::LogCapture log;
    ghost->StartPlay();
    Frames(3);
    // Exactly one message in three frames: playback gives up at the first failed read and does not
    // try again at each step.
    EXPECT_EQ(log.Count("Ghost record 'bad_0' can't be read"), 1);
}

}  // namespace
