#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <typeinfo>

#include "engine/app/trace.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {
namespace {

RectTransform* RectOf(const GameObject& o) { return RectTransform::Of(o); }

// A fitter or a group counts in a root canvas's pass when it is on, on a live UI object under that
// root, and the object's first of its kind. Gives its depth in the scene then, or -1.
template <class Part>
int DepthInPass(Part& part, Part* UiParts::*firstOfObject, Canvas& root) {
    GameObject& o = part.gameObject();
    if (!part.enabled() || !o.activeInHierarchy()) return -1;
    auto* rt = RectOf(o);
    if (!rt || rt->parts().*firstOfObject != &part) return -1;
    Canvas* canvas = o.GetComponentInParent<Canvas>();
    if (!canvas || canvas->rootCanvas() != &root) return -1;
    int depth = 0;
    for (const GameObject* p = o.parent(); p; p = p->parent()) ++depth;
    return depth;
}

// Sizes bottom-up (fitters read their children), then places top-down (groups move their
// children, each rect writes its pivot into its transform). A fitter's size depends only on what
// lies below it, so applying the canvas's fitters deepest first is the same as a bottom-up walk.
void FitSizes(Canvas& root, const World* world) {
    struct Entry {
        ContentSizeFitter* fitter;
        int depth;
    };
    std::vector<Entry> fitters;
    for (ContentSizeFitter* f : ContentSizeFitter::Live()) {
        if (world && f->gameObject().world() != world) continue;
        if (int depth = DepthInPass(*f, &UiParts::fitter, root); depth >= 0) fitters.push_back({f, depth});
    }
    if (fitters.empty()) return;
    std::stable_sort(fitters.begin(), fitters.end(),
                     [](const Entry& a, const Entry& b) { return a.depth > b.depth; });
    for (const Entry& e : fitters) e.fitter->Apply();
}

// Layout groups place their children before any of them is synced, parents' groups before their
// children's (a group may size a child that is a group itself). A group reads sizes, never the
// synced positions, so this is the same as placing each group's children as the walk reaches it.
void ArrangeGroups(Canvas& root) {
    const World* world = root.gameObject().world();
    const LiveLayoutGroups* live = world ? world->FindService<LiveLayoutGroups>() : nullptr;
    if (!live || live->groups().empty()) return;
    struct Entry {
        LayoutGroup* group;
        int depth;
    };
    std::vector<Entry> groups;
    for (LayoutGroup* g : live->groups())
        if (int depth = DepthInPass(*g, &UiParts::layoutGroup, root); depth >= 0)
            groups.push_back({g, depth});
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Entry& a, const Entry& b) { return a.depth < b.depth; });
    for (const Entry& e : groups) e.group->Arrange();
}

// The walk over what changed: a rect is synced when it has a notice or its parent's rect changed,
// and its children are visited when its rect changed or something below it has a notice. The
// rest keeps what the last pass gave it, which is what syncing it again would give.
void ArrangeChanged(GameObject& o, const Rect* parentRect, bool parentChanged) {
    RectTransform* rt = RectOf(o);
    if (!rt) {  // not a UI object: its children lay out in no rect, whatever changed above
        for (const auto& c : o.children())
            if (c->activeSelf()) ArrangeChanged(*c, nullptr, false);
        return;
    }
    Rect own;
    bool changed = false;
    if (parentChanged || rt->layoutPending())
        own = rt->LayOutIn(parentRect, changed);
    else if (rt->layoutPendingBelow())
        own = rt->laidOutRect();
    else
        return;
    if (!changed && !rt->layoutPendingBelow()) return;
    const uint64_t serial = RectTransform::LayoutChangeSerial();
    for (const auto& c : o.children())
        if (c->activeSelf()) ArrangeChanged(*c, &own, changed);
    // A notice given while the children were visited may sit under one already visited.
    if (RectTransform::LayoutChangeSerial() == serial) rt->ClearPendingBelow();
}

