// The UI system's layout pass: what changes during a frame's updates is laid out by the end of
// that frame, read straight from the transforms (no query that syncs on its own).
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/layout_group.h"
#include "tests/ui/support/ui_fixture.h"

using namespace engine;

namespace {

void ExpectNear(const engine::Rect& r, const engine::Rect& want, const std::string& what) {
    EXPECT_NEAR(r.x, want.x, 0.01f) << what;
    EXPECT_NEAR(r.y, want.y, 0.01f) << what;
    EXPECT_NEAR(r.width, want.width, 0.01f) << what;
    EXPECT_NEAR(r.height, want.height, 0.01f) << what;
}

class LayoutPassTest : public UiFixture {
protected:
    ChangeInUpdate& change = canvasObject->AddComponent<ChangeInUpdate>();
    // Screen pixels per canvas unit on the 1280x720 screen.
    const float k = 720.0f / 1080.0f;

    void RunChange(std::function<void()> step) {
        change.step = std::move(step);
        world.Step(1.0 / 60);
    }
};

TEST_F(LayoutPassTest, AMovedOrResizedRectRelaysItsChildrenTheSameFrame) {
    RectTransform& panel = Rect(*canvasObject, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 300});
    RectTransform& fill = Rect(panel.gameObject(), "Fill", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    fill.SetStretch(10, 20, 30, 40);
    RectTransform& corner = Rect(panel.gameObject(), "Corner", {1, 1}, {1, 1}, {-5, -5}, {50, 40}, {1, 1});
    RectTransform& dot = Rect(fill.gameObject(), "Dot", {0, 0}, {0, 0}, {4, 6}, {8, 8}, {0, 0});
    Frames(1);

    // Where the three children must be for the panel's rect on screen (canvas units scaled by k).
    auto expectChildren = [&](const std::string& what) {
        const engine::Rect p = panel.ScreenRectAsLaidOut();
        ExpectNear(fill.ScreenRectAsLaidOut(),
                   {p.x + 10 * k, p.y + 20 * k, p.width - 40 * k, p.height - 60 * k}, what + ": fill");
        ExpectNear(corner.ScreenRectAsLaidOut(), {p.xMax() - 55 * k, p.yMax() - 45 * k, 50 * k, 40 * k},
                   what + ": corner");
        ExpectNear(dot.ScreenRectAsLaidOut(), {p.x + 14 * k, p.y + 26 * k, 8 * k, 8 * k}, what + ": dot");
    };
    expectChildren("at the start");

    struct Case {
        const char* what;
        std::function<void()> step;
        engine::Rect panelOnScreen;  // canvas units from the bottom-left
    } cases[] = {
        {"moved",
         [&] {
             panel.SetAnchoredPosition({200, -100});
         },
         {860, 290, 600, 300}},
        {"resized",
         [&] {
             panel.SetSizeDelta({800, 500});
         },
         {760, 190, 800, 500}},
        {"moved by its transform",
         [&] {
             panel.transform().SetLocalPosition({-300, 100, 0});
         },
         {260, 390, 800, 500}},
        {"stretched", [&] { panel.SetStretch(100, 50, 300, 150); }, {100, 50, 1520, 880}},
        {"re-anchored",
         [&] {
             panel.SetAnchors({0, 0}, {0.5f, 0.5f});
         },
         {100, 50, 560, 340}},
    };
    for (const Case& c : cases) {
        RunChange(c.step);
        const engine::Rect& u = c.panelOnScreen;
        ExpectNear(panel.ScreenRectAsLaidOut(), {u.x * k, u.y * k, u.width * k, u.height * k}, c.what);
        expectChildren(c.what);
    }
}

TEST_F(LayoutPassTest, NestedFittersSettleInOneFrameDeepestFirst) {
    // A column that fits its height around a grid that fits its own rows, and a bar under it.
    RectTransform& column = Rect(*canvasObject, "Column", {0.5f, 1}, {0.5f, 1}, {0, 0}, {420, 0}, {0.5f, 1});
    auto& group = column.gameObject().AddComponent<VerticalLayoutGroup>();
    group.spacing = 10;
    group.padding = {5, 5, 5, 5};
    column.gameObject().AddComponent<ContentSizeFitter>().verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    RectTransform& grid = Rect(column.gameObject(), "Grid", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {410, 0});
    auto& cells = grid.gameObject().AddComponent<GridLayoutGroup>();
    cells.cellSize = {100, 50};
    cells.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    cells.constraintCount = 4;
    auto& gridFit = grid.gameObject().AddComponent<ContentSizeFitter>();
    gridFit.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    RectTransform& bar = Rect(column.gameObject(), "Bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {410, 30});
    // A fitter on a hidden object is left alone until it shows.
    RectTransform& hidden = Rect(*canvasObject, "Hidden", {0, 0}, {0, 0}, {0, 0}, {50, 50}, {0, 0});
    hidden.gameObject().AddComponent<ContentSizeFitter>().horizontalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    hidden.gameObject().AddComponent<LayoutElement>().preferredWidth = 333;
    hidden.gameObject().SetActive(false);
    Frames(1);

    struct Case {
        int cellsAdded;
        float gridHeight;
    } cases[] = {{1, 50}, {3, 50}, {1, 100}, {4, 150}};
    int total = 0;
    for (const Case& c : cases) {
        RunChange([&] {
            for (int i = 0; i < c.cellsAdded; ++i)
                Rect(grid.gameObject(), "Cell" + std::to_string(total++), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                     {10, 10});
        });
        SCOPED_TRACE(std::to_string(total) + " cells");
        EXPECT_NEAR(grid.size().y, c.gridHeight, 0.01f);
        EXPECT_NEAR(column.size().y, 5 + c.gridHeight + 10 + 30 + 5, 0.01f);
        // The bar sits under the grid on screen already, as laid out this frame.
        const engine::Rect top = column.ScreenRectAsLaidOut();
        EXPECT_NEAR(bar.ScreenRectAsLaidOut().yMax(), top.yMax() - (5 + c.gridHeight + 10) * k, 0.01f);
    }
    EXPECT_NEAR(hidden.size().x, 50, 0.01f);
    RunChange([&] { hidden.gameObject().SetActive(true); });
    EXPECT_NEAR(hidden.size().x, 333, 0.01f);
}

}  // namespace
