/*
 * Checks what the render system, its renderers and the sprite library produce, using a backend
 * that keeps a list of draw records in place of a picture. Most tests build objects in a world and
 * let one step of it draw them; the records then tell, in drawing order, which texture, text, line
 * or geometry went where. Some tests call the backend's drawing methods directly, and these clear
 * the records by hand between draws. The library, image header and mesh splitting tests need
 * neither a world nor a window. The last test uses its own backend, which asks for meshes to be
 * cached in a texture.
 */
#include "engine/render/render_system.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/platform/null/null_render_backend.h"
#include "engine/render/camera.h"
#include "engine/render/image_info.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

struct DrawTest : ::testing::Test {
    NullRenderBackend backend;  // outlives the world, as the platform's does
    // Members are destroyed in reverse order of declaration, so the world, which was handed the
    // backend's address, goes first. Moving this line above the backend would turn that round.
    World world;
    RenderSystem* rs = nullptr;
    Camera* cam = nullptr;
    void SetUp() override {
        rs = &world.AddSystem<RenderSystem>(&backend);
        GameObject& c = world.CreateObject("cam");
        cam = &c.AddComponent<Camera>();
        // Half the height of the view in world units: 7.2 units over 720 pixels make 100 pixels
        // per unit. The pixel positions expected below rest on this scale.
        cam->orthographicSize = 3.6f;
        // Several tests count the records exactly, so the camera is told not to clear and the
        // frame holds just what the renderers draw.
        cam->clearColor = false;
    }
    // Draws one frame through the whole world, dropping older records first, so what a test reads
    // afterwards belongs to this frame alone. Records made by hand before the call are lost too.
    void Frame() {
        backend.records.clear();
        world.Step(1.0 / 60.0);
    }
    // Gives the file names without folder or extension, in the order drawn, so "gallery/coin"
    // shows up as "coin". Text, lines and geometry are passed over.
    std::vector<std::string> DrawnFiles() const {
        std::vector<std::string> out;
        for (const auto& r : backend.records)
            if (r.kind == NullRenderBackend::DrawRecord::Kind::Texture)
                out.push_back(std::filesystem::path(backend.TextureFile(r.texture)).stem().string());
        return out;
    }
};

}  // namespace

// The layer decides first, then the order within it, then the depth. In Middle, the wheel with
// order -2 comes before the two with order 5, and of those the car at z 1 comes before the tree at
// z 0.
TEST_F(DrawTest, SpritesDrawBackToFrontByLayerThenOrderThenDepth) {
    struct Item {
        const char* sprite;
        const char* layer;
        int order;
        float z;
    } items[] = {
        // Made out of order on purpose.
        {"gallery/coin", "Foreground", 0, 0},  {"gallery/tree", "Middle", 5, 0},
        {"gallery/sun", "Background", 0, 0},   {"gallery/wheel", "Middle", -2, 0},
        {"gallery/cloud", "Background", 1, 0}, {"gallery/car", "Middle", 5, 1},
    };
    for (const auto& it : items) {
        GameObject& o = world.CreateObject(it.sprite);
        auto& s = o.AddComponent<SpriteRenderer>(it.sprite);
        s.SetSortingLayerName(it.layer);
        s.sortingOrder = it.order;
        o.transform().SetPosition(Vec3{0, 0, it.z});
    }
    Frame();
    // Car and tree share layer and order: the one further away (larger z) goes first.
    EXPECT_EQ(DrawnFiles(), (std::vector<std::string>{"sun", "cloud", "wheel", "car", "tree", "coin"}));
    EXPECT_EQ(rs->lastDrawnCount(), 6);
}

TEST_F(DrawTest, UnknownSortingLayerLogsOnceAndSortsAsDefault) {
    // The capture has to exist before the first lookup, because the second lookup of the same name
    // logs nothing more.
    LogCapture log;
    EXPECT_EQ(SortingLayers::Order("NoSuchLayerName"), SortingLayers::Order("Default"));
    EXPECT_EQ(SortingLayers::Order("NoSuchLayerName"), SortingLayers::Order("Default"));
    EXPECT_EQ(log.Count("NoSuchLayerName"), 1);
    // Compares the two positions with each other rather than with fixed numbers, so layers can be
    // added between them without breaking the test.
    EXPECT_LT(SortingLayers::Order("Background"), SortingLayers::Order("Foreground"));
}

