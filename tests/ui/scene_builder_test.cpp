// The scene builder's camera and the button it puts on an image already built.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"
#include "tests/ui/support/ui_fixture.h"

namespace {

using namespace engine;

using SceneBuilderTest = UiFixture;

TEST_F(SceneBuilderTest, TheCameraIsTheMainOneAndClearsToItsColour) {
    const Color background{0.9f, 0.5f, 0.2f, 1};
    GameObject& o = UiBuild::MakeCamera(world.activeScene(), background);
    Camera* cam = o.GetComponent<Camera>();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(Camera::main(), cam);
    EXPECT_TRUE(cam->clearColor);
    EXPECT_FLOAT_EQ(cam->backgroundColor.r, background.r);
    EXPECT_FLOAT_EQ(cam->backgroundColor.b, background.b);
    EXPECT_FLOAT_EQ(o.transform().position().z, -10);
}

TEST_F(SceneBuilderTest, AButtonOnAnImageTakesThePointerThroughIt) {
    Image& picture =
        UiBuild::MakeImage(*canvasObject, "Picture", {.size = {400, 200}}, {.sprite = "", .sliced = false});
    EXPECT_FALSE(picture.raycastTarget);
    Button& button = UiBuild::AddButton(picture);
    EXPECT_TRUE(picture.raycastTarget);
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    RunScript("0 tap 640 360\n", 0.1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