void ArrangeCanvasChanged(GameObject& canvasObject) {
    // A root under no rect lays out in none, so like any rect it is synced when it has a notice.
    // One under a rect is synced each pass: that parent's rect is not watched.
    RectTransform* parent = canvasObject.parent() ? RectOf(*canvasObject.parent()) : nullptr;
    if (!parent) {
        ArrangeChanged(canvasObject, nullptr, false);
        return;
    }
    Rect pr = parent->rect();
    ArrangeChanged(canvasObject, &pr, true);
}

// The full walk, every rect and group each pass (the check mode compares the other one with it).
// Each rect is handed its parent's laid-out rect (the parent was placed just before), so a
// rect's sync costs the same at any depth.
void Arrange(GameObject& o, const Rect* parentRect) {
    auto* rt = RectOf(o);
    Rect own;
    if (rt) {
        own = rt->SyncPositionIn(parentRect);
        // A group places its children only: its own rect stays as it was just laid out.
        if (auto* g = rt->parts().layoutGroup; g && g->enabled()) g->Arrange();
    }
    for (const auto& c : o.children())
        if (c->activeSelf()) Arrange(*c, rt ? &own : nullptr);
}

void ArrangeCanvas(GameObject& canvasObject) {
    RectTransform* parent = canvasObject.parent() ? RectOf(*canvasObject.parent()) : nullptr;
    if (!parent) {
        Arrange(canvasObject, nullptr);
        return;
    }
    Rect pr = parent->rect();
    Arrange(canvasObject, &pr);
}

