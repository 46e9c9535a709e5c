/*
 * Checks the shapes an image builds in its sliced, filled and aspect-keeping modes, reading them
 * straight from BuildGeometry without drawing. The tests rely on its layout: four vertices to a
 * quad, the first at the lower left and the third at the upper right, in units around the rect's
 * centre. Where single vertices say little, the total area is compared instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/sprite.h"
#include "tests/ui/support/ui_fixture.h"

using namespace engine;

namespace {

Sprite MakeSprite(float w, float h, SpriteBorder border = {}) {
    Sprite s;
    s.name = "test/panel";
    s.rect = {0, 0, w, h};
    s.imageSize = {w, h};
    s.border = border;
    return s;
}

// Sums half the cross product of two edges per triangle: (0, 0), (4, 0), (0, 2) gives 8 / 2 = 4.
// The absolute value ignores winding, and overlaps count twice.
float Area(const Image::Geometry& g) {
    float a = 0;
    // Written as i + 2 because size() - 2 would wrap round to a huge number for empty geometry.
    for (size_t i = 0; i + 2 < g.indices.size(); i += 3) {
        Vec2 p0 = g.positions[g.indices[i]], p1 = g.positions[g.indices[i + 1]],
             p2 = g.positions[g.indices[i + 2]];
        a += std::fabs((p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y)) / 2;
    }
    return a;
}

}  // namespace

class ImageTest : public UiFixture {
protected:
    Image& image = Panel(*canvasObject, "Image", {0, 0}, {400, 200});
};

TEST_F(ImageTest, SlicedKeepsCornersAndStretchesTheMiddle) {
    // Borders are 16 left, 8 bottom, 16 right and 24 top; the uneven values tell bottom from top
    // in the checks.
    Sprite s = MakeSprite(64, 64, {16, 8, 16, 24});
    image.SetSprite(&s);
    image.type = Image::Type::Sliced;
    Image::Geometry g = image.BuildGeometry();
    ASSERT_EQ(g.quadCount(), 9u);
    // Quad 0 is the lower-left corner: its border size in units, its border share of the texture.
    EXPECT_EQ(g.positions[0], (Vec2{-200, -100}));
    EXPECT_EQ(g.positions[2], (Vec2{-200 + 16, -100 + 8}));
    EXPECT_EQ(g.uvs[2], (Vec2{16.0f / 64, 8.0f / 64}));
    // The centre quad (index 4) spans the rest.
    EXPECT_EQ(g.positions[16], (Vec2{-184, -92}));
    // The upper right is 200 - 16 = 184 and 100 - 24 = 76.
    EXPECT_EQ(g.positions[18], (Vec2{184, 76}));
    EXPECT_NEAR(Area(g), 400 * 200, 0.1f);

    image.fillCenter = false;
    EXPECT_EQ(image.BuildGeometry().quadCount(), 8u);

    // Narrower than its borders: the borders shrink in proportion and still meet.
    image.fillCenter = true;
    image.rectTransform().SetSizeDelta({16, 200});
    g = image.BuildGeometry();
    // Two borders of 16 want 32 units in a width of 16, so both are halved to 8 and meet at x 0.
    EXPECT_NEAR(Area(g), 16 * 200, 0.1f);
    for (const Vec2& p : g.positions) EXPECT_LE(std::fabs(p.x), 8.001f);

    // A sprite without borders draws as a simple quad.
    Sprite plain = MakeSprite(64, 64);
    image.SetSprite(&plain);
    EXPECT_EQ(image.BuildGeometry().quadCount(), 1u);
}

TEST_F(ImageTest, FilledShowsTheFillAmount) {
    Sprite s = MakeSprite(64, 64);
    image.SetSprite(&s);
    image.type = Image::Type::Filled;
    // Origin 0 fills from the left or bottom, 1 from the right or top: a quarter from the right is
    // x 100 to 200 and u 0.75 to 1.
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        Vec2 lo, hi, uvLo, uvHi;
    } cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, {-200, -100}, {-100, 100}, {0, 0}, {0.25f, 1}},
        {FillMethod::Horizontal, 1, 0.25f, {100, -100}, {200, 100}, {0.75f, 0}, {1, 1}},
        {FillMethod::Vertical, 0, 0.5f, {-200, -100}, {200, 0}, {0, 0}, {1, 0.5f}},
        {FillMethod::Vertical, 1, 0.5f, {-200, 0}, {200, 100}, {0, 0.5f}, {1, 1}},
    };
    for (const auto& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillAmount = c.amount;
        Image::Geometry g = image.BuildGeometry();
        ASSERT_EQ(g.quadCount(), 1u);
        EXPECT_EQ(g.positions[0], c.lo);
        EXPECT_EQ(g.positions[2], c.hi);
        EXPECT_EQ(g.uvs[0], c.uvLo);
        EXPECT_EQ(g.uvs[2], c.uvHi);
    }
    // An empty fill gives no triangles at all, not a quad of zero width.
    image.fillAmount = 0;
    EXPECT_TRUE(image.BuildGeometry().indices.empty());
    image.fillAmount = 7;  // clamped to a full fill
    EXPECT_NEAR(Area(image.BuildGeometry()), 400 * 200, 0.1f);
}

TEST_F(ImageTest, RadialFillCoversItsShareOfTheRect) {
    Sprite s = MakeSprite(64, 64);
    image.SetSprite(&s);
    image.type = Image::Type::Filled;
    image.fillMethod = FillMethod::Radial360;
    // The shares hold only for a square: rays 45 degrees apart cut it into triangles of 100 * 100
    // / 2 = 5000, an eighth of 40000. At a sixteenth of a turn the area would be about 2071, not
    // 2500.
    image.rectTransform().SetSizeDelta({200, 200});
    // By angle: at every eighth of a turn the swept share of a square is the amount.
    for (float amount : {0.125f, 0.25f, 0.375f, 0.5f, 0.75f, 0.875f, 1.0f}) {
        for (int origin = 0; origin < 4; ++origin) {
            image.fillAmount = amount;
            image.fillOrigin = origin;
            EXPECT_NEAR(Area(image.BuildGeometry()), 200 * 200 * amount, 1.0f)
                << amount << " from " << origin;
        }
    }
    // A quarter from the bottom, clockwise, is the lower-left quarter.
    image.fillAmount = 0.25f;
    image.fillOrigin = 0;
    // Binding to the member keeps the temporary geometry alive until the loop ends.
    for (const Vec2& p : image.BuildGeometry().positions) {
        EXPECT_LE(p.x, 0.001f);
        EXPECT_LE(p.y, 0.001f);
    }
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInside) {
    Sprite s = MakeSprite(100, 50);
    image.SetSprite(&s);
    image.preserveAspect = true;
    image.rectTransform().SetSizeDelta({400, 400});
    // The scales are 400 / 100 = 4 and 400 / 50 = 8; the smaller one fits, giving 400 by 200 with
    // 100 units left empty above and below.
    Image::Geometry g = image.BuildGeometry();
    EXPECT_EQ(g.positions[0], (Vec2{-200, -100}));
    EXPECT_EQ(g.positions[2], (Vec2{200, 100}));
}