TEST_F(DrawTest, OffscreenAndInactiveRenderersAreNotDrawn) {
    GameObject& a = world.CreateObject("a");
    a.AddComponent<SpriteRenderer>("gallery/coin");
    GameObject& b = world.CreateObject("b");
    b.AddComponent<SpriteRenderer>("gallery/coin");
    // At 100 pixels per unit this is 5000 pixels right of the centre, far beyond the 640 that are
    // visible on that side.
    b.transform().SetPosition(Vec2{50, 0});
    GameObject& c = world.CreateObject("c");
    c.AddComponent<SpriteRenderer>("gallery/coin");
    // This coin sits in the middle of the view, so being inactive is the one thing that keeps it
    // from being drawn.
    c.SetActive(false);
    Frame();
    EXPECT_EQ(rs->lastDrawnCount(), 1);
    // The drawn rectangle: 64 px centred on the screen's middle.
    ASSERT_EQ(backend.records.size(), 1u);
    EXPECT_EQ(backend.records[0].dst, (Rect{640 - 32, 360 - 32, 64, 64}));
}

TEST_F(DrawTest, MissingSpriteLogsOnceAndDrawsAVisiblePlaceholder) {
    LogCapture log;
    GameObject& o = world.CreateObject("ghost");
    auto& s = o.AddComponent<SpriteRenderer>("gallery/no_such_picture");
    // A second renderer with the same missing name, then two frames: four chances to log, and one
    // message expected. The reference to the first renderer is still used after this call, so
    // adding a component must not move the earlier ones.
    o.AddComponent<SpriteRenderer>("gallery/no_such_picture");
    ASSERT_NE(s.sprite(), nullptr);
    EXPECT_TRUE(s.sprite()->placeholder);
    Frame();
    Frame();
    EXPECT_EQ(log.Count("no_such_picture"), 1);
    ASSERT_FALSE(backend.records.empty());
    EXPECT_EQ(backend.records[0].texture, backend.PlaceholderTexture());
    EXPECT_GT(backend.records[0].dst.width, 0);
}

TEST_F(DrawTest, SecondCameraDrawsIntoItsViewportAfterTheFirst) {
    GameObject& o = world.CreateObject("coin");
    o.AddComponent<SpriteRenderer>("gallery/coin");
    GameObject& c2 = world.CreateObject("inset");
    auto& inset = c2.AddComponent<Camera>();
    // The viewport is a quarter of 720 pixels tall, 180, and shows 0.9 units, which gives 200
    // pixels per unit against the main camera's 100. The coin is therefore 128 pixels wide here
    // and 64 in the main view.
    inset.orthographicSize = 0.45f;  // 180 px tall: twice the main camera's scale
    inset.rect = {0.75f, 0.75f, 0.25f, 0.25f};
    inset.depth = 1;
    inset.clearColor = false;
    Frame();
    // One object gives one record per camera, and the checks below rely on the order: index 0 is
    // the main camera, index 1 the inset.
    ASSERT_EQ(backend.records.size(), 2u);
    Rect r = inset.pixelRect();
    EXPECT_TRUE(r.Contains(backend.records[1].dst.Center()));
    EXPECT_FLOAT_EQ(backend.records[1].dst.width, 2 * backend.records[0].dst.width) << "the inset zooms in";
}

TEST_F(DrawTest, TextIsMeasuredTheSameHeadlessAndDrawnPerLine) {
    TextStyle style{FontStyle::Regular, 20};
    TextSize one = backend.MeasureText("Съешь же ещё", style);
    EXPECT_GT(one.width, 80);
    EXPECT_GT(one.lineHeight, 20);
    // The longer line is the same text as above, so the width must be that of the widest line and
    // not a sum, while the height counts both lines.
    TextSize two = backend.MeasureText("Zażółć\nСъешь же ещё", style);
    EXPECT_FLOAT_EQ(two.width, one.width);
    EXPECT_FLOAT_EQ(two.height, 2 * one.lineHeight);
    TextStyle bold{FontStyle::Bold, 20};
    EXPECT_GT(backend.MeasureText("Wide words", bold).width, backend.MeasureText("Wide words", style).width);
    EXPECT_FLOAT_EQ(backend.MeasureText("", style).width, 0);

    GameObject& o = world.CreateObject("label");
    auto& t = o.AddComponent<TextRenderer>();
    t.text = "Latin\nКириллица";
    t.characterSize = 0.3f;
    Frame();
    int texts = 0;
    // A renderer's text is split at its line breaks and each line is a draw of its own, so this
    // two-line label makes two records.
    for (const auto& r : backend.records)
        if (r.kind == NullRenderBackend::DrawRecord::Kind::Text) ++texts;
    EXPECT_EQ(texts, 2);
    // The object was left at the world origin and no anchor was set, so the block as a whole, not
    // its first line, is expected to be centred there.
    Rect b = t.bounds();
    EXPECT_NEAR(b.Center().x, 0, 1e-4);
    EXPECT_NEAR(b.Center().y, 0, 1e-4);
}

