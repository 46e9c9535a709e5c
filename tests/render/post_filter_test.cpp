/*
 * Checks the camera's post filter and the mesh cache by reading the draw records of a backend that
 * draws nothing. A test sets up a camera, steps the world and looks at the kind, order and place
 * of what was recorded. Records pile up from frame to frame, so they are cleared before a step
 * whose draws are counted. The warp of the fish eye is checked directly, without a world.
 */
#include "engine/render/post_filter.h"

#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/platform/null/null_render_backend.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

using Kind = NullRenderBackend::DrawRecord::Kind;

// A backend that asks for meshes to be cached, as a software renderer does, and notes targets.
class SlowTrianglesBackend : public NullRenderBackend {
public:
    bool PrefersCachedGeometry() const override { return true; }
    std::vector<TextureId> targetsSet;
    int released = 0;
    // Notes the target and passes it on, so the base class still follows the current one.
    void SetRenderTarget(TextureId t) override {
        targetsSet.push_back(t);
        NullRenderBackend::SetRenderTarget(t);
    }
    void ReleaseTexture(TextureId) override { ++released; }
};

int Count(const NullRenderBackend& b, Kind kind) {
    int n = 0;
    for (const auto& r : b.records)
        if (r.kind == kind) ++n;
    return n;
}

}  // namespace

// WarpedUv takes a point on the screen and gives the point of the picture to sample there. Corners
// and middle must stay put, and no result may leave 0 to 1, where there is no picture. The step of
// 0.125 is exact in a float, so the loops do reach 1.
TEST(PostFilterTest, FishEyeKeepsCornersAndMagnifiesTheMiddle) {
    PostFilter f;
    f.fishEye = 0.2f;
    for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        Vec2 w = f.WarpedUv(corner);
        EXPECT_NEAR(w.x, corner.x, 1e-6);
        EXPECT_NEAR(w.y, corner.y, 1e-6);
    }
    Vec2 c = f.WarpedUv({0.5f, 0.5f});
    EXPECT_NEAR(c.x, 0.5f, 1e-6);
    Vec2 near = f.WarpedUv({0.6f, 0.5f});
    EXPECT_LT(near.x - 0.5f, 0.1f) << "points near the middle sample closer in: the middle looks bigger";
    for (float x = 0; x <= 1; x += 0.125f)
        for (float y = 0; y <= 1; y += 0.125f) {
            Vec2 w = f.WarpedUv({x, y});
            EXPECT_GE(w.x, -1e-6);
            EXPECT_LE(w.x, 1 + 1e-6);
            EXPECT_GE(w.y, -1e-6);
            EXPECT_LE(w.y, 1 + 1e-6);
        }
}

TEST(PostFilterTest, CameraDrawsThroughTheTargetAndFlashFadesInRealTime) {
    NullRenderBackend backend;  // outlives the world, as the platform's does
    World world;
    world.AddSystem<RenderSystem>(&backend);
    GameObject& c = world.CreateObject("cam");
    c.AddComponent<Camera>();
    auto& filter = c.AddComponent<PostFilter>();
    filter.fishEye = 0.1f;
    // With the time scale at 0 game time stands still, so a flash that faded by it would never
    // end.
    world.clock().timeScale = 0;  // the flash still fades
    filter.Flash(Color::White(), 0.5f);
    backend.records.clear();
    world.Step(1.0 / 60.0);
    // Background fill into the target, the warped grid to the screen, the flash over it.
    ASSERT_GE(backend.records.size(), 3u);
    // Counted from the end, because the number of draws into the target before these two is not
    // fixed by the test.
    EXPECT_EQ(backend.records[backend.records.size() - 2].kind, Kind::Geometry);
    EXPECT_EQ(backend.records.back().kind, Kind::Texture);
    EXPECT_EQ(backend.records.back().texture, 0u);
    EXPECT_EQ(backend.CurrentRenderTarget(), 0u) << "drawing goes back to the screen";
    // With the step above, 41 frames or about 0.68 s, past the flash's 0.5 s.
    for (int i = 0; i < 40; ++i) world.Step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(filter.flashAmount, 0);
    world.clock().timeScale = 1;
}

// Follows one cached mesh through the changes that may and may not redraw it. A Geometry record
// means the triangles were drawn, a Texture record that the cached picture was copied.
TEST(MeshCache, UnchangedMeshIsDrawnOnceIntoATextureAndCopied) {
    SlowTrianglesBackend backend;
    World world;
    world.AddSystem<RenderSystem>(&backend);
    auto& cam = world.CreateObject("cam").AddComponent<Camera>();
    cam.orthographicSize = 3.6f;
    // Without a background fill, the records counted below come from the mesh alone.
    cam.clearColor = false;
    GameObject& g = world.CreateObject("ground");
    auto& mr = g.AddComponent<MeshRenderer>();
    mr.mesh.vertices = {{-2, -2}, {2, -2}, {2, -1}, {-2, -1}};
    mr.mesh.uv = {{0, 0}, {3, 0}, {3, 1}, {0, 1}};
    mr.mesh.triangles = {0, 1, 2, 0, 2, 3};
    mr.MarkMeshChanged();

    auto frame = [&] {
        backend.records.clear();
        backend.targetsSet.clear();
        world.Step(1.0 / 60.0);
    };
    frame();
    EXPECT_EQ(Count(backend, Kind::Geometry), 1) << "first frame fills the cache";
    EXPECT_EQ(Count(backend, Kind::Texture), 1) << "and copies it";
    // Two changes of target: to the cache's texture to draw the mesh, then back to 0, the screen,
    // before the copy.
    ASSERT_EQ(backend.targetsSet.size(), 2u);
    EXPECT_EQ(backend.targetsSet.back(), 0u);
    Rect first = backend.records.back().dst;
    EXPECT_NEAR(first.width, 402, 1) << "the mesh's 4 units at 100 px, and a pixel each side";

    frame();
    EXPECT_EQ(Count(backend, Kind::Geometry), 0) << "nothing changed: only the copy";
    EXPECT_EQ(Count(backend, Kind::Texture), 1);

    cam.transform().SetPosition(Vec2{1, 0});
    frame();
    EXPECT_EQ(Count(backend, Kind::Geometry), 0) << "a moving camera moves the copy";
    // One unit to the right at 100 px a unit moves the copy 100 px to the left.
    EXPECT_FLOAT_EQ(backend.records.back().dst.x, first.x - 100);

    mr.mesh.vertices[2] = {2, 0};
    // Editing the vertices is followed by this call, which tells the renderer its picture is out
    // of date.
    mr.MarkMeshChanged();
    frame();
    EXPECT_EQ(Count(backend, Kind::Geometry), 1) << "a changed mesh is drawn again";

    // Half the size doubles the scale to 200 px a unit, so the picture made at 100 no longer fits
    // and is drawn anew.
    cam.orthographicSize = 1.8f;  // zoom: the picture's scale changed
    frame();
    EXPECT_EQ(Count(backend, Kind::Geometry), 1);
    g.SetActive(false);
    EXPECT_GE(backend.released, 1) << "the cache goes with the renderer";
}
