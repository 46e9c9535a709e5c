/*
 * Tests three small interface helpers on a canvas with a single image: the aspect scale, the
 * button that pulses and reacts to the pointer, and the timed fade. The components are added by
 * each test, set up through their fields and then watched as time passes.
 */
#include "menus/hub/interface_utilities.h"

#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"
#include "tests/game/support/game_fixture.h"

namespace {

struct UtilitiesTest : GameFixture {
    engine::GameObject* object = nullptr;
    engine::Image* image = nullptr;
    void SetUp() override {
        GameFixture::SetUp();
        world->RegisterScene("U", [this](engine::Scene& s) {
            engine::GameObject& canvas = engine::UiBuild::MakeCanvas(s, "C");
            image = &engine::UiBuild::MakeImage(canvas, "I", {}, {});
            object = &image->gameObject();
        });
        world->LoadScene("U");
        Frame();
    }
};

}  // namespace

TEST_F(UtilitiesTest, TheAspectScaleFollowsTheScreen) {
    // The result is the factor times width over height: 0.63 * 1920 / 1080 = 1.12, and 0.63 * 2400
    // / 1080 = 1.4.
    EXPECT_NEAR(AspectContentScale::ScaleFor(0.63f, 1920, 1080), 1.12f, 1e-3);
    EXPECT_NEAR(AspectContentScale::ScaleFor(0.63f, 2400, 1080), 1.4f, 1e-3);
}

TEST_F(UtilitiesTest, AHeldButtonStaysPressedAndDoesNotPulse) {
    auto& b = object->AddComponent<ButtonAnimatorController>();
    b.isAnimation = true;
    // Called by hand after isAnimation is set, so that enabling takes the flag into account.
    b.OnEnable();
    engine::PointerEventData e;
    b.OnPointerEnter(e);
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 1.05f);
    b.OnPointerDown(e);
    Seconds(1.5);
    // A pulse still running would have moved the scale away from the pressed size during this
    // time.
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 0.95f);
    b.OnPointerUp(e);
    Seconds(0.5);
    EXPECT_NE(object->transform().localScale().x, 0.95f) << "the pulse runs again";
}

TEST_F(UtilitiesTest, AFadeWithoutItsOutPartStaysAtTheEndColourAndCallsBackAfterTheHold) {
    auto& a = object->AddComponent<AlphaActor>();
    a.startAutomaticaly = false;
    a.target = image;
    // A negative time leaves out the fade back. The colour is half in at 0.5 seconds, the callback
    // has not come at 1.7, and it must have come by 2.2.
    a.outTime = -1;
    bool done = false;
    a.callback = [&] { done = true; };
    a.Run();
    Seconds(0.5);
    EXPECT_NEAR(image->color.a, 0.5f, 0.05f);
    Seconds(1.2);
    EXPECT_FALSE(done);
    Seconds(0.5);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(image->color.a, 1);
}

TEST_F(UtilitiesTest, AFadeOutTwiceAsLongGoesAtHalfTheSpeed) {
    auto& a = object->AddComponent<AlphaActor>();
    a.startAutomaticaly = false;
    a.target = image;
    a.stayTime = 0;
    a.outTime = 2;
    a.Run();
    Seconds(1.5);
    // The fade in takes the first second and there is no hold, so 0.5 of the 2 seconds out have
    // passed: 1 - 0.5 / 2 = 0.75.
    EXPECT_NEAR(image->color.a, 0.75f, 0.05f) << "half a second into a two-second fade out";
}
