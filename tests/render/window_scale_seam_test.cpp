#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/platform/sdl/sdl_render_backend.h"
#include "engine/platform/sdl/sdl_window_pixels.h"
#include "engine/render/camera.h"
#include "engine/render/image_bytes.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "tests/render/support/software_screen.h"

using namespace engine;
using engine::pixel_test::MakePicture;

namespace {

// The window pixels SDL's software renderer covers with a copy to `to` at `scale`: corner and size
// each multiplied and cut toward zero.
struct Span {
    int from, count;
};
Span AsSdlPlaces(float at, float size, float scale) {
    const float first = at * scale, length = size * scale;
    return {static_cast<int>(first), static_cast<int>(length)};
}

TEST(WindowPixels, RectanglesSharingAnEdgeMeetOnTheSamePixelAtEveryScale) {
    // Edges along one axis: whole pixels as slices have them, fractions, and some left of the screen.
    const std::vector<std::vector<float>> rows = {
        {101, 114, 388, 401},
        {0, 13, 27, 41, 55, 1279, 1280},
        {-57, -3, 7, 19.5f, 33.25f, 640.7f},
        {3.3f, 40.1f, 77.9f, 115.7f},
    };
    for (float scale : {1.5f, 0.8f, 1366.0f / 1280.0f, 1.0f / 3.0f, 2.25f})
        for (const auto& edges : rows)
            for (size_t i = 0; i + 1 < edges.size(); ++i) {
                const float a = edges[i], b = edges[i + 1];
                const SDL_FRect placed = OnWindowPixels({a, a, b - a, b - a}, scale, scale);
                const Span x = AsSdlPlaces(placed.x, placed.w, scale);
                const Span y = AsSdlPlaces(placed.y, placed.h, scale);
                // The near edge stays where the renderer put it; the far one is the next one's near edge.
                EXPECT_EQ(x.from, static_cast<int>(a * scale)) << scale << " " << a;
                EXPECT_EQ(x.from + x.count, static_cast<int>(b * scale)) << scale << " " << a << ".." << b;
                EXPECT_EQ(y.from, x.from);
                EXPECT_EQ(y.count, x.count);
            }
    // Unscaled, nothing moves, fractions included.
    for (SDL_FRect r : {SDL_FRect{10.5f, 3.25f, 10.5f, 7.75f}, SDL_FRect{-4, 0, 1280, 720}}) {
        const SDL_FRect same = OnWindowPixels(r, 1, 1);
        EXPECT_EQ(same.x, r.x);
        EXPECT_EQ(same.y, r.y);
        EXPECT_EQ(same.w, r.w);
        EXPECT_EQ(same.h, r.h);
    }
}

// The paint is red; the screen under it blue, and the bands beside a letterboxed screen black: a
// pixel without the paint's red inside a picture is a gap.
constexpr uint32_t kPaint = 0xFFE03020u;
bool Painted(uint32_t pixel) { return ((pixel >> 16) & 0xFF) > 0x40; }

// A panel's picture: one colour, its corners see-through as a rounded button's are.
uint32_t Panel(int x, int y) {
    const bool corner = (x < 2 || x > 27) && (y < 2 || y > 27);
    return corner ? 0x00E03020u : kPaint;
}
// A tile: one colour, translucent only by a hair in its middle, so it is blended as a cloud is.
uint32_t Tile(int x, int y) { return x == 15 && y == 15 ? 0xFEE03020u : kPaint; }
// A cloud layer large enough to be drawn by its coverage: solid tiles among translucent ones.
uint32_t Cloud(int x, int y) { return (x / 64 + y / 16) % 3 == 1 ? 0x80E03020u : kPaint; }

// The game's 1280x720 screen in a window of another size, drawn by SDL's software renderer.
struct WindowSize {
    int width, height;
};

class WindowScaleSeamTest : public ::testing::TestWithParam<WindowSize> {
protected:
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderBackend> backend;
    TextureId panel = 0, tile = 0, cloud = 0;

    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, GetParam().width, GetParam().height, 32,
                                                 SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_RenderSetLogicalSize(renderer, 1280, 720);
        backend = std::make_unique<SdlRenderBackend>(renderer, 1280, 720);
        panel = backend->TextureFromPixels("panel", MakePicture(30, 30, Panel));
        tile = backend->TextureFromPixels("tile", MakePicture(30, 30, Tile));
        cloud = backend->TextureFromPixels("cloud", MakePicture(320, 256, Cloud));
    }
    void TearDown() override {
        backend.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }

    void BeginFrame() {
        backend->BeginScreen();
        backend->BeginFrame();
        backend->DrawTexture(0, {}, {0, 0, 1280, 720}, Color{0, 0, 1, 1}, 0, {}, false, false);
    }
    uint32_t At(int x, int y) const {
        return static_cast<const uint32_t*>(
                   surface->pixels)[static_cast<size_t>(y) * (surface->pitch / 4) + x] |
               0xFF000000u;
    }
    // Along a row (or a column) of the window: the first painted pixel, the last, and how many
    // between them are not painted.
    struct Run {
        int first = -1, last = -1, gaps = 0;
    };
    Run Along(int fixed, bool row) const {
        Run r;
        const int n = row ? surface->w : surface->h;
        for (int i = 0; i < n; ++i)
            if (Painted(row ? At(i, fixed) : At(fixed, i))) {
                if (r.first < 0) r.first = i;
                r.last = i;
            }
        for (int i = r.first; r.first >= 0 && i <= r.last; ++i)
            r.gaps += !Painted(row ? At(i, fixed) : At(fixed, i));
        return r;
    }
    // The window pixel under a point of the game's screen (y up).
    int WindowX(float x) const { return static_cast<int>(x * Scale() + ViewX()); }
    int WindowY(float y) const { return static_cast<int>((720 - y) * Scale() + ViewY()); }
    float Scale() const {
        float sx = 1, sy = 1;
        SDL_RenderGetScale(renderer, &sx, &sy);
        return sx;
    }
    float ViewX() const { return (surface->w - 1280 * Scale()) / 2; }
    float ViewY() const { return (surface->h - 720 * Scale()) / 2; }
};

struct Quads {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    // A quad from (x0, y0) to (x1, y1) on the screen (y up) showing u0..u1 by v0..v1 of the picture
    // (v down, from the quad's top).
    void Add(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
        const int base = static_cast<int>(vertices.size());
        // Corners and triangles in the order a UI image gives them.
        vertices.push_back({{x0, y0}, Color::White(), {u0, v1}});
        vertices.push_back({{x1, y0}, Color::White(), {u1, v1}});
        vertices.push_back({{x1, y1}, Color::White(), {u1, v0}});
        vertices.push_back({{x0, y1}, Color::White(), {u0, v0}});
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    }
};

// A nine-sliced panel: 10-pixel borders of the 30-pixel picture shown `border` wide.
Quads NineSlice(Rect r, float border) {
    Quads q;
    const float xs[4] = {r.x, r.x + border, r.xMax() - border, r.xMax()};
    const float ys[4] = {r.y, r.y + border, r.yMax() - border, r.yMax()};
    const float us[4] = {0, 1.0f / 3, 2.0f / 3, 1};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            q.Add(xs[x], ys[y], xs[x + 1], ys[y + 1], us[x], 1 - us[y + 1], us[x + 1], 1 - us[y]);
    return q;
}

// A strip of tiles `tile` wide, the last one cut at the strip's end; a whole tile's u worked out as
// a UI image works it out, which can come to a hair past 1.
Quads Tiles(Rect r, float tile) {
    Quads q;
    for (float x = r.x; x < r.xMax() - 1e-3f; x += tile) {
        const float end = std::min(x + tile, r.xMax());
        q.Add(x, r.y, end, r.yMax(), 0, 0, (end - x) / tile, 1);
    }
    return q;
}

TEST_P(WindowScaleSeamTest, SlicedAndTiledPicturesMeetWithoutAGapRowOrColumn) {
    struct Case {
        std::string name;
        TextureId picture;
        Quads quads;
        Rect box;
    };
    std::vector<Case> cases;
    for (float x : {100.0f, 101.0f, 102.4f, 103.7f})
        for (float width : {301.0f, 300.0f, 277.4f}) {
            const Rect box{x, 201 + x / 3, width, 133 + x / 7};
            cases.push_back({"panel at " + std::to_string(x) + " wide " + std::to_string(width), panel,
                             NineSlice(box, 13 + x / 50), box});
            cases.push_back({"tiles at " + std::to_string(x) + " wide " + std::to_string(width), tile,
                             Tiles(box, 37.3f + x / 100), box});
        }
    for (const Case& c : cases)
        // The second and third frames draw the stretched slices from rasters made between frames.
        for (int frame = 0; frame < 3; ++frame) {
            BeginFrame();
            backend->DrawGeometry(c.picture, c.quads.vertices.data(),
                                  static_cast<int>(c.quads.vertices.size()), c.quads.indices.data(),
                                  static_cast<int>(c.quads.indices.size()), true);
            SDL_RenderFlush(renderer);
            const Rect& b = c.box;
            // Rows and columns across every seam, clear of the panel's see-through corners.
            for (float y : {b.y + b.height * 0.3f, b.y + b.height / 2, b.yMax() - b.height * 0.3f}) {
                const Run r = Along(WindowY(y), true);
                EXPECT_EQ(r.gaps, 0) << c.name << ", frame " << frame << ": row " << WindowY(y) << " from "
                                     << r.first << " to " << r.last;
                EXPECT_NEAR(r.last - r.first + 1, b.width * Scale(), 2.5f) << c.name;
            }
            for (float x : {b.x + 7, b.x + b.width / 2, b.xMax() - 7}) {
                const Run r = Along(WindowX(x), false);
                EXPECT_EQ(r.gaps, 0) << c.name << ", frame " << frame << ": column " << WindowX(x) << " from "
                                     << r.first << " to " << r.last;
                EXPECT_NEAR(r.last - r.first + 1, b.height * Scale(), 2.5f) << c.name;
            }
        }
}