TEST_F(DrawTest, SlicedSpriteKeepsItsCornersAndFillsItsSize) {
    const Sprite& panel = SpriteLibrary::Get("gallery/panel");
    // Without borders there would be no corners to keep, and the checks below would prove nothing.
    ASSERT_FALSE(panel.border.IsZero());
    backend.DrawSlicedSprite(panel, {100, 100, 400, 200}, Color::White());
    // Three columns by three rows: four corners, four edges and the middle.
    ASSERT_EQ(backend.records.size(), 9u);
    // The outer bounds of all pieces must equal the target, and their areas must add up to it: 400
    // x 200 = 80000. Either check alone could miss a gap or an overlap that the other one notices.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f, area = 0;
    for (const auto& r : backend.records) {
        minX = std::min(minX, r.dst.x);
        maxX = std::max(maxX, r.dst.xMax());
        minY = std::min(minY, r.dst.y);
        maxY = std::max(maxY, r.dst.yMax());
        area += r.dst.width * r.dst.height;
    }
    EXPECT_EQ((Rect{minX, minY, maxX - minX, maxY - minY}), (Rect{100, 100, 400, 200}));
    EXPECT_NEAR(area, 400 * 200, 1);
    EXPECT_FLOAT_EQ(backend.records[0].dst.width, panel.border.left) << "corners are not scaled";
    // Smaller than its borders: they shrink together, nothing overlaps.
    backend.records.clear();
    backend.DrawSlicedSprite(panel, {0, 0, 20, 20}, Color::White());
    area = 0;
    for (const auto& r : backend.records) area += r.dst.width * r.dst.height;
    EXPECT_NEAR(area, 400, 0.5);
}

TEST_F(DrawTest, FilledSpriteCoversItsAmount) {
    const Sprite& coin = SpriteLibrary::Get("gallery/coin");
    // An amount of 0.3 of 100 pixels leaves a strip 30 wide at full height.
    backend.DrawFilledSprite(coin, {0, 0, 100, 50}, {FillMethod::Horizontal, 0.3f, 0, true});
    ASSERT_EQ(backend.records.size(), 1u);
    EXPECT_NEAR(backend.records[0].dst.width, 30, 1e-3);
    EXPECT_FLOAT_EQ(backend.records[0].dst.height, 50);
    backend.records.clear();
    // The same half as with 0 in the third place, but taken from the other end: 0.5 of 50 is 25,
    // and the strip covers y 25 to 50.
    backend.DrawFilledSprite(coin, {0, 0, 100, 50}, {FillMethod::Vertical, 0.5f, 1, true});
    EXPECT_EQ(backend.records[0].dst, (Rect{0, 25, 100, 25}));
    backend.records.clear();
    // A part of a circle is no rectangle, so a radial fill arrives as geometry instead of a
    // texture copy, still in a single record.
    backend.DrawFilledSprite(coin, {0, 0, 100, 100}, {FillMethod::Radial360, 0.5f, 0, true});
    ASSERT_EQ(backend.records.size(), 1u);
    EXPECT_EQ(backend.records[0].kind, NullRenderBackend::DrawRecord::Kind::Geometry);
    backend.records.clear();
    // An amount of zero must leave no record at all, not one with an empty shape.
    backend.DrawFilledSprite(coin, {0, 0, 100, 100}, {FillMethod::Radial360, 0, 0, true});
    EXPECT_TRUE(backend.records.empty());
}