// Graphics of one canvas in drawing order; nested canvases that sort on their own are skipped.
// A 2D affine map (x' = a x + c y + tx, y' = b x + d y + ty): an object's local space to the screen.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 operator()(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine Then(const Transform& t) const {  // this ∘ (translate · rotate · scale) of t
        // Most of the UI is upright: no turn to work out (cos 0 and sin 0 are exactly 1 and 0).
        float cs = 1, sn = 0;
        if (float r = t.localRotation(); r != 0) {
            cs = std::cos(r * kDeg2Rad);
            sn = std::sin(r * kDeg2Rad);
        }
        Vec3 s = t.localScale(), p = t.localPosition();
        float la = cs * s.x, lb = sn * s.x, lc = -sn * s.y, ld = cs * s.y;
        Affine o;
        o.a = a * la + c * lb;
        o.b = b * la + d * lb;
        o.c = a * lc + c * ld;
        o.d = b * lc + d * ld;
        o.tx = a * p.x + c * p.y + tx;
        o.ty = b * p.x + d * p.y + ty;
        return o;
    }
    Rect Bounds(const Rect& r) const {
        Vec2 q[4] = {(*this)({r.x, r.y}), (*this)({r.x, r.yMax()}), (*this)({r.xMax(), r.yMax()}),
                     (*this)({r.xMax(), r.y})};
        float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
        for (const Vec2& v : q) {
            x0 = std::min(x0, v.x);
            x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y);
            y1 = std::max(y1, v.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

Affine WorldOf(const GameObject* o) {
    if (!o) return {};
    return WorldOf(o->parent()).Then(o->transform());
}

struct WalkState {
    Affine world;
    float alpha = 1;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
};

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

WalkState StartState(const GameObject& canvasObject) {
    WalkState s;
    s.world = WorldOf(canvasObject.parent());
    return s;
}

void Collect(GameObject& o, const Canvas* canvas, WalkState state, std::vector<UiSystem::DrawItem>& out) {
    if (!o.activeInHierarchy()) return;
    state.world = state.world.Then(o.transform());
    auto* rt = RectOf(o);
    if (!rt) {  // not a UI object: only its children may be
        for (const auto& c : o.children()) Collect(*c, canvas, state, out);
        return;
    }
    const UiParts& parts = rt->parts();
    if (Canvas* c = parts.canvas; c && c != canvas && c->overrideSorting && c->enabled()) return;
    for (CanvasGroup* g : parts.groups) {
        if (!g->enabled()) continue;
        state.alpha = (g->ignoreParentGroups ? 1.0f : state.alpha) * g->alpha;
        state.blocks = (g->ignoreParentGroups ? true : state.blocks) && g->blocksRaycasts;
    }
    Rect screen = state.world.Bounds(rt->rect());
    for (Graphic* g : parts.graphics)
        if (g->isActiveAndEnabled())
            out.push_back({g, state.alpha, state.blocks, state.clipped, state.clip, screen});
    if (RectMask* m = parts.mask; m && m->enabled()) {
        Rect r = screen;
        state.clip = state.clipped ? Intersect(state.clip, r) : r;
        state.clipped = true;
    }
    for (const auto& c : o.children()) Collect(*c, canvas, state, out);
}

}  // namespace

UiSystem::UiSystem(int w, int h)
    : layoutMode(LayoutModeFromEnvironment()), screen_{static_cast<float>(w), static_cast<float>(h)} {}

UiSystem::~UiSystem() {
    if (checkedLayouts_ > 0)
        Log::Info("Layout check: " + std::to_string(checkedLayouts_) + " passes compared, " +
                  std::to_string(differingLayouts_) + " differed");
    if (overlayAdded_ && world_)
        if (auto* rs = world_->GetSystem<RenderSystem>()) rs->RemoveOverlay(overlayToken_);
}

UiSystem* UiSystem::Current() {
    World* w = World::CurrentOrNull();
    return w ? w->GetSystem<UiSystem>() : nullptr;
}

void UiSystem::SetScreenSize(int w, int h) {
    screen_ = {static_cast<float>(w), static_cast<float>(h)};
    Layout();
}

TextSize UiSystem::MeasureText(const std::string& utf8, const TextStyle& style) {
    if (World* w = World::CurrentOrNull())
        if (auto* rs = w->GetSystem<RenderSystem>()) return rs->backend().MeasureText(utf8, style);
    // No render system (a bare test world): DejaVu Sans averages about 0.6 em per character.
    TextSize s;
    size_t line = 0, widest = 0, lines = 1;
    for (unsigned char ch : utf8) {
        if (ch == '\n') {
            ++lines;
            line = 0;
            continue;
        }
        if ((ch & 0xC0) != 0x80) widest = std::max(widest, ++line);
    }
    float em = static_cast<float>(style.size);
    s.width = static_cast<float>(widest) * em * (style.font == FontStyle::Bold ? 0.65f : 0.6f);
    s.lineHeight = em * 1.17f;
    s.height = s.lineHeight * static_cast<float>(lines);
    s.ascent = em * 0.93f;
    return s;
}

std::vector<Canvas*> UiSystem::SortedCanvases() const {
    std::vector<Canvas*> out;
    SortCanvasesInto(out);
    return out;
}

void UiSystem::SortCanvasesInto(std::vector<Canvas*>& out) const {
    out.clear();
    for (Canvas* c : Canvas::Live()) {
        if (world_ && c->gameObject().world() != world_) continue;
        if (!c->isActiveAndEnabled()) continue;
        if (c->isRootCanvas() || c->overrideSorting) out.push_back(c);
    }
    // An insertion sort: stable, and there are only a few canvases (no buffer to allocate).
    auto before = [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enableSerial() < b->enableSerial();
    };
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && before(out[j], out[j - 1]); --j) std::swap(out[j], out[j - 1]);
}

UiSystem::LayoutMode UiSystem::LayoutModeFromEnvironment() {
    if (const char* env = std::getenv("DROVIK_UI_LAYOUT")) {
        std::string v = env;
        if (v == "full") return LayoutMode::Full;
        if (v == "check") return LayoutMode::Check;
    }
    return LayoutMode::Changed;
}

void UiSystem::Layout() {
    if (layoutMode == LayoutMode::Check) {
        CheckLayout();
        return;
    }
    LayoutOnce(layoutMode == LayoutMode::Full);
}

void UiSystem::LayoutIfChanged() {
    // Groups and fitters read fields that give no notice: with any of them live, lay out anyway.
    World* world = world_ ? world_ : World::CurrentOrNull();
    const LiveLayoutGroups* groups = world ? world->FindService<LiveLayoutGroups>() : nullptr;
    if (world && RectTransform::LayoutChangeSerial() == laidOutSerial_ && layoutMode == LayoutMode::Changed &&
        (!groups || groups->groups().empty()) && ContentSizeFitter::Live().empty())
        return;
    Layout();
}

