/*
 * Draws one image repeatedly through a backend that keeps what it receives, and compares that with
 * vertices worked out afresh from the image's current geometry, transform and colour. Between
 * draws a property of the image or its parent changes and the alpha alternates, so vertices left
 * over from an earlier draw show up as a mismatch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/platform/null/null_render_backend.h"
#include "engine/render/sprite.h"
#include "tests/ui/support/ui_fixture.h"

using namespace engine;

namespace {

// Keeps the vertices and indices of the last geometry drawn.
class GeometryBackend : public NullRenderBackend {
public:
    // Replaced at each call; a draw that makes no call leaves the earlier contents in place.
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    void DrawGeometry(TextureId, const Vertex* v, int n, const int* idx, int ni, bool) override {
        // Copied because the test compares after DrawUi has returned, when the caller's arrays
        // need not exist any more.
        vertices.assign(v, v + n);
        indices.assign(idx, idx + ni);
    }
};

// The sheet is 256 wide, so the 64-pixel sprites at x 0 and 64 cover u 0 to 0.25 and 0.25 to 0.5;
// switching between them must change the coordinates.
Sprite Picture(float x, float w, float h, SpriteBorder border = {}) {
    Sprite s;
    s.name = "test/picture";
    s.rect = {x, 0, w, h};
    s.imageSize = {256, 128};
    s.border = border;
    return s;
}

}  // namespace

class ImageDrawnTest : public UiFixture {
protected:
    // Has to be declared before image, whose initializer uses it: members are initialized in order
    // of declaration, after the base class.
    GameObject& holder =
        Rect(*canvasObject, "Holder", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 400}).gameObject();
    Image& image = Panel(holder, "Image", {30, -20}, {200, 100});
    Sprite plain = Picture(0, 64, 64), framed = Picture(64, 64, 64, {16, 16, 16, 16});
    GeometryBackend backend;

    // The vertices as made from the image's geometry now, in screen space.
    std::vector<Vertex> MadeNow(float alpha) const {
        const Image::Geometry g = image.BuildGeometry();
        const Sprite* s = image.activeSprite();
        std::vector<Vertex> out(g.positions.size());
        for (size_t i = 0; i < out.size(); ++i) {
            // Goes through the transform, which brings in the holder's position, turn and scale.
            out[i].position = image.gameObject().transform().TransformPoint({g.positions[i], 0}).xy();
            out[i].color = image.DrawColor(alpha);
            // Maps uvs within the sprite to the sheet and flips v. For framed, (0, 0) gives 64 /
            // 256 = 0.25 and 64 / 128 = 0.5, while (1, 1) gives 0.5 and 0.
            if (s)
                out[i].uv = {(s->rect.x + g.uvs[i].x * s->rect.width) / s->imageSize.x,
                             (s->rect.y + (1 - g.uvs[i].y) * s->rect.height) / s->imageSize.y};
        }
        return out;
    }
};

TEST_F(ImageDrawnTest, VerticesKeptFromTheLastDrawAreMadeAgainWhenAnythingTheyComeFromChanges) {
    image.SetSprite(&plain);
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes pile up, so order matters. At the tiled step the sprite is framed again, the
    // multiplier is still 2 and the centre is still left out.
    const Change changes[] = {
        {"nothing", [] {}},
        {"the parent moved",
         [&] {
             holder.transform().SetLocalPosition({12, 7, 0});
         }},
        {"the parent turned", [&] { holder.transform().SetLocalRotation(15); }},
        {"the parent scaled",
         [&] {
             holder.transform().SetLocalScale({1.5f, 0.75f, 1});
         }},
        {"resized",
         [&] {
             image.rectTransform().SetSizeDelta({260, 90});
         }},
        {"moved in its parent",
         [&] {
             image.rectTransform().SetAnchoredPosition({-40, 10});
         }},
        {"another sprite", [&] { image.SetSprite(&framed); }},
        {"sliced", [&] { image.type = Image::Type::Sliced; }},
        {"no centre", [&] { image.fillCenter = false; }},
        {"finer borders", [&] { image.pixelsPerUnitMultiplier = 2; }},
        {"filled", [&] { image.type = Image::Type::Filled; }},
        {"less filled", [&] { image.fillAmount = 0.4f; }},
        {"radial", [&] { image.fillMethod = FillMethod::Radial360; }},
        {"from the top", [&] { image.fillOrigin = 2; }},
        {"the other way", [&] { image.fillClockwise = false; }},
        {"simple, aspect kept",
         [&] {
             image.type = Image::Type::Simple;
             image.preserveAspect = true;
         }},
        {"tinted",
         [&] {
             image.color = {1, 0.5f, 0.25f, 0.8f};
         }},
        {"a pressed look", [&] { image.overrideSprite = &plain; }},
        {"tiled",
         [&] {
             image.overrideSprite = nullptr;
             image.type = Image::Type::Tiled;
         }},
    };
    float alpha = 1;
    for (const Change& change : changes) {
        change.apply();
        // The exact comparison works because 1 is assigned, never calculated; the first draw gets
        // 0.6.
        alpha = alpha == 1 ? 0.6f : 1;  // the canvas group's alpha changes too, every other draw
        UiDrawContext ctx{backend, alpha, 1};
        image.DrawUi(ctx);
        const std::vector<Vertex> want = MadeNow(alpha);
        // Stops on a different count, since the loop below indexes both lists up to want.size().
        ASSERT_EQ(backend.vertices.size(), want.size()) << change.what;
        EXPECT_EQ(backend.indices, image.BuildGeometry().indices) << change.what;
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(backend.vertices[i].position, want[i].position) << change.what << ", vertex " << i;
            EXPECT_EQ(backend.vertices[i].uv, want[i].uv) << change.what << ", vertex " << i;
            EXPECT_EQ(backend.vertices[i].color, want[i].color) << change.what << ", vertex " << i;
        }
    }
}