TEST_F(DrawTest, ARoundSpriteIsMovedWhereItsTurnTakesItInsteadOfTurned) {
    EXPECT_TRUE(SpriteLibrary::Get("race_fx/puff").round) << "read from its collection";
    EXPECT_FALSE(SpriteLibrary::Get("gallery/coin").round);
    // A copy, so switching its round flag below leaves the library's own coin as it was.
    Sprite puff = SpriteLibrary::Get("gallery/coin");
    const Rect dst{100, 200, 40, 40};  // its centre at (120, 220)
    struct Case {
        bool round;
        float degrees;
        Vec2 pivot;
        Rect drawn;
        float turn;
    };
    // A round picture looks the same at any angle, so turning it only carries its centre round the
    // pivot. In the second case the centre lies 20 right of the pivot; 90 degrees take it to (100,
    // 240), and the rectangle round that starts at (80, 220). The expected turn is then 0.
    const Case cases[] = {
        {true, 73, {120, 220}, dst, 0},                   // about its centre: stays put
        {true, 90, {100, 220}, {80, 220, 40, 40}, 0},     // about the middle of its left edge
        {true, -180, {140, 240}, {140, 240, 40, 40}, 0},  // about a corner: to the far side of it
        {false, 90, {100, 220}, dst, 90},                 // not round: turned
    };
    for (const Case& c : cases) {
        puff.round = c.round;
        backend.records.clear();
        backend.DrawSprite(puff, dst, Color::White(), false, false, c.degrees, c.pivot);
        ASSERT_EQ(backend.records.size(), 1u);
        const auto& r = backend.records[0];
        EXPECT_FLOAT_EQ(r.rotation, c.turn) << c.degrees;
        EXPECT_NEAR(r.dst.x, c.drawn.x, 1e-3) << c.degrees;
        EXPECT_NEAR(r.dst.y, c.drawn.y, 1e-3) << c.degrees;
        EXPECT_EQ(r.dst.width, dst.width);
    }
}

TEST(SpriteLibraryTest, SizesComeFromTheFilesWithoutAWindow) {
    const Sprite& car = SpriteLibrary::Get("gallery/car");
    EXPECT_EQ(car.pixelSize(), (Vec2{240, 120}));
    // 240 x 120 pixels at 100 pixels per world unit.
    EXPECT_EQ(car.worldSize(), (Vec2{2.4f, 1.2f}));
    EXPECT_EQ(car.pivot, (Vec2{0.5f, 0.25f}));
    // Addresses are compared, not contents: looking a sprite up by name or by collection and id
    // must lead to the same object.
    EXPECT_EQ(&SpriteLibrary::Get("gallery", 0), &car) << "by collection and id";
    EXPECT_EQ(SpriteLibrary::Collection("gallery").front(), &car);
    const SpriteFrameClip* flag = SpriteLibrary::FindFrameClip("gallery", "flag");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->frames.size(), 4u);
    EXPECT_FLOAT_EQ(flag->Length(), 0.5f);
}

TEST(SpriteLibraryTest, ImageHeadersAreReadAndBadFilesRefused) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("drovik_render_test_images_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    auto write = [&](const char* name, const std::string& bytes) {
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before its path is handed to the reader.
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return dir / name;
    };
    // The length is given because the data holds zero bytes; built from the literal alone, the
    // string would end at the first of them.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x2c\0\0\0\x50\x08\x06\0\0\0", 29);
    EXPECT_EQ(ReadImageSize(write("a.png", png)), (Vec2{300, 80}));
    EXPECT_EQ(ReadImageSize(write("b.svg", R"(<svg width="120px" height="40"/>)")), (Vec2{120, 40}));
    // With no width and height, the size comes from the last two numbers of the viewBox.
    EXPECT_EQ(ReadImageSize(write("c.svg", R"(<svg viewBox="0 0 64 32"/>)")), (Vec2{64, 32}));
    EXPECT_FALSE(ReadImageSize(write("d.png", "not a png at all, just text")));
    EXPECT_FALSE(ReadImageSize(write("e.svg", "<svg width='10'")));
    EXPECT_FALSE(ReadImageSize(dir / "missing.png"));
    // Sizes past the limit are seen from the header alone, before anything is decoded.
    std::string hugePng("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x5d\xc0\0\0\x5d\xc0\x08\x06\0\0\0", 29);
    EXPECT_TRUE(ImageTooLarge(write("huge.png", hugePng)));
    EXPECT_TRUE(ImageTooLarge(write("huge.svg", R"(<svg width="24000" height="24000"/>)")));
    // One side past the limit is enough, however small the other is.
    EXPECT_TRUE(ImageTooLarge(write("wide.svg", R"(<svg viewBox="0 0 9000 10"/>)")));
    EXPECT_FALSE(ImageTooLarge(dir / "a.png"));
    // 8192 on both sides is still accepted, so the limit itself counts as inside.
    EXPECT_FALSE(ImageTooLarge(write("edge.svg", R"(<svg width="8192" height="8192"/>)")));
    EXPECT_FALSE(ImageTooLarge(dir / "d.png")) << "a size that can't be told is left to the decoder";
    fs::remove_all(dir);
}