void UiSystem::LayoutOnce(bool everything) {
    SortCanvasesInto(layoutCanvases_);
    for (Canvas* c : layoutCanvases_) {
        if (!c->isRootCanvas()) continue;
        c->FitToScreen(screen_);
        FitSizes(*c, world_);
        if (everything) {
            ArrangeCanvas(c->gameObject());
        } else {
            ArrangeGroups(*c);
            ArrangeCanvasChanged(c->gameObject());
        }
    }
    laidOutSerial_ = RectTransform::LayoutChangeSerial();
    ++layoutPasses_;
}

namespace {
using Snapshot = std::vector<std::pair<RectTransform*, RectTransform::LayoutState>>;
Snapshot TakeSnapshot(const std::vector<Canvas*>& roots) {
    Snapshot out;
    for (Canvas* c : roots)
        c->gameObject().Walk([&](GameObject& o) {
            if (RectTransform* rt = RectOf(o)) out.emplace_back(rt, rt->SaveLayoutState());
        });
    return out;
}
void Restore(const Snapshot& snapshot) {
    for (const auto& [rt, state] : snapshot) rt->RestoreLayoutState(state);
}
}  // namespace

// Lays out over what changed, keeps the result, lays out the same state again in full and
// compares every rect; the frame goes on from the first result.
void UiSystem::CheckLayout() {
    std::vector<Canvas*> roots;
    for (Canvas* c : SortedCanvases())
        if (c->isRootCanvas()) roots.push_back(c);
    Snapshot before = TakeSnapshot(roots);
    const uint64_t passesBefore = layoutPasses_;
    LayoutOnce(false);
    Snapshot changed = TakeSnapshot(roots);
    Restore(before);
    layoutPasses_ = passesBefore;  // the same pass again, from the same state
    LayoutOnce(true);
    Snapshot full = TakeSnapshot(roots);
    ++checkedLayouts_;
    bool differs = changed.size() != full.size();
    std::string first;
    for (size_t i = 0; !differs && i < changed.size(); ++i) {
        if (changed[i].first == full[i].first && RectTransform::SameLayout(changed[i].second, full[i].second))
            continue;
        differs = true;
        first = changed[i].first->gameObject().Path();
    }
    Restore(changed);
    laidOutSerial_ = RectTransform::LayoutChangeSerial();
    if (!differs) return;
    if (differingLayouts_++ == 0)
        Log::Warning("Layout check: pass " + std::to_string(checkedLayouts_) + " differs from a full layout" +
                     (first.empty() ? std::string() : " at " + first));
}

std::vector<UiSystem::DrawItem> UiSystem::CollectDrawItems() const {
    std::vector<DrawItem> out;
    for (Canvas* c : SortedCanvases()) Collect(c->gameObject(), c, StartState(c->gameObject()), out);
    return out;
}

std::vector<Graphic*> UiSystem::DrawOrder() const {
    std::vector<Graphic*> out;
    for (const DrawItem& d : CollectDrawItems()) out.push_back(d.graphic);
    return out;
}

std::vector<Graphic*> UiSystem::RaycastAll(Vec2 p) const {
    // Hit tests read the laid-out rects: lay out first when anything changed since.
    const_cast<UiSystem*>(this)->LayoutIfChanged();
    return HitsAsLaidOut(p);
}