TEST_P(WindowScaleSeamTest, TurnedGeometryReachingAHairPastItsPictureStillDraws) {
    // A tile a hair past its picture's right edge, turned so it is filled as triangles.
    const float c = std::cos(0.3f), s = std::sin(0.3f);
    Quads q;
    q.Add(500, 300, 600, 400, 0, 0, 1.0000001f, 1);
    for (Vertex& v : q.vertices) {
        const Vec2 d = v.position - Vec2{550, 350};
        v.position = Vec2{550 + d.x * c - d.y * s, 350 + d.x * s + d.y * c};
    }
    BeginFrame();
    backend->DrawGeometry(tile, q.vertices.data(), 4, q.indices.data(), 6, true);
    SDL_RenderFlush(renderer);
    const Run r = Along(WindowY(350), true);
    EXPECT_NEAR(r.last - r.first + 1, 100 * Scale(), 12 * Scale());
    EXPECT_EQ(r.gaps, 0);
}

TEST_P(WindowScaleSeamTest, APictureDrawnByItsCoverageShowsNoGapBetweenItsParts) {
    for (Rect dst : {Rect{101, 113, 320, 256}, Rect{250.6f, 77.3f, 320, 256}, Rect{-37, 401, 320, 256}}) {
        // Asked for two frames running, its coverage is read between frames and then drawn by it.
        for (int frame = 0; frame < 4; ++frame) {
            BeginFrame();
            backend->DrawTexture(cloud, {0, 0, 320, 256}, dst, Color::White(), 0, {}, false, false);
            SDL_RenderFlush(renderer);
        }
        ASSERT_GE(backend->coverageCount(), 1u);
        const float left = std::max(dst.x, 0.0f), top = std::min(dst.yMax(), 720.0f);
        for (float x : {left + 3, left + 100, dst.xMax() - 3}) {
            const Run r = Along(WindowX(x), false);
            EXPECT_EQ(r.gaps, 0) << "at " << dst.x << "," << dst.y << ": column " << WindowX(x) << " from "
                                 << r.first << " to " << r.last;
        }
        const Run r = Along(WindowY(top - 40), true);
        EXPECT_EQ(r.gaps, 0) << "at " << dst.x << "," << dst.y << ": row from " << r.first << " to "
                             << r.last;
    }
}

TEST_P(WindowScaleSeamTest, NeighbouringGroundPiecesMeetWithoutAGapWhereverTheCameraIs) {
    World world;
    world.AddSystem<RenderSystem>(backend.get());
    GameObject& cam = world.CreateObject("cam");
    auto& camera = cam.AddComponent<Camera>();
    camera.orthographicSize = 3.6f;
    camera.backgroundColor = {0, 0, 1, 1};
    // Two red bands 2 units down from y = 0 (100 px a unit), sharing the edge at x = 2.002 from
    // origins at different places between pixels.
    auto piece = [&](float originX, float x0, float x1) {
        GameObject& o = world.CreateObject("piece");
        o.transform().SetPosition(Vec2{originX, 0});
        auto& mr = o.AddComponent<MeshRenderer>();
        mr.mesh.vertices = {{x0, -2}, {x1, -2}, {x1, 0}, {x0, 0}};
        mr.mesh.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        mr.mesh.colors = std::vector<Color>(4, Color{0.9f, 0.2f, 0.1f, 1});
        mr.mesh.triangles = {0, 1, 2, 0, 2, 3};
        mr.MarkMeshChanged();
    };
    piece(0.004f, 0, 1.998f);
    piece(2.006f, -0.004f, 2.0f);
    for (float camX : {0.0f, 0.0013f, 0.0037f, 0.0062f, 0.0095f, 0.4449f, 1.2371f, 3.0047f}) {
        cam.transform().SetPosition(Vec3{camX, 0, -10});
        world.Step(1.0 / 60.0);
        SDL_RenderFlush(renderer);
        for (float y : {170.0f, 250.0f, 350.0f}) {
            const Run r = Along(WindowY(y), true);
            ASSERT_GE(r.first, 0) << camX;
            EXPECT_EQ(r.gaps, 0) << "camera at " << camX << ": row " << WindowY(y) << " from " << r.first
                                 << " to " << r.last;
            EXPECT_NEAR(r.last - r.first + 1, 400 * Scale(), 2.5f) << camX;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowScaleSeamTest,
                         ::testing::Values(WindowSize{1920, 1080}, WindowSize{1024, 768},
                                           WindowSize{1366, 768}, WindowSize{1280, 720}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