TEST(MeshSplitting, RepeatingUvsAreSplitIntoSingleCopies) {
    // One quad 3 units long whose texture repeats 3 times along it and 1.5 times across.
    Mesh m;
    m.vertices = {{0, 0}, {3, 0}, {3, 1}, {0, 1}};
    m.uv = {{0, 0}, {3, 0}, {3, 1.5f}, {0, 1.5f}};
    m.triangles = {0, 1, 2, 0, 2, 3};
    std::vector<MeshRenderer::Piece> pieces;
    MeshRenderer::SplitRepeating(m, pieces);
    ASSERT_FALSE(pieces.empty());
    float area = 0;
    for (const auto& p : pieces) {
        // Half the cross product of two sides is the triangle's area; the absolute value makes the
        // result independent of the winding.
        Vec2 a = p.position[1] - p.position[0], b = p.position[2] - p.position[0];
        area += std::fabs(a.x * b.y - a.y * b.x) / 2;
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(p.uv[k].x, 0);
            EXPECT_LE(p.uv[k].x, 1);
            EXPECT_GE(p.uv[k].y, 0);
            EXPECT_LE(p.uv[k].y, 1);
        }
        // Each piece lies in one copy: its UV span is at most one texture.
        float minU = std::min({p.uv[0].x, p.uv[1].x, p.uv[2].x}),
              maxU = std::max({p.uv[0].x, p.uv[1].x, p.uv[2].x});
        EXPECT_LE(maxU - minU, 1.0001f);
    }
    EXPECT_NEAR(area, 3, 1e-3) << "splitting keeps the covered area";
    EXPECT_GE(pieces.size(), 12u) << "3 × 2 copies, at least two triangles each";

    // UVs inside one copy are left whole.
    m.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The same vector is passed again without clearing it. Two pieces, after twelve or more
    // before, show that the call replaces the old content.
    MeshRenderer::SplitRepeating(m, pieces);
    EXPECT_EQ(pieces.size(), 2u);
    // Bad indices are skipped, not read.
    m.triangles = {0, 1, 7};
    MeshRenderer::SplitRepeating(m, pieces);
    EXPECT_TRUE(pieces.empty());
}

TEST_F(DrawTest, MeshDrawsWithItsSharedMaterialAndSwappedTexture) {
    GameObject& o = world.CreateObject("ground");
    auto& mr = o.AddComponent<MeshRenderer>();
    mr.mesh.vertices = {{-1, -1}, {1, -1}, {1, 0}, {-1, 0}};
    mr.mesh.uv = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
    mr.mesh.triangles = {0, 1, 2, 0, 2, 3};
    // The arrays were filled in directly, so the renderer has to be told that they changed.
    mr.MarkMeshChanged();
    Material::Shared("TestGround").mainTexture = "gallery/ground";
    mr.SetSharedMaterial("TestGround");
    Frame();
    // The texture repeats twice along the mesh, yet all the pieces reach the backend in one draw.
    ASSERT_EQ(backend.records.size(), 1u);
    EXPECT_EQ(std::filesystem::path(backend.TextureFile(backend.records[0].texture)).stem(), "ground");
    Material::Shared("TestGround").mainTexture = "gallery/coin";  // swapped for everyone sharing it
    Frame();
    EXPECT_EQ(std::filesystem::path(backend.TextureFile(backend.records[0].texture)).stem(), "coin");
    EXPECT_NEAR(mr.bounds().width, 2, 1e-5);
}