std::vector<Graphic*> UiSystem::HitsAsLaidOut(Vec2 p) const {
    std::vector<Graphic*> hits;
    for (const DrawItem& d : CollectDrawItems()) {
        if (!d.graphic->raycastTarget || !d.blocksRaycasts) continue;
        if (d.clipped && !d.clip.Contains(p)) continue;
        if (d.graphic->HitTest(p)) hits.push_back(d.graphic);
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

GameObject* UiSystem::Raycast(Vec2 p) const {
    auto hits = RaycastAll(p);
    return hits.empty() ? nullptr : &hits.front()->gameObject();
}

bool UiSystem::IsPointerOverUi(int pointerId) const {
    for (const auto& [id, s] : pointers_)
        if ((pointerId < 0 || id == pointerId) && s.overUi) return true;
    return false;
}

void UiSystem::BeginFrame(World& world) {
    world_ = &world;
    if (!overlayAdded_)
        if (auto* rs = world.GetSystem<RenderSystem>()) {
            overlayToken_ = rs->AddOverlay([this](RenderBackend& b) { DrawCanvases(b); }, 100);
            overlayAdded_ = true;
        }
    if (Input* input = world.GetSystem<Input>()) {
        if (input->screenWidth() != static_cast<int>(screen_.x) ||
            input->screenHeight() != static_cast<int>(screen_.y))
            screen_ = {static_cast<float>(input->screenWidth()), static_cast<float>(input->screenHeight())};
        Layout();
        if (!inputEnabled) return;
        for (const Touch& t : input->touches()) ProcessTouch(t);
        Hover(*input);
        Scroll(*input);
    } else {
        Layout();
    }
}

// The mouse wheel goes to the scroll handler under the mouse (a list, the age wheel).
void UiSystem::Scroll(const Input& input) {
    if (input.scrollDelta() == 0) return;
    auto hits = HitsAsLaidOut(input.scrollPosition());
    if (hits.empty()) return;
    GameObject* handler = ExecuteEvents::GetEventHandler<IScrollHandler>(&hits.front()->gameObject());
    if (!handler) return;
    PointerEventData d;
    d.position = input.scrollPosition();
    d.scrollDelta = input.scrollDelta();
    ExecuteEvents::Execute<IScrollHandler>(handler, [&](IScrollHandler& h) { h.OnScroll(d); });
}

// The mouse between presses: enter and exit follow it, so a button under it shows highlighted.
void UiSystem::Hover(const Input& input) {
    if (!input.hasMousePosition()) return;
    for (const Touch& t : input.touches())
        if (t.fingerId == 0) return;  // pressed: the press handles it
    Vec2 p = input.mousePosition();
    if (p == lastHover_ && pointers_.count(0)) return;
    lastHover_ = p;
    auto hits = HitsAsLaidOut(p);
    PointerState& s = pointers_[0];
    s.data.position = p;
    HandleEnterExit(s, hits.empty() ? nullptr : &hits.front()->gameObject());
}

void UiSystem::PreDraw(World& world) {
    world_ = &world;
    Layout();
}

void UiSystem::Draw(World&) {}

void UiSystem::BeforeSceneChange(World&) {
    for (auto& [id, s] : pointers_) {
        Release(s, true);
        HandleEnterExit(s, nullptr);
    }
    lastHover_ = {-1, -1};
    pointers_.clear();
}

void UiSystem::DrawCanvases(RenderBackend& backend) {
    for (Canvas* c : SortedCanvases()) {
        backend.LayerBreak();  // each canvas is a layer of its own: a kept one isn't drawn again
        std::vector<DrawItem>& items = drawItems_;
        items.clear();
        Collect(c->gameObject(), c, StartState(c->gameObject()), items);
        UiDrawContext ctx{backend, 1, c->rootCanvas()->scaleFactor()};
        bool clipping = false;
        for (const DrawItem& d : items) {
            if (d.alpha <= 0.001f) continue;
            if (d.clipped) {
                // Whatever a mask hides entirely is not drawn at all (the rows of a long list).
                if (!d.screenRect.Overlaps(d.clip) || d.clip.width <= 0 || d.clip.height <= 0) continue;
                backend.SetClipRect(&d.clip);
                clipping = true;
            } else if (clipping) {
                backend.SetClipRect(nullptr);
                clipping = false;
            }
            ctx.alpha = d.alpha;
            d.graphic->DrawUi(ctx);
        }
        if (clipping) backend.SetClipRect(nullptr);
    }
}

void UiSystem::HandleEnterExit(PointerState& s, GameObject* newEnter) {
    GameObject* old = s.enter.Get();
    if (old == newEnter) return;
    // Exit the objects that the pointer left (up to the common parent), enter the new ones.
    GameObject* common = nullptr;
    for (GameObject* a = old; a && !common; a = a->parent())
        for (GameObject* b = newEnter; b; b = b->parent())
            if (a == b) {
                common = a;
                break;
            }
    s.data.pointerEnter = newEnter;
    for (GameObject* a = old; a && a != common; a = a->parent())
        ExecuteEvents::Execute<IPointerExitHandler>(a,
                                                    [&](IPointerExitHandler& h) { h.OnPointerExit(s.data); });
    for (GameObject* b = newEnter; b && b != common; b = b->parent())
        ExecuteEvents::Execute<IPointerEnterHandler>(
            b, [&](IPointerEnterHandler& h) { h.OnPointerEnter(s.data); });
    s.enter = newEnter;
}

void UiSystem::Release(PointerState& s, bool canceled) {
    PointerEventData& d = s.data;
    GameObject* press = s.press.Get();
    GameObject* hit = canceled ? nullptr : Raycast(d.position);
    d.pointerPress = press;
    d.pointerDrag = s.drag.Get();
    Handle<GameObject> hitHandle = hit;
    if (press)
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // The up handler may have ended objects: look them up again.
    press = s.press.Get();
    hit = hitHandle.Get();
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    if (!canceled && press && press == clickHandler && d.eligibleForClick) {
        Selectable* sel = press->GetComponent<Selectable>();
        if (!sel || sel->IsInteractable()) Trace::Line("click", press->Path());
        ExecuteEvents::Execute<IPointerClickHandler>(press,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.dragging)
        if (GameObject* drag = s.drag.Get())
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    d.eligibleForClick = false;
    s.press.Reset();
    s.drag.Reset();
    s.rawPress.Reset();
    s.overUi = false;
}

void UiSystem::ProcessTouch(const Touch& t) {
    PointerState& s = pointers_[t.fingerId];
    PointerEventData& d = s.data;
    d.pointerId = t.fingerId;
    d.delta = t.phase == TouchPhase::Began ? Vec2{} : t.position - d.position;
    d.position = t.position;
    d.used = false;

    if (t.phase == TouchPhase::Began) {
        if (s.press || s.drag) Release(s, true);  // a lost release: the old press ends first
        d = PointerEventData{};
        d.pointerId = t.fingerId;
        d.position = d.pressPosition = t.position;
        d.eligibleForClick = true;
        GameObject* hit = Raycast(t.position);
        s.overUi = hit != nullptr;
        HandleEnterExit(s, hit);
        d.rawPointerPress = hit;
        Handle<GameObject> hitHandle = hit;
        Handle<GameObject> pressHandle = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
        hit = hitHandle.Get();  // a down handler may have ended it
        GameObject* press = pressHandle.Get();
        if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
        s.press = press;
        s.rawPress = hit;
        d.pointerPress = press;
        GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
        s.drag = drag;
        d.pointerDrag = drag;
        if (drag)
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
        return;
    }

    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
        bool canceled = t.phase == TouchPhase::Canceled;
        Release(s, canceled);
        // A finger leaves; the mouse stays where it is, over what it hovers.
        if (t.fingerId != 0 || canceled) {
            HandleEnterExit(s, nullptr);
            pointers_.erase(t.fingerId);
        }
        lastHover_ = {-1, -1};
        return;
    }

    // Held: moved or still.
    GameObject* hit = Raycast(t.position);
    HandleEnterExit(s, hit);
    GameObject* drag = s.drag.Get();
    if (!drag) return;
    d.pointerDrag = drag;
    d.pointerPress = s.press.Get();
    if (!d.dragging) {
        float moved = (t.position - d.pressPosition).Length();
        if (!d.useDragThreshold || moved >= dragThreshold) {
            if (moved > 0 || !d.useDragThreshold) {
                ExecuteEvents::Execute<IBeginDragHandler>(drag,
                                                          [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
                d.dragging = true;
            }
        }
    }
    if (d.dragging && d.delta.SqrLength() > 0) {
        // A drag taken by another object (a scroll view around a button) ends the press: no click.
        GameObject* press = s.press.Get();
        if (press && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            s.press.Reset();
            d.pointerPress = nullptr;
        }
        if ((drag = s.drag.Get()))
            ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
    }
}

}  // namespace engine
