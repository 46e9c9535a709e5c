/*
 * Checks the camera's conversions between world, screen and viewport, the choice of the main
 * camera, and which sprites a camera sees. The conversion tests derive their expected values from
 * the camera's own pixel rectangle, while one test pins exact figures for a known size. The main
 * camera is asked for through a static call, so those tests change tags, enabled flags and objects
 * and ask again. The visibility tests move, turn and scale a sprite and read its bounds straight
 * away, without stepping the world.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/object/game_object.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

struct CameraCase {
    float size;
    Vec2 position;
    Rect viewport;
};

class CameraRoundTrip : public ::testing::TestWithParam<CameraCase> {};

}  // namespace

TEST_P(CameraRoundTrip, WorldScreenAndViewportAgree) {
    World world;
    world.AddSystem<RenderSystem>();
    GameObject& o = world.CreateObject("cam");
    auto& cam = o.AddComponent<Camera>();
    cam.orthographicSize = GetParam().size;
    cam.rect = GetParam().viewport;
    // The camera stands at z -10 while the points tested lie at z 0, so its depth must not leak
    // into x or y.
    o.transform().SetPosition(Vec3(GetParam().position, -10));

    Rect px = cam.pixelRect();
    EXPECT_FLOAT_EQ(cam.aspect(), px.width / px.height);
    EXPECT_FLOAT_EQ(cam.pixelSize(), 2 * cam.orthographicSize / px.height);
    // The camera's centre is the centre of its pixel rectangle.
    Vec3 centre = cam.WorldToScreenPoint(Vec3(GetParam().position, 0));
    EXPECT_NEAR(centre.x, px.Center().x, 1e-3);
    EXPECT_NEAR(centre.y, px.Center().y, 1e-3);
    // Corners of the view land on the corners of the pixel rectangle.
    Rect view = cam.ViewBounds();
    // The view's origin maps to the pixel rectangle's origin, so y grows the same way in both and
    // no flip is involved.
    Vec3 corner = cam.WorldToScreenPoint({view.x, view.y, 0});
    EXPECT_NEAR(corner.x, px.x, 1e-2);
    EXPECT_NEAR(corner.y, px.y, 1e-2);
    for (Vec2 p : {Vec2{0, 0}, Vec2{3.5f, -2.25f}, Vec2{-100, 40}, Vec2{0.01f, 999}}) {
        Vec3 screen = cam.WorldToScreenPoint(Vec3(p, 0));
        Vec3 back = cam.ScreenToWorldPoint(screen);
        // The tolerance grows with the coordinate, since float error does too: y = 999 may be off
        // by 0.999, while values up to 1 get 0.001.
        EXPECT_NEAR(back.x, p.x, 1e-3 * std::max(1.0f, std::fabs(p.x)));
        EXPECT_NEAR(back.y, p.y, 1e-3 * std::max(1.0f, std::fabs(p.y)));
        Vec3 vp = cam.WorldToViewportPoint(Vec3(p, 0));
        Vec3 vs = cam.ViewportToScreenPoint(vp);
        EXPECT_NEAR(vs.x, screen.x, 1e-2);
        EXPECT_NEAR(vs.y, screen.y, 1e-2);
        Vec3 vb = cam.ScreenToViewportPoint(screen);
        EXPECT_NEAR(vb.x, vp.x, 1e-5);
        EXPECT_NEAR(vb.y, vp.y, 1e-5);
    }
}

// The last case is the one with a partial viewport, so it catches a conversion that forgets the
// pixel rectangle's offset or takes its size for the whole screen's.
INSTANTIATE_TEST_SUITE_P(Sizes, CameraRoundTrip,
                         ::testing::Values(CameraCase{3.6f, {0, 0}, {0, 0, 1, 1}},
                                           CameraCase{5, {12, -3}, {0, 0, 1, 1}},
                                           CameraCase{0.5f, {-7, 2}, {0, 0, 1, 1}},
                                           CameraCase{20, {1000, 50}, {0, 0, 1, 1}},
                                           CameraCase{1.2f, {3, 1}, {0.7f, 0.6f, 0.25f, 0.35f}}));

TEST(Camera, OneHundredPixelsPerUnitAtSize3_6) {
    World world;
    world.AddSystem<RenderSystem>();
    auto& cam = world.CreateObject("cam").AddComponent<Camera>();
    cam.orthographicSize = 3.6f;
    // A view 7.2 units high at 0.01 units per pixel means a screen 720 pixels high, and 12.8 units
    // across make it 1280 wide.
    EXPECT_FLOAT_EQ(cam.pixelSize(), 0.01f);
    EXPECT_FLOAT_EQ(cam.viewSize().x, 12.8f);
    Vec3 p = cam.WorldToScreenPoint({1, 1, 0});
    // The point lies 100 pixels right of and above the centre (640, 360).
    EXPECT_FLOAT_EQ(p.x, 740);
    EXPECT_FLOAT_EQ(p.y, 460);
}

TEST(Camera, MainIsTheTaggedOne) {
    World world;
    auto& a = world.CreateObject("a").AddComponent<Camera>();
    GameObject& bo = world.CreateObject("b");
    bo.SetTag("MainCamera");
    auto& b = bo.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &b);
    // With the tagged camera's object inactive, the untagged one is taken rather than none.
    bo.SetActive(false);
    EXPECT_EQ(Camera::main(), &a);
}

TEST(Camera, MainFollowsEveryChangeOfTagsAndCameras) {
    // Each step asks first, so an answer kept from the step before must give way to the change.
    World world;
    auto& a = world.CreateObject("a").AddComponent<Camera>();
    GameObject& bo = world.CreateObject("b");
    auto& b = bo.AddComponent<Camera>();
    GameObject& co = world.CreateObject("c");
    Camera* c = nullptr;
    struct Step {
        const char* what;
        std::function<void()> change;
        // A function rather than a pointer, because c is still null while the table is built and
        // is set by a later step.
        std::function<Camera*()> expected;
    };
    const Step steps[] = {
        {"none tagged: the first", [] {}, [&] { return &a; }},
        {"b tagged", [&] { bo.SetTag("MainCamera"); }, [&] { return &b; }},
        {"a tagged too, and first", [&] { a.gameObject().SetTag("MainCamera"); }, [&] { return &a; }},
        {"a's camera switched off", [&] { a.SetEnabled(false); }, [&] { return &b; }},
        {"a's camera on again, last now", [&] { a.SetEnabled(true); }, [&] { return &b; }},
        {"b's tag taken away", [&] { bo.SetTag("Untagged"); }, [&] { return &a; }},
        {"a new camera on a tagged object",
         [&] {
             co.SetTag("MainCamera");
             a.gameObject().SetTag("Player");
             c = &co.AddComponent<Camera>();
         },
         [&] { return c; }},
        {"that object destroyed",
         [&] {
             // The destruction is given a step to take effect. No tagged camera is left then, and
             // b comes before a because a's camera was switched off and on again.
             world.Destroy(&co);
             world.Step(1.0 / 60);
         },
         [&] { return &b; }},
    };
    for (const Step& s : steps) {
        (void)Camera::main();
        s.change();
        EXPECT_EQ(Camera::main(), s.expected()) << s.what;
    }
}

TEST(Visibility, BoundsAtTheViewsEdges) {
    World world;
    world.AddSystem<RenderSystem>();
    GameObject& co = world.CreateObject("cam");
    auto& cam = co.AddComponent<Camera>();
    cam.orthographicSize = 3.6f;  // view x in [-6.4, 6.4], y in [-3.6, 3.6]
    GameObject& so = world.CreateObject("coin");
    auto& sr = so.AddComponent<SpriteRenderer>("gallery/coin");  // 64 px: 0.64 units, centred pivot
    // The sprite reaches 0.32 units from its centre. At x = 6.4 + 0.31 its left edge is at 6.39,
    // inside the view; at 6.4 + 0.33 it is at 6.41, outside.
    struct Case {
        Vec2 position;
        bool visible;
    } cases[] = {
        {{0, 0}, true},
        {{6.4f + 0.31f, 0}, true},   // its left edge just inside the right edge
        {{6.4f + 0.33f, 0}, false},  // just outside
        {{-6.4f - 0.31f, 0}, true},
        {{-6.4f - 0.33f, 0}, false},
        {{0, 3.6f + 0.31f}, true},
        {{0, -3.6f - 0.33f}, false},
        {{6.4f + 0.31f, 3.6f + 0.31f}, true},  // a corner overlaps
        {{100, 100}, false},
    };
    for (const auto& c : cases) {
        so.transform().SetPosition(c.position);
        EXPECT_EQ(sr.IsVisibleFrom(cam), c.visible) << c.position.x << "," << c.position.y;
        EXPECT_EQ(sr.isVisible(), c.visible);
    }
    // Back in the middle of the view, so that the layer alone can hide the sprite.
    so.transform().SetPosition(Vec2{0, 0});
    so.SetLayer(3);
    cam.cullingMask = ~(1u << 3);
    EXPECT_FALSE(sr.IsVisibleFrom(cam)) << "a layer the camera leaves out is not visible to it";
    // The mask is opened again, which leaves the disabled renderer as the one reason for the next
    // result.
    cam.cullingMask = ~0u;
    sr.SetEnabled(false);
    EXPECT_FALSE(sr.isVisible()) << "a disabled renderer is seen by nobody";
}

TEST(Visibility, RotationAndScaleWidenTheBounds) {
    World world;
    GameObject& so = world.CreateObject("car");
    auto& sr = so.AddComponent<SpriteRenderer>("gallery/car");  // 240×120 px, pivot (0.5, 0.25)
    Rect b = sr.bounds();
    EXPECT_NEAR(b.width, 2.4f, 1e-4);
    EXPECT_NEAR(b.height, 1.2f, 1e-4);
    // The pivot sits a quarter of the way up, so the bottom edge is 0.25 × 1.2 = 0.3 below the
    // object.
    EXPECT_NEAR(b.y, -0.3f, 1e-4);
    so.transform().SetLocalRotation(90);
    b = sr.bounds();
    // A quarter turn swaps width and height, as the bounds stay aligned to the axes.
    EXPECT_NEAR(b.width, 1.2f, 1e-4);
    EXPECT_NEAR(b.height, 2.4f, 1e-4);
    // The turn is undone first, or the scaled width and height would come out swapped.
    so.transform().SetLocalRotation(0);
    // The negative scale mirrors the sprite, yet the width must stay positive: 2 × 2.4 = 4.8.
    so.transform().SetLocalScale({-2, 0.5f, 1});
    b = sr.bounds();
    EXPECT_NEAR(b.width, 4.8f, 1e-4);
    EXPECT_NEAR(b.height, 0.6f, 1e-4);
}
