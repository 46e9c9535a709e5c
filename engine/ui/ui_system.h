#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/render_types.h"
#include "engine/scene/world_system.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class RenderBackend;
class Input;
struct Touch;

// The UI's frame: lays out every canvas, turns the Input system's touches into pointer events
// (down, up, click, enter, exit, begin drag, drag, end drag) for the topmost raycast target and
// its parents, and draws the canvases over the world through the render system's overlay.
// Runs after Input in BeginFrame; headless it does everything but draw. Every touch that Input
// reports reaches the UI: its multiTouchEnabled switch decides whether more than one does.
class UiSystem : public WorldSystem {
public:
    explicit UiSystem(int screenWidth = 1280, int screenHeight = 720);
    ~UiSystem() override;

    static UiSystem* Current();

    Vec2 screenSize() const { return screen_; }
    void SetScreenSize(int width, int height);

    // Pixels a pointer must move before a drag begins.
    float dragThreshold = 10;
    // Off: no pointer events at all (a modal load, a cut scene).
    bool inputEnabled = true;

    void BeginFrame(World& world) override;
    void PreDraw(World& world) override;
    void Draw(World& world) override;
    void BeforeSceneChange(World& world) override;

    // How a layout pass goes: over what changed since the last one (rects with a notice and what
    // depends on them), over everything, or both ways from the same state with every rect
    // compared (check: the first result stands, differences are counted and logged). The
    // default comes from DROVIK_UI_LAYOUT (full, check).
    enum class LayoutMode { Changed, Full, Check };
    LayoutMode layoutMode;
    // Check mode: passes compared and passes with a rect that came out different.
    int checkedLayouts() const { return checkedLayouts_; }
    int differingLayouts() const { return differingLayouts_; }

    // Lays out every canvas now (BeginFrame and PreDraw do it each frame).
    void Layout();
    // Layout passes so far (a rect's move taken over at once stands once one has gone by).
    uint64_t layoutPasses() const { return layoutPasses_; }
    // Graphics of the live canvases in drawing order (back to front).
    std::vector<Graphic*> DrawOrder() const;
    // Raycast targets under a screen point, topmost first.
    std::vector<Graphic*> RaycastAll(Vec2 screenPoint) const;
    GameObject* Raycast(Vec2 screenPoint) const;
    // Whether a pointer (any when -1) is over a raycast target or holds a press.
    bool IsPointerOverUi(int pointerId = -1) const;

    // Feeds one touch (the frame loop does it for each of Input's touches).
    void ProcessTouch(const Touch& touch);

    // Text measuring for layout: the render system's, or an estimate without one.
    static TextSize MeasureText(const std::string& utf8, const TextStyle& style);
    void DrawCanvases(RenderBackend& backend);

    // One graphic in drawing order with what it inherits from above: the canvas groups' alpha
    // and raycast blocking, and the masks' clip.
    struct DrawItem {
        Graphic* graphic;
        float alpha;
        bool blocksRaycasts;
        bool clipped;
        Rect clip;
        Rect screenRect;  // the graphic's rect on screen (bounding box)
    };
    std::vector<DrawItem> CollectDrawItems() const;

private:
    struct PointerState {
        PointerEventData data;
        Handle<GameObject> press, drag, enter, rawPress;
        bool overUi = false;
    };
    void HandleEnterExit(PointerState& s, GameObject* newEnter);
    void Release(PointerState& s, bool canceled);
    std::vector<Canvas*> SortedCanvases() const;
    void SortCanvasesInto(std::vector<Canvas*>& out) const;
    static LayoutMode LayoutModeFromEnvironment();
    void LayoutOnce(bool everything);
    void CheckLayout();
    void LayoutIfChanged();
    std::vector<Graphic*> HitsAsLaidOut(Vec2 screenPoint) const;
    void Hover(const Input& input);
    void Scroll(const Input& input);

    World* world_ = nullptr;
    std::vector<DrawItem> drawItems_;  // one canvas's, while it is drawn (kept for its storage)
    Vec2 screen_;
    std::map<int, PointerState> pointers_;
    int overlayToken_ = 0;
    bool overlayAdded_ = false;
    Vec2 lastHover_{-1, -1};
    uint64_t laidOutSerial_ = 0;
    std::vector<Canvas*> layoutCanvases_;  // the layout pass's, kept to spare an allocation
    int checkedLayouts_ = 0, differingLayouts_ = 0;
    uint64_t layoutPasses_ = 0;
};

}  // namespace engine
