/*
 * Measures the cost of one UI frame on a menu with a scroll list of a chosen length. MenuWorld
 * builds the widget tree once, and the benchmark loop then lays out, raycasts and draws that same
 * tree in each iteration. Nothing in the loop changes the widgets, so the figures show the cost of
 * a menu at rest.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/platform/null/null_render_backend.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_system.h"

using namespace engine;

namespace {

// A menu-sized screen: a panel with a scroll list of `rows` rows (an icon, a name and a button
// each, so five graphics a row), a slider and a few buttons.
struct MenuWorld {
    // Must stay the first member: the three references below are initialised in declaration order
    // by calling AddSystem on it.
    World world;
    RenderSystem& render = world.AddSystem<RenderSystem>();
    Input& input = world.AddSystem<Input>(1280, 720);
    UiSystem& ui = world.AddSystem<UiSystem>(1280, 720);

    explicit MenuWorld(int rows) {
        GameObject& root = UiBuild::MakeCanvas(world.activeScene(), "Menu");
        Image& panel = UiBuild::MakeImage(root, "Panel", {.size = {1500, 900}},
                                          {.sprite = "ui/panel", .raycastTarget = true});
        // The four buttons stand in a column with centres at y 300, 170, 40 and -90, which leaves
        // 20 units between buttons 110 high.
        for (int i = 0; i < 4; ++i)
            UiBuild::MakeButton(panel.gameObject(), "B" + std::to_string(i),
                                {.position = {-500, 300 - 130.0f * i}, .size = {330, 110}},
                                {.label = "Button"});
        UiBuild::MakeSlider(panel.gameObject(), "Slider", {.position = {-500, -260}, .size = {500, 36}},
                            {.value = 0.5f});
        ScrollRect& list = UiBuild::MakeScrollList(panel.gameObject(), "List",
                                                   {.position = {300, 0}, .size = {700, 800}}, {});
        for (int i = 0; i < rows; ++i) {
            Image& row =
                UiBuild::MakeImage(list.content()->gameObject(), "Row" + std::to_string(i),
                                   {.size = {0, 100}}, {.sprite = "ui/list_item", .raycastTarget = true});
            UiBuild::MakeImage(
                row.gameObject(), "Icon",
                {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .position = {50, 0}, .size = {64, 64}},
                {.sprite = "ui/icon_coin"});
            UiBuild::MakeText(row.gameObject(), "Name", StretchRect(100, 0, 200, 0),
                              {.text = "Row " + std::to_string(i)});
            UiBuild::MakeButton(
                row.gameObject(), "Take",
                {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .position = {-90, 0}, .size = {160, 76}},
                {.label = "Take"});
        }
        // One step before timing starts, so first-frame work of the new objects stays out of the
        // measured loop.
        world.Step(1.0 / 60);
    }
};

// One frame of UI work: layout of every canvas, a raycast under a finger, and drawing to the
// null backend.
void BM_UiFrame(benchmark::State& state) {
    MenuWorld m(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        m.ui.Layout();
        // The hit is not used, so DoNotOptimize keeps the compiler from dropping the call.
        benchmark::DoNotOptimize(m.ui.Raycast({900, 400}));
        m.ui.DrawCanvases(m.render.backend());
        // Empties the backend's records so they do not pile up from one iteration to the next; the
        // clearing itself is part of the measured time.
        if (auto* nb = dynamic_cast<NullRenderBackend*>(&m.render.backend())) nb->records.clear();
    }
}
// At five graphics a row, the lists hold 100 and 1000 graphics.
BENCHMARK(BM_UiFrame)->Arg(20)->Arg(200);

}  // namespace
