#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

// A race-sized picture: 2,000 sprites over the view (a tenth flipped, a third tinted, one in fifty
// turned) and a 300-segment ground strip with a repeating texture, drawn by one camera at 1280×720.
// smallOnly: every sprite is the 32-pixel spark (the gallery mix has 64-pixel ones too).
void BuildScene(World& world, bool smallOnly) {
    GameObject& c = world.CreateObject("cam");
    c.transform().SetPosition(Vec3{0, 0, -10});
    auto& cam = c.AddComponent<Camera>();
    cam.orthographicSize = 3.6f;
    const char* sprites[] = {"gallery/coin", "gallery/wheel", "gallery/spark", "gallery/coin",
                             "gallery/spark"};
    Random random(7);
    for (int i = 0; i < 2000; ++i) {
        GameObject& o = world.CreateObject("s");
        auto& s = o.AddComponent<SpriteRenderer>(smallOnly ? "gallery/spark" : sprites[i % 5]);
        s.sortingOrder = i % 7;
        s.flipX = i % 10 == 0;
        if (i % 3 == 0) s.color = {1, 0.9f, 0.7f, 1};
        o.transform().SetPosition(Vec2{random.Range(-6.4f, 6.4f), random.Range(-3.6f, 3.6f)});
        if (i % 50 == 0) o.transform().SetLocalRotation(random.Range(0.0f, 360.0f));
    }
    GameObject& g = world.CreateObject("ground");
    auto& mr = g.AddComponent<MeshRenderer>();
    mr.SetSortingLayerName("Ground");
    Material::Shared("BenchGround").mainTexture = "gallery/ground";
    mr.SetSharedMaterial("BenchGround");
    const int segments = 300;
    for (int i = 0; i <= segments; ++i) {
        float x = -6.6f + 13.2f * i / segments;
        float top = -2.2f + 0.3f * std::sin(x);
        mr.mesh.vertices.push_back({x, top});
        mr.mesh.vertices.push_back({x, -3.7f});
        mr.mesh.uv.push_back({x / 1.28f, 1});
        mr.mesh.uv.push_back({x / 1.28f, 1 - (top + 3.7f) / 2.56f});
    }
    for (int i = 0; i < segments; ++i) {
        int a = 2 * i;
        mr.mesh.triangles.insert(mr.mesh.triangles.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
    mr.MarkMeshChanged();
}

}  // namespace

// Windowed, with SDL's software renderer (the slowest one we ship on); skipped without a display.
static void BM_Draw2000SpritesAndGroundSoftware(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY (run under Xvfb)");
        return;
    }
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto platform = CreateSdlPlatform(WindowOptions{"render bench", 1280, 720, false});
    if (!platform || !platform->renderer()) {
        state.SkipWithError("no window");
        return;
    }
    {
        World world;
        auto& rs = world.AddSystem<RenderSystem>(platform->renderer());
        BuildScene(world, state.range(0) == 1);
        world.Step(1.0 / 60.0);  // first frame loads the textures
        for (auto _ : state) {
            platform->BeginFrame();
            world.Step(1.0 / 60.0);
            rs.backend().Flush();
        }
        state.counters["drawn"] = rs.lastDrawnCount();
    }
    platform.reset();
    unsetenv("SDL_RENDER_DRIVER");
}
// Arg 0: the gallery's sprite mix; arg 1: 32-pixel sprites only.
BENCHMARK(BM_Draw2000SpritesAndGroundSoftware)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Arg(0)->Arg(1);

// The same frame headless: what collecting, sorting, culling and the sprite maths cost alone.
static void BM_Draw2000SpritesAndGroundHeadless(benchmark::State& state) {
    World world;
    auto& rs = world.AddSystem<RenderSystem>();
    BuildScene(world, false);
    for (auto _ : state) world.Step(1.0 / 60.0);
    state.counters["drawn"] = rs.lastDrawnCount();
}
BENCHMARK(BM_Draw2000SpritesAndGroundHeadless)->Unit(benchmark::kMillisecond);
