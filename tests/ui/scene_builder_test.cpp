// The scene builder's camera and the button it puts on an image already built.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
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
    // Red and blue differ (0.9 and 0.2), so swapping the two channels would fail here.
    EXPECT_FLOAT_EQ(cam->backgroundColor.r, background.r);
    EXPECT_FLOAT_EQ(cam->backgroundColor.b, background.b);
    EXPECT_FLOAT_EQ(o.transform().position().z, -10);
}

TEST_F(SceneBuilderTest, AButtonOnAnImageTakesThePointerThroughIt) {
    Image& picture =
        UiBuild::MakeImage(*canvasObject, "Picture", {.size = {400, 200}}, {.sprite = "", .sliced = false});
    // A built image lets the pointer pass until a button is put on it; AddButton has to switch the
    // target on, or the tap below would never reach the button.
    EXPECT_FALSE(picture.raycastTarget);
    Button& button = UiBuild::AddButton(picture);
    EXPECT_TRUE(picture.raycastTarget);
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // The tap lands at the centre of the 1280 by 720 screen, which is the same point whether y is
    // counted from the top or the bottom. 0.1 seconds makes 6 frames, enough for the press and
    // release to become one click.
    RunScript("0 tap 640 360\n", 0.1);
    EXPECT_EQ(clicks, 1);
}

// Labels measured with the game's fonts: one that fits on a single line beside the icon takes one
// line (never broken for a larger size), clear of the icon and inside the button; one too long
// for a line wraps and still stays inside its box.
TEST_F(SceneBuilderTest, AButtonLabelKeepsToOneLineBesideItsIconWhenItFits) {
    world.AddSystem<RenderSystem>();
    struct Case {
        Vec2 size;
        std::string label;
        std::string icon;
        bool oneLine;
    } cases[] = {
        {{380, 120}, "MORE TIME", "ui/icon_play", true},
        {{380, 120}, "PLUS DE TEMPS", "ui/icon_play", true},
        {{340, 120}, "NO, THANKS", "", true},
        {{560, 120}, "FORTSCHRITT ZURÜCKSETZEN", "", true},
        {{300, 120}, "WATCH A VIDEO AND GET TWENTY MORE SECONDS OF TIME", "ui/icon_play", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The label size follows the button's height and the cast drops the fraction: 120 * 0.36 =
        // 43.2 gives 43.
        Button& button = UiBuild::MakeButton(*canvasObject, "Button", {.size = c.size},
                                             {.sprite = "ui/button_green",
                                              .label = c.label,
                                              .labelSize = static_cast<int>(c.size.y * 0.36f),
                                              .icon = c.icon});
        GameObject& o = button.gameObject();
        Text* label = o.GetComponentInChildren<Text>(true);
        ASSERT_NE(label, nullptr);
        const Text::Layout layout = label->ComputeLayout();
        // The type needs its namespace here, because inside the fixture a bare Rect means the
        // helper method that lays out a child.
        const engine::Rect box = label->rectTransform().ScreenRect();
        const engine::Rect face = o.GetComponent<RectTransform>()->ScreenRect();
        // The layout is measured in canvas units but ScreenRect in pixels, so the sizes below are
        // multiplied by this first. If a 380 wide button covered 190 pixels, k would be 0.5.
        const float k = face.width / c.size.x;  // screen pixels per canvas unit
        // Two booleans are compared, so the long label fails if it does end up on one line, just
        // as a short one fails if it wraps.
        EXPECT_EQ(layout.lines.size() == 1, c.oneLine)
            << layout.lines.size() << " lines at " << layout.fontSize;
        // Half a pixel is allowed for rounding in the conversion from canvas units.
        EXPECT_LE(layout.size.x * k, box.width + 0.5f) << "the words run out of their box";
        EXPECT_LE(layout.size.y * k, box.height + 0.5f);
        EXPECT_GE(box.x, face.x);
        EXPECT_LE(box.xMax(), face.xMax());
        // With an icon, the label's box must start at or after the icon's right edge. Finding no
        // icon is accepted only for the cases that asked for none, so an icon that failed to build
        // can't pass unnoticed.
        if (GameObject* icon = o.Find("Icon"))
            EXPECT_GE(box.x, icon->GetComponent<RectTransform>()->ScreenRect().xMax())
                << "the box covers the icon";
        else
            EXPECT_TRUE(c.icon.empty()) << "no icon was built";
        // All cases share one canvas, so each removes its button and steps a frame before the next
        // is built.
        world.Destroy(&o);
        Frames(1);
    }
}

}  // namespace
