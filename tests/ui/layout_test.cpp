/*
 * Checks where rects, layout groups and texts end up for known inputs, mostly by comparing screen
 * rects with positions worked out by hand. Many tests set the screen to 1920x1080, where one
 * canvas unit is one pixel, so the expected numbers can be read straight from the anchors and
 * sizes. Others change the screen size to see that the scale follows its height. Tests that change
 * the tree after that call Layout() before reading positions again.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "tests/ui/support/ui_fixture.h"

using namespace engine;

namespace {
// Takes the bottom-left corner and the size in screen pixels, and allows 0.01 for float rounding.
void ExpectRect(const engine::Rect& r, float x, float y, float w, float h, const char* what) {
    EXPECT_NEAR(r.x, x, 0.01f) << what;
    EXPECT_NEAR(r.y, y, 0.01f) << what;
    EXPECT_NEAR(r.width, w, 0.01f) << what;
    EXPECT_NEAR(r.height, h, 0.01f) << what;
}
}  // namespace

class LayoutTest : public UiFixture {};

TEST_F(LayoutTest, CanvasMatchesTheScreenHeightAtTheReferenceResolution) {
    ui.SetScreenSize(1280, 720);
    EXPECT_NEAR(canvas->scaleFactor(), 720.0f / 1080.0f, 1e-5f);
    EXPECT_NEAR(canvas->size().x, 1920, 0.01f);
    EXPECT_NEAR(canvas->size().y, 1080, 0.01f);
    // The scale is 1125 / 1080, so the width becomes 2436 * 1080 / 1125 = 2338.56 units. Only the
    // height stays fixed.
    ui.SetScreenSize(2436, 1125);  // a wide phone: the canvas keeps 1080 units of height
    EXPECT_NEAR(canvas->size().y, 1080, 0.01f);
    EXPECT_NEAR(canvas->size().x, 2436 * 1080.0f / 1125.0f, 0.05f);
}

TEST_F(LayoutTest, AnchoredRectsFollowTheScreenAtTwoSizes) {
    // A corner badge, a centred panel, a stretched bar with margins and a child inside the panel.
    RectTransform& corner = Rect(*canvasObject, "Corner", {1, 1}, {1, 1}, {-20, -20}, {100, 50}, {1, 1});
    RectTransform& centre = Rect(*canvasObject, "Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 300});
    RectTransform& bar = Rect(*canvasObject, "Bar", {0, 0}, {1, 0}, {0, 0}, {0, 80}, {0.5f, 0});
    // The bar is anchored along the bottom edge, so the two offsets give margins of 40 at each
    // side and a span from 10 to 90 in height: 80 high and 80 narrower than the canvas.
    bar.SetOffsetMin({40, 10});
    bar.SetOffsetMax({-40, 90});
    RectTransform& inner = Rect(centre.gameObject(), "Inner", {0, 0}, {0, 0}, {10, 10}, {50, 50}, {0, 0});

    struct Case {
        int w, h;
    } cases[] = {{1280, 720}, {1920, 1080}, {2436, 1125}};
    for (const Case& c : cases) {
        ui.SetScreenSize(c.w, c.h);
        float k = c.h / 1080.0f;  // screen pixels per canvas unit
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // The pivot is the top right corner, 20 in from the screen's. The left edge is thus 20 +
        // 100 units from the right and the bottom 20 + 50 from the top. At 1920x1080 that is
        // (1800, 1010).
        ExpectRect(corner.ScreenRect(), c.w - 120 * k, c.h - 70 * k, 100 * k, 50 * k, "corner");
        ExpectRect(centre.ScreenRect(), c.w / 2.0f - 300 * k, c.h / 2.0f - 150 * k, 600 * k, 300 * k,
                   "centre");
        ExpectRect(bar.ScreenRect(), 40 * k, 10 * k, c.w - 80 * k, 80 * k, "bar");
        // The inner rect starts 10 units inside the panel's bottom left corner, so -300 and -150
        // from the centre become -290 and -140.
        ExpectRect(inner.ScreenRect(), c.w / 2.0f - 290 * k, c.h / 2.0f - 140 * k, 50 * k, 50 * k, "inner");
    }
}

TEST_F(LayoutTest, OffsetsSizeAndPositionAgree) {
    RectTransform& r = Rect(*canvasObject, "R", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    r.SetStretch(10, 20, 30, 40);
    EXPECT_EQ(r.offsetMin(), (Vec2{10, 20}));
    // The right and top insets turn negative, because offsetMax is measured from the upper anchor
    // and points inwards.
    EXPECT_EQ(r.offsetMax(), (Vec2{-30, -40}));
    EXPECT_NEAR(r.size().x, 1920 - 40, 0.01f);
    EXPECT_NEAR(r.size().y, 1080 - 60, 0.01f);
    // Moving one corner keeps the other where it is.
    r.SetOffsetMin({0, 0});
    EXPECT_EQ(r.offsetMax(), (Vec2{-30, -40}));
    EXPECT_NEAR(r.ScreenRect().x, 0, 0.01f);
    r.SetOffsetMax({0, 0});
    EXPECT_NEAR(r.size().x, 1920, 0.01f);
    EXPECT_EQ(r.anchoredPosition(), (Vec2{0, 0}));
}

TEST_F(LayoutTest, ScaleAndRotationApplyAroundThePivot) {
    RectTransform& r = Rect(*canvasObject, "R", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    r.transform().SetLocalScale({2, 2, 1});
    ui.SetScreenSize(1920, 1080);
    // The pivot is the centre, so doubling 200x100 spreads it evenly to 400x200 and the left edge
    // goes from 860 to 760.
    ExpectRect(r.ScreenRect(), 960 - 200, 540 - 100, 400, 200, "scaled");
    r.transform().SetLocalScale({1, 1, 1});
    r.transform().SetLocalRotation(90);
    ExpectRect(r.ScreenRect(), 960 - 50, 540 - 100, 100, 200, "turned");
    // This point is 90 above the centre, within the turned half height of 100. The next is 90 to
    // the right, beyond the turned half width of 50, though it would have been inside before the
    // turn.
    EXPECT_TRUE(r.ContainsScreenPoint({960, 630}));
    EXPECT_FALSE(r.ContainsScreenPoint({1050, 540}));
}

TEST_F(LayoutTest, AMoveOfTheTransformBecomesTheAnchoredPosition) {
    RectTransform& a = Rect(*canvasObject, "A", {0, 0}, {0, 0}, {100, 100}, {50, 50});
    RectTransform& b = Rect(*canvasObject, "B", {1, 1}, {1, 1}, {-100, -100}, {50, 50});
    Vec2 before = a.ScreenRect().Center();
    // Keeping the place means the anchored position must be worked out anew against b's top right
    // corner, which the screen change below then puts to the test.
    a.gameObject().SetParent(&b.gameObject(), true);  // keeps where it is on screen
    ui.Layout();
    Vec2 after = a.ScreenRect().Center();
    EXPECT_NEAR(after.x, before.x, 0.01f);
    EXPECT_NEAR(after.y, before.y, 0.01f);
    // And it stays anchored to its new parent when the screen changes.
    ui.SetScreenSize(1920, 1080);
    Vec2 bc = b.ScreenRect().Center();
    Vec2 ac = a.ScreenRect().Center();
    // In canvas units a was at (100, 100) and b at (1820, 980), so the distance is (-1720, -880),
    // and at this screen size that is also the distance in pixels.
    EXPECT_NEAR(ac.x - bc.x, (100 - 1820) * 1.0f, 0.05f);
    EXPECT_NEAR(ac.y - bc.y, (100 - 980) * 1.0f, 0.05f);
}

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenWithSpacingAndPadding) {
    RectTransform& row = Rect(*canvasObject, "Row", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 200});
    auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    group.spacing = 20;
    group.padding = {30, 30, 10, 10};
    group.childAlignment = TextAnchor::MiddleLeft;
    RectTransform* kids[3];
    for (int i = 0; i < 3; ++i)
        kids[i] = &Rect(row.gameObject(), "K" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                        {100 + 50.0f * i, 80});
    ui.SetScreenSize(1920, 1080);
    // The row's left edge plus the padding gives 490. With widths of 100, 150 and 200 and a
    // spacing of 20, the children start at 490, 610 and 780.
    float x = 960 - 500 + 30;
    for (int i = 0; i < 3; ++i) {
        engine::Rect r = kids[i]->ScreenRect();
        EXPECT_NEAR(r.x, x, 0.01f) << i;
        EXPECT_NEAR(r.y, 540 - 40, 0.01f) << i;
        x += r.width + 20;
    }
    EXPECT_NEAR(group.PreferredSize().x, 30 + 100 + 150 + 200 + 2 * 20 + 30, 0.01f);
    // An inactive child takes no place.
    kids[1]->gameObject().SetActive(false);
    ui.Layout();
    // The last child moves up to 610, where the hidden one was, so neither its width nor its
    // spacing is counted.
    EXPECT_NEAR(kids[2]->ScreenRect().x, 960 - 500 + 30 + 100 + 20, 0.01f);
}

TEST_F(LayoutTest, GridWithAFitterGrowsWithItsChildren) {
    RectTransform& content = Rect(*canvasObject, "Content", {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    auto& grid = content.gameObject().AddComponent<GridLayoutGroup>();
    grid.cellSize = {200, 100};
    grid.spacing = {10, 10};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    auto& fitter = content.gameObject().AddComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 7; ++i)
        Rect(content.gameObject(), "Cell" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    ui.SetScreenSize(1920, 1080);
    // Seven cells in three columns need three rows, with two gaps between them: 320.
    EXPECT_NEAR(content.size().y, 3 * 100 + 2 * 10, 0.01f);
    engine::Rect last = content.gameObject().GetChild(6)->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(last.x, 0, 0.01f);  // row 3, column 1
    EXPECT_NEAR(last.yMax(), 1080 - 2 * 110, 0.01f);
    EXPECT_NEAR(last.width, 200, 0.01f);
}

// Without a render system a character is 0.6 em wide and a line 1.17 em high, so in a
// 200x100 box "AAAA BBBB" fits on one line up to size 37 and on two lines up to 42.
TEST_F(LayoutTest, BestFitThatKeepsLinesShrinksOntoOneLineAndWrapsOnlyWhenItMust) {
    RectTransform& box = Rect(*canvasObject, "Box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    auto& text = box.gameObject().AddComponent<Text>();
    text.bestFit = true;
    text.bestFitMinSize = 10;
    text.bestFitMaxSize = 40;
    const std::string longText = "one two three four five six seven eight nine ten";
    text.SetText(longText);
    // Measured before any case sets bestFitKeepsLines, as the size that plain wrapping gives. By
    // the widths above it is 21: four lines are 98.28 high, while at 22 they would be 102.96.
    const int wrappedLongSize = text.ResolvedFontSize();
    struct Case {
        std::string text;
        bool keepsLines;
        size_t lines;
        int size;
    } cases[] = {
        {"AAAA BBBB", false, 2, 40},           // plain best fit breaks it for the bigger size
        {"AAAA BBBB", true, 1, 37},            // kept on one line, smaller
        {"AAAA\nBBBB", true, 2, 40},           // its own line break stays
        {longText, true, 4, wrappedLongSize},  // too long for one line even at the minimum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + (c.keepsLines ? " (keeps lines)" : ""));
        text.SetText(c.text);
        text.bestFitKeepsLines = c.keepsLines;
        Text::Layout l = text.ComputeLayout();
        EXPECT_EQ(l.fontSize, c.size);
        EXPECT_EQ(l.lines.size(), c.lines);
        EXPECT_LE(l.size.x, 200.01f);
        EXPECT_LE(l.size.y, 100.01f);
    }
}

TEST_F(LayoutTest, TextWrapsAtItsWidthAndBestFitShrinksToFit) {
    RectTransform& box = Rect(*canvasObject, "Box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 100});
    auto& text = box.gameObject().AddComponent<Text>();
    text.fontSize = 30;
    text.SetText("one two three four five six seven eight nine ten");
    Text::Layout l = text.ComputeLayout();
    ASSERT_GT(l.lines.size(), 1u);
    for (const auto& line : l.lines) EXPECT_LE(line.width, 300.01f);
    text.bestFit = true;
    text.bestFitMinSize = 8;
    text.bestFitMaxSize = 60;
    int fitted = text.ResolvedFontSize();
    EXPECT_GE(fitted, 8);
    // At size 30 a character is 18 wide, so the text wraps to four lines about 140 high, too much
    // for the box. Best fit must therefore go below 30 although its maximum is 60.
    EXPECT_LT(fitted, 30);
    text.bestFit = false;
    text.SetText("<b>Bold</b> and <color=#ff0000>red</color>");
    l = text.ComputeLayout();
    ASSERT_EQ(l.lines.size(), 1u);
    // The tags take no room and split the text into "Bold", " and " and "red", so the coloured run
    // is the third.
    ASSERT_EQ(l.lines[0].runs.size(), 3u);
    EXPECT_TRUE(l.lines[0].runs[0].bold);
    EXPECT_EQ(l.lines[0].runs[2].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(l.lines[0].runs[2].text, "red");
}
