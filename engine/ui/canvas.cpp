/*
 * Fits root canvases to the screen and works out, by walking up the parents, how the canvases,
 * groups and masks above an object affect it. FitToScreen derives a scale and a size in canvas
 * units and writes them to the RectTransform; it remembers the inputs of the last scale so that an
 * unchanged frame returns early. Enabled canvases sit in one shared list and take a serial from a
 * shared counter. The group and mask walks keep no state and read the components afresh on every
 * call.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/object/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {
std::vector<Canvas*>& LiveList() {
    static std::vector<Canvas*> list;
    return list;
}
uint64_t g_serial = 0;
}  // namespace

const std::vector<Canvas*>& Canvas::Live() { return LiveList(); }

float Canvas::ScaleFactorFor(Vec2 screen) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return constantScaleFactor > 0 ? constantScaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // Blending logarithms makes halving and doubling cancel out: with match 0.5, a screen twice
    // the reference width and half its height gives 1 and -1, so the scale is 2^0 = 1.
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    float m = math::Clamp01(matchWidthOrHeight);
    return std::pow(2.0f, logW + (logH - logW) * m);
}

bool Canvas::isRootCanvas() const {
    // The walk starts at the parent, so this canvas doesn't count itself.
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (Canvas* c = p->GetComponent<Canvas>()) root = c;
    return root;
}

void Canvas::FitToScreen(Vec2 screen) {
    if (!isRootCanvas()) return;
    // The scale is found again only when what it depends on changed (it takes a log and a power).
    const ScaleInputs inputs{screen, scaleMode, referenceResolution, matchWidthOrHeight, constantScaleFactor};
    RectTransform* found = RectTransform::Of(gameObject());
    Vec2 centre{screen.x / 2, screen.y / 2};
    if (scaleInputs_ && *scaleInputs_ == inputs) {
        // Fitted to the same screen, and nothing moved or resized the rect since (that gives a
        // notice; a new anchored position gives none, so it is looked at).
        if (found && !found->layoutPending() && found->anchoredPosition() == centre) return;
    } else {
        scale_ = ScaleFactorFor(screen);
        scaleInputs_ = inputs;
    }
    // A 2560x1440 screen with a 1920x1080 reference and match 1 has scale 1.333, so the size comes
    // back to 1920x1080 units.
    size_ = {screen.x / scale_, screen.y / scale_};
    RectTransform& rt = found ? *found : gameObject().AddComponent<RectTransform>();
    Transform& t = gameObject().transform();
    if (t.localScale().x != scale_ || t.localScale().y != scale_) t.SetLocalScale({scale_, scale_, 1});
    if (t.localRotation() != 0) t.SetLocalRotation(0);
    if (rt.anchorMin() != Vec2{0.5f, 0.5f} || rt.anchorMax() != Vec2{0.5f, 0.5f}) rt.SetAnchors({0.5f, 0.5f});
    if (rt.pivot() != Vec2{0.5f, 0.5f}) rt.SetPivot({0.5f, 0.5f});
    if (rt.sizeDelta() != size_) rt.SetSizeDelta(size_);
    if (rt.anchoredPosition() != centre) rt.SetAnchoredPosition(centre);
}

void Canvas::Awake() {
    gameObject().GetOrAddComponent<RectTransform>();
    UiSystem* ui = UiSystem::Current();
    FitToScreen(ui ? ui->screenSize() : Vec2{1280, 720});
}

void Canvas::OnEnable() {
    // Enabling again takes a new, higher serial, so the canvas moves behind its equals in
    // sortingOrder.
    serial_ = ++g_serial;
    LiveList().push_back(this);
}

void Canvas::OnDisable() {
    auto& l = LiveList();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

namespace {
// The component as a live group, by its exact type (the class has no subclasses): these walks run
// for every button each frame, so no casts and no lists.
CanvasGroup* GroupOf(Component& c) {
    if (&typeid(c) != &typeid(CanvasGroup)) return nullptr;
    return static_cast<CanvasGroup*>(&c);
}
}  // namespace

// Nested groups multiply: 0.5 inside 0.5 gives 0.25. A group with ignoreParentGroups still applies
// its own alpha before the walk ends, and disabled groups are passed over, that flag included.
float CanvasGroup::AlphaOf(const GameObject& object) {
    float a = 1;
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            CanvasGroup* g = GroupOf(*c);
            if (!g) continue;
            if (!g->enabled()) continue;
            a *= g->alpha;
            if (g->ignoreParentGroups) return a;
        }
    }
    return a;
}

bool CanvasGroup::InteractableOf(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            CanvasGroup* g = GroupOf(*c);
            if (!g) continue;
            if (!g->enabled()) continue;
            // Tested before ignoreParentGroups, so a group that ignores its parents can still lock
            // its own subtree.
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            CanvasGroup* g = GroupOf(*c);
            if (!g) continue;
            if (!g->enabled()) continue;
            if (!g->blocksRaycasts) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

bool RectMask::ClipOf(const GameObject& object, Rect& clip) {
    bool any = false;
    // Starting at the parent keeps a mask from clipping its own object. When no enabled mask is
    // found, clip is left as the caller passed it.
    for (const GameObject* o = object.parent(); o; o = o->parent()) {
        RectMask* m = o->GetComponent<RectMask>();
        if (!m || !m->enabled()) continue;
        RectTransform* rt = o->GetComponent<RectTransform>();
        if (!rt) continue;
        Rect r = rt->ScreenRect();
        if (!any) {
            clip = r;
            any = true;
        } else {
            float x0 = std::max(clip.x, r.x), y0 = std::max(clip.y, r.y);
            float x1 = std::min(clip.xMax(), r.xMax()), y1 = std::min(clip.yMax(), r.yMax());
            // Masks that don't overlap give a zero size, not a negative one: spans 0..100 and
            // 150..200 yield x 150 and width 0, and the result is still true.
            clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        }
    }
    return any;
}

}  // namespace engine