TEST_F(DrawTest, HeadlessRecordsHoldOneFrameOnly) {
    world.CreateObject("coin").AddComponent<SpriteRenderer>("gallery/coin");
    // Steps the world directly, because Frame() would clear the records each time and hide a pile
    // growing in the backend.
    for (int i = 0; i < 100; ++i) world.Step(1.0 / 60.0);
    EXPECT_EQ(backend.records.size(), 1u) << "a long headless run must not pile up draw records";
}

TEST_F(DrawTest, DebugShapesLastOneFrameAndFollowTheCamera) {
    rs->DrawWorldLine({0, 0}, {1, 0}, Color::White());
    rs->DrawWorldCircle({0, 0}, 0.5f, Color::White());
    rs->DrawScreenLine({0, 0}, {10, 10}, Color::White());
    Frame();
    int lines = 0;
    for (const auto& r : backend.records)
        if (r.kind == NullRenderBackend::DrawRecord::Kind::Lines) ++lines;
    EXPECT_EQ(lines, 3);
    // The world line starts at the world origin: the middle of the screen.
    EXPECT_EQ(backend.records[0].dst.x, 640);
    EXPECT_EQ(backend.records[0].dst.y, 360);
    Frame();
    EXPECT_TRUE(backend.records.empty()) << "shapes are asked for every frame";
}

namespace {

// A backend that, like a software renderer, wants meshes drawn once into a texture and copied.
struct SlowGeometryBackend : NullRenderBackend {
    // Sends meshes down the cached path: a Geometry record is then a redraw of the cache, a
    // Texture record its copy to the screen.
    bool PrefersCachedGeometry() const override { return true; }
};

}  // namespace

TEST(MeshCache, DrawnAgainOnlyWhenTheViewReallyChangesAndScaledWhileItZooms) {
    SlowGeometryBackend backend;
    World world;
    world.AddSystem<RenderSystem>(&backend);
    GameObject& c = world.CreateObject("cam");
    auto& cam = c.AddComponent<Camera>();
    cam.orthographicSize = 3.6f;
    cam.clearColor = false;
    GameObject& o = world.CreateObject("ground");
    auto& mr = o.AddComponent<MeshRenderer>();
    mr.mesh.vertices = {{-2, -2}, {2, -2}, {2, 0}, {-2, 0}};
    mr.mesh.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mr.mesh.triangles = {0, 1, 2, 0, 2, 3};
    mr.MarkMeshChanged();
    struct Drawn {
        int meshes = 0;  // geometry drawn (into the cache)
        Rect copy;       // where the cache was copied
    };
    auto frame = [&] {
        backend.records.clear();
        world.Step(1.0 / 60.0);
        Drawn d;
        for (const auto& r : backend.records) {
            if (r.kind == NullRenderBackend::DrawRecord::Kind::Geometry) ++d.meshes;
            if (r.kind == NullRenderBackend::DrawRecord::Kind::Texture) d.copy = r.dst;
        }
        return d;
    };
    Drawn first = frame();
    EXPECT_EQ(first.meshes, 1);
    // The camera moving leaves rounding noise in the mesh's screen axes: the cache stays.
    for (float x : {0.37f, 1000.013f, -733.3f, 12345.6f}) {
        c.transform().SetPosition(Vec3{x, 0.21f, -10});
        // The object keeps its distance of 0.5 from the camera, so only float rounding, which
        // grows with the coordinate, differs between these frames.
        o.transform().SetPosition(Vec2{x + 0.5f, 0});
        Drawn d = frame();
        EXPECT_EQ(d.meshes, 0) << "camera at " << x;
        EXPECT_EQ(d.copy.width, first.copy.width);
    }
    // Zooming in: the cached picture is scaled, not drawn again...
    cam.orthographicSize = 3.5f;
    Drawn zoomed = frame();
    EXPECT_EQ(zoomed.meshes, 0);
    EXPECT_NEAR(zoomed.copy.width / first.copy.width, 3.6f / 3.5f, 1e-3);
    cam.orthographicSize = 3.45f;
    EXPECT_EQ(frame().meshes, 0);
    // ...until the zoom settles, then drawn at the new size.
    Drawn settled = frame();
    EXPECT_EQ(settled.meshes, 1);
    EXPECT_EQ(frame().meshes, 0);
    // A big jump is drawn again at once.
    cam.orthographicSize = 2.0f;
    EXPECT_EQ(frame().meshes, 1);
}
