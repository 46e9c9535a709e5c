#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/platform/sdl/sdl_render_backend.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "tests/render/support/software_screen.h"

using namespace engine;

namespace {

// Two ground pieces side by side on a software screen (100 px a unit), each drawn from its own
// cached picture: their origins lie at different places between pixels.
class MeshSeamTest : public ::testing::Test {
protected:
    pixel_test::SoftwareScreen screen;
    std::unique_ptr<SdlRenderBackend> backend;
    std::unique_ptr<World> world;
    GameObject* cam = nullptr;

    void SetUp() override {
        ASSERT_NE(screen.renderer, nullptr) << SDL_GetError();
        backend = std::make_unique<SdlRenderBackend>(screen.renderer, 1280, 720);
        ASSERT_TRUE(backend->PrefersCachedGeometry());
        NewWorld();
    }
    void NewWorld() {
        world = std::make_unique<World>();
        world->AddSystem<RenderSystem>(backend.get());
        cam = &world->CreateObject("cam");
        auto& c = cam->AddComponent<Camera>();
        c.orthographicSize = 3.6f;
        c.backgroundColor = {0, 0, 1, 1};
    }
    void TearDown() override {
        world.reset();
        backend.reset();
    }
    // The columns of a row through the pieces that show the background, between the first brown
    // pixel and the last; and how many pixels that run is.
    int GapColumns(int y, int* run) {
        std::vector<uint32_t> pixels;
        if (!backend->ReadScreen(pixels)) return -1;
        const uint32_t* row = pixels.data() + 1280 * y;
        int first = -1, last = -1, background = 0;
        for (int x = 0; x < 1280; ++x)
            if ((row[x] & 0xFFFFFF) != 0x0000FF) {
                if (first < 0) first = x;
                last = x;
            }
        for (int x = first; first >= 0 && x <= last; ++x) background += (row[x] & 0xFFFFFF) == 0x0000FF;
        *run = first < 0 ? 0 : last - first + 1;
        return background;
    }
    // A brown band from x0 to x1 (local units) and 2 units down from the origin.
    void Piece(float originX, float x0, float x1) {
        GameObject& o = world->CreateObject("piece");
        o.transform().SetPosition(Vec2{originX, 0});
        auto& mr = o.AddComponent<MeshRenderer>();
        mr.mesh.vertices = {{x0, -2}, {x1, -2}, {x1, 0}, {x0, 0}};
        mr.mesh.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        mr.mesh.colors = std::vector<Color>(4, Color{0.5f, 0.3f, 0.1f, 1});
        mr.mesh.triangles = {0, 1, 2, 0, 2, 3};
        mr.MarkMeshChanged();
    }
};

TEST_F(MeshSeamTest, NeighbouringCachedPiecesMeetWithoutAGapWhereverTheCameraIs) {
    // The shared edge at x = 2.002: the left piece's origin 0.4 px past a pixel, the right one's 0.6.
    Piece(0.004f, 0, 1.998f);
    Piece(2.006f, -0.004f, 2.0f);
    for (float camX : {0.0f, 0.0013f, 0.0021f, 0.0037f, 0.0049f, 0.0062f, 0.0081f, 0.0095f, 3.0047f}) {
        cam->transform().SetPosition(Vec3{camX, 0, -10});
        world->Step(1.0 / 60.0);
        std::vector<uint32_t> pixels;
        ASSERT_TRUE(backend->ReadScreen(pixels));
        // A row through both pieces: from the first brown pixel to the last, no background.
        const uint32_t* row = pixels.data() + 1280 * 470;
        int first = -1, last = -1, background = 0;
        for (int x = 0; x < 1280; ++x)
            if ((row[x] & 0xFFFFFF) != 0x0000FF) {
                if (first < 0) first = x;
                last = x;
            }
        ASSERT_GE(first, 0) << camX;
        for (int x = first; x <= last; ++x) background += (row[x] & 0xFFFFFF) == 0x0000FF;
        EXPECT_EQ(background, 0) << "camera at " << camX << ": a seam between " << first << " and " << last;
        EXPECT_NEAR(last - first + 1, 400, 1) << camX;
    }
}

TEST_F(MeshSeamTest, PiecesWhoseSharedEdgeFallsOnAWholePixelMeet) {
    // A still camera with the world's origin on a whole pixel puts an edge at a whole unit on a
    // whole pixel too, each piece reaching it from another origin (float sums a hair either side).
    struct Case {
        float leftOrigin, rightOrigin, edge;
    };
    const Case cases[] = {{0.004f, 2.006f, 2}, {-1.3f, 2.7f, 2},  {0.37f, 1.01f, 1},    {-2.9f, 0.1f, -1},
                          {0.123f, 3.3f, 3},   {0.61f, 3.97f, 3}, {-3.33f, -0.77f, -2}, {0.51f, 2.49f, 1.5f}};
    for (const Case& c : cases) {
        NewWorld();
        Piece(c.leftOrigin, c.edge - 2 - c.leftOrigin, c.edge - c.leftOrigin);
        Piece(c.rightOrigin, c.edge - c.rightOrigin, c.edge + 2 - c.rightOrigin);
        for (float camX : {0.0f, 0.25f, -0.5f, 1.0f}) {
            cam->transform().SetPosition(Vec3{camX, 0, -10});
            world->Step(1.0 / 60.0);
            int run = 0;
            EXPECT_EQ(GapColumns(470, &run), 0) << "edge at " << c.edge << ", origins " << c.leftOrigin
                                                << " and " << c.rightOrigin << ", camera at " << camX;
            EXPECT_EQ(run, 400) << c.edge << " camera " << camX;
        }
    }
}

}  // namespace
