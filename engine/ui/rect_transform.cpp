#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <typeinfo>

#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {
uint64_t g_layoutChanges = 0;
}  // namespace

RectTransform::~RectTransform() {
    if (watched_ && watched_->watcher() == this) watched_->SetWatcher(nullptr);
}

uint64_t RectTransform::LayoutChangeSerial() { return g_layoutChanges; }

void RectTransform::Watch() {
    if (watched_) return;
    Transform& t = gameObject().transform();
    if (t.watcher()) return;  // another rect on the object (only the first one lays out)
    t.SetWatcher(this);
    watched_ = &t;
}

void RectTransform::OnTransformChanged() {
    if (writing_) return;
    if (takenOver_.ui) {
        // Moved again by other code before a pass: the new place is taken over from what the rect
        // held before the move that was taken over at once, as after two plain moves. A turn, a
        // scale or a new parent leaves the place, and the move stays as it was taken over.
        const Vec3 lp = gameObject().transform().localPosition();
        if (lp.x != written_.x || lp.y != written_.y) {
            if (TakenOverMoveOpen()) {
                anchoredPosition_ = takenOver_.anchoredBefore;
                written_ = takenOver_.writtenBefore;
            }
            takenOver_.ui = nullptr;
        }
    }
    MarkLayoutChanged();
}

void RectTransform::MarkLayoutChanged() {
    ++g_layoutChanges;
    // A hidden rect only keeps its notice: showing it marks it again, all the way up. One that
    // has a notice already marks the rects above again too: it may have a new parent since.
    selfPending_ = true;
    const GameObject& o = gameObject();
    if (o.isLive() && o.activeInHierarchy()) MarkAbove();
}

// Every rect above learns that something below it is pending, up to one that already knows
// (whose own rects above know too).
void RectTransform::MarkAbove() {
    for (GameObject* p = gameObject().parent(); p; p = p->parent()) {
        RectTransform* r = Of(*p);
        if (!r) continue;
        if (r->belowPending_) return;
        r->belowPending_ = true;
    }
}

void RectTransform::OnEnable() {
    Watch();
    // Shown (or new): whatever changed above while it was hidden is laid out again. Parents are
    // enabled before their children, so the rects above are marked first.
    ++g_layoutChanges;
    selfPending_ = true;
    MarkAbove();
}

void RectTransform::OnDisable() {
    // Hidden before a pass took its move over: no pass reaches it now, so it goes back to the
    // plain move, whose notice it keeps until it shows again.
    if (TakenOverMoveOpen()) {
        BackToPlainMove();
        MarkLayoutChanged();
    }
    takenOver_.ui = nullptr;
}

void RectTransform::OnDestroy() {
    if (watched_ && watched_->watcher() == this) watched_->SetWatcher(nullptr);
    watched_ = nullptr;
    // The children lay out in no rect from now on.
    for (const auto& c : gameObject().children())
        if (RectTransform* r = Of(*c); r && r != this) r->MarkLayoutChanged();
}

Rect RectTransform::LayOutIn(const Rect* parentRect, bool& rectChanged) {
    Rect own = SyncPositionIn(parentRect);
    rectChanged = !(own == laidOut_);
    laidOut_ = own;
    selfPending_ = false;
    return own;
}

RectTransform::LayoutState RectTransform::SaveLayoutState() const {
    const Transform& t = gameObject().transform();
    LayoutState s;
    s.anchorMin = anchorMin_;
    s.anchorMax = anchorMax_;
    s.pivot = pivot_;
    s.anchoredPosition = anchoredPosition_;
    s.sizeDelta = sizeDelta_;
    s.written = written_;
    s.hasWritten = hasWritten_;
    s.localPosition = t.localPosition();
    s.localScale = t.localScale();
    s.localRotation = t.localRotation();
    s.selfPending = selfPending_;
    s.belowPending = belowPending_;
    s.laidOut = laidOut_;
    s.takenOver = takenOver_;
    return s;
}

void RectTransform::RestoreLayoutState(const LayoutState& s) {
    anchorMin_ = s.anchorMin;
    anchorMax_ = s.anchorMax;
    pivot_ = s.pivot;
    anchoredPosition_ = s.anchoredPosition;
    sizeDelta_ = s.sizeDelta;
    written_ = s.written;
    hasWritten_ = s.hasWritten;
    Transform& t = gameObject().transform();
    writing_ = true;
    t.SetLocalPosition(s.localPosition);
    t.SetLocalScale(s.localScale);
    t.SetLocalRotation(s.localRotation);
    writing_ = false;
    selfPending_ = s.selfPending;
    belowPending_ = s.belowPending;
    laidOut_ = s.laidOut;
    takenOver_ = s.takenOver;
}

bool RectTransform::SameLayout(const LayoutState& a, const LayoutState& b) {
    auto same = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof(x)) == 0; };
    return same(a.anchorMin, b.anchorMin) && same(a.anchorMax, b.anchorMax) && same(a.pivot, b.pivot) &&
           same(a.anchoredPosition, b.anchoredPosition) && same(a.sizeDelta, b.sizeDelta) &&
           same(a.written, b.written) && a.hasWritten == b.hasWritten &&
           same(a.localPosition, b.localPosition) && same(a.localScale, b.localScale) &&
           same(a.localRotation, b.localRotation);
}

RectTransform* RectTransform::Of(const GameObject& object) {
    // One program holds one copy of the type's identity, so comparing its address is enough.
    for (const auto& c : object.components())
        if (&typeid(*c) == &typeid(RectTransform)) return static_cast<RectTransform*>(c.get());
    return nullptr;
}

RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject().parent();
    if (!p) return nullptr;
    if (p == cachedParentObject_)
        if (RectTransform* r = cachedParent_.Get()) return r;
    RectTransform* r = p->GetComponent<RectTransform>();
    // Only a found rect is remembered: a parent may get its rect later.
    cachedParentObject_ = r ? p : nullptr;
    cachedParent_ = r;
    return r;
}

const UiParts& RectTransform::parts() const {
    const auto& list = gameObject().components();
    // A new component is appended (a new last one, with a new handle); a removed one shortens
    // the list: either way the parts are found again.
    Component* last = list.empty() ? nullptr : list.back().get();
    const uint32_t slot = last ? last->SlotIndex() : 0, generation = last ? last->SlotGeneration() : 0;
    if (list.size() == partsCount_ && slot == partsLastSlot_ && generation == partsLastGeneration_)
        return parts_;
    parts_ = UiParts{};
    for (const auto& c : list) {
        Component* comp = c.get();
        if (auto* g = dynamic_cast<Graphic*>(comp)) {
            parts_.graphics.push_back(g);
            continue;
        }
        if (auto* x = dynamic_cast<Canvas*>(comp))
            parts_.canvas = parts_.canvas ? parts_.canvas : x;
        else if (auto* l = dynamic_cast<LayoutGroup*>(comp))
            parts_.layoutGroup = parts_.layoutGroup ? parts_.layoutGroup : l;
        else if (auto* f = dynamic_cast<ContentSizeFitter*>(comp))
            parts_.fitter = parts_.fitter ? parts_.fitter : f;
        else if (auto* m = dynamic_cast<RectMask*>(comp))
            parts_.mask = parts_.mask ? parts_.mask : m;
        else if (auto* cg = dynamic_cast<CanvasGroup*>(comp))
            parts_.groups.push_back(cg);
    }
    partsCount_ = list.size();
    partsLastSlot_ = slot;
    partsLastGeneration_ = generation;
    return parts_;
}

Vec2 RectTransform::size() const {
    RectTransform* p = parentRect();
    Vec2 ps = p ? p->size() : Vec2{};
    return {(anchorMax_.x - anchorMin_.x) * ps.x + sizeDelta_.x,
            (anchorMax_.y - anchorMin_.y) * ps.y + sizeDelta_.y};
}

Vec2 RectTransform::SizeIn(const Rect* parentRect) const {
    Vec2 ps = parentRect ? Vec2{parentRect->width, parentRect->height} : Vec2{};
    return {(anchorMax_.x - anchorMin_.x) * ps.x + sizeDelta_.x,
            (anchorMax_.y - anchorMin_.y) * ps.y + sizeDelta_.y};
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::ReferencePoint() const {
    RectTransform* p = parentRect();
    if (!p) return {};
    Rect pr = p->rect();
    return ReferencePointIn(&pr);
}

Vec2 RectTransform::ReferencePointIn(const Rect* parentRect) const {
    if (!parentRect) return {};
    const Rect& pr = *parentRect;
    Vec2 amin{pr.x + anchorMin_.x * pr.width, pr.y + anchorMin_.y * pr.height};
    Vec2 amax{pr.x + anchorMax_.x * pr.width, pr.y + anchorMax_.y * pr.height};
    return {amin.x + (amax.x - amin.x) * pivot_.x, amin.y + (amax.y - amin.y) * pivot_.y};
}

bool RectTransform::TakenOverMoveOpen() const {
    return takenOver_.ui && takenOver_.ui->layoutPasses() == takenOver_.pass;
}

// A move taken over at once stands once a pass has gone by (it left the rect as it was), or when
// the rect is synced against the reference point it was taken over against. Synced against another
// one before that, the rect goes back to the plain move (moved, with a notice, not taken over yet),
// and whoever syncs it takes the move over from there.
void RectTransform::SettleTakenOverMove(Vec2 referencePoint, bool notice) const {
    if (TakenOverMoveOpen() && !(referencePoint == takenOver_.reference)) {
        BackToPlainMove();
        if (notice) const_cast<RectTransform*>(this)->MarkLayoutChanged();
    }
    takenOver_.ui = nullptr;
}

void RectTransform::BackToPlainMove() const {
    anchoredPosition_ = takenOver_.anchoredBefore;
    written_ = takenOver_.writtenBefore;
    writing_ = true;
    gameObject().transform().SetLocalPosition(takenOver_.to);
    writing_ = false;
}

void RectTransform::MoveLaidOut(Vec3 to) {
    Transform& t = gameObject().transform();
    // A second move before a pass starts from what the rect held before the first, as a plain
    // move over a plain move would.
    if (TakenOverMoveOpen()) {
        anchoredPosition_ = takenOver_.anchoredBefore;
        written_ = takenOver_.writtenBefore;
    }
    takenOver_.ui = nullptr;
    const World* world = gameObject().world();
    const UiSystem* ui = world ? world->GetSystem<UiSystem>() : nullptr;
    RectTransform* parent = parentRect();
    if (!ui || !parent || selfPending_ || !hasWritten_ || watched_ != &t ||
        !gameObject().activeInHierarchy() || std::isnan(parent->laidOut_.width)) {
        t.SetLocalPosition(to);
        return;
    }
    const Vec2 reference = ReferencePointIn(&parent->laidOut_);
    takenOver_.ui = ui;
    takenOver_.pass = ui->layoutPasses();
    takenOver_.to = to;
    takenOver_.reference = reference;
    takenOver_.anchoredBefore = anchoredPosition_;
    takenOver_.writtenBefore = written_;
    // What the pass's sync would do: take the move over, then write the pivot where it says.
    const Vec2 moved{to.x, to.y};
    if (!(moved == written_)) anchoredPosition_ = moved - reference;
    written_ = reference + anchoredPosition_;
    writing_ = true;
    t.SetLocalPosition({written_.x, written_.y, to.z});
    writing_ = false;
}

void RectTransform::AdoptOutsideMove() const {
    if (takenOver_.ui) SettleTakenOverMove(ReferencePoint(), true);
    Vec3 lp = gameObject().transform().localPosition();
    Vec2 cur{lp.x, lp.y};
    if (hasWritten_ && !(cur == written_)) {
        anchoredPosition_ = cur - ReferencePoint();
        written_ = cur;
    }
}

void RectTransform::AdoptOutsideMove(Vec2 referencePoint) const {
    if (takenOver_.ui) SettleTakenOverMove(referencePoint, false);
    Vec3 lp = gameObject().transform().localPosition();
    Vec2 cur{lp.x, lp.y};
    if (hasWritten_ && !(cur == written_)) {
        anchoredPosition_ = cur - referencePoint;
        written_ = cur;
    }
}

Vec2 RectTransform::anchoredPosition() const {
    AdoptOutsideMove();
    return anchoredPosition_;
}

void RectTransform::WriteLocalPosition(Vec2 p) {
    Transform& t = gameObject().transform();
    Vec3 lp = t.localPosition();
    if (!hasWritten_ || lp.x != p.x || lp.y != p.y) {
        writing_ = true;
        t.SetLocalPosition({p.x, p.y, lp.z});
        writing_ = false;
    }
    written_ = p;
    hasWritten_ = true;
}

void RectTransform::SyncPosition() {
    AdoptOutsideMove();
    WriteLocalPosition(ReferencePoint() + anchoredPosition_);
}

Rect RectTransform::SyncPositionIn(const Rect* parentRect) {
    const Vec2 reference = ReferencePointIn(parentRect);
    AdoptOutsideMove(reference);
    WriteLocalPosition(reference + anchoredPosition_);
    Vec2 s = SizeIn(parentRect);
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::EnsureLayout() {
    RectTransform* chain[64];
    int n = 0;
    for (RectTransform* r = this; r && n < 64; r = r->parentRect()) chain[n++] = r;
    for (int i = n - 1; i >= 0; --i) chain[i]->SyncPosition();
}

// Setters keep the pivot where the anchored position says, with the new anchors or pivot, and
// leave a notice when they change anything (the children follow in the next layout pass).
void RectTransform::SetAnchorMin(Vec2 a) { SetAnchors(a, anchorMax_); }
void RectTransform::SetAnchorMax(Vec2 a) { SetAnchors(anchorMin_, a); }
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    AdoptOutsideMove();
    const bool changed = !(anchorMin_ == min) || !(anchorMax_ == max);
    anchorMin_ = min;
    anchorMax_ = max;
    SyncPosition();
    if (changed) MarkLayoutChanged();
}
void RectTransform::SetPivot(Vec2 p) {
    AdoptOutsideMove();
    const bool changed = !(pivot_ == p);
    pivot_ = p;
    SyncPosition();
    if (changed) MarkLayoutChanged();
}
void RectTransform::SetAnchoredPosition(Vec2 p) {
    AdoptOutsideMove();
    anchoredPosition_ = p;
    SyncPosition();
    // The position is written at once; children place themselves in the rect, not at its place.
}
void RectTransform::SetSizeDelta(Vec2 s) {
    AdoptOutsideMove();
    const bool changed = !(sizeDelta_ == s);
    sizeDelta_ = s;
    SyncPosition();
    if (changed) MarkLayoutChanged();
}

Vec2 RectTransform::offsetMin() const {
    Vec2 ap = anchoredPosition();
    return {ap.x - sizeDelta_.x * pivot_.x, ap.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
    Vec2 ap = anchoredPosition();
    return {ap.x + sizeDelta_.x * (1 - pivot_.x), ap.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 omax = offsetMax();
    sizeDelta_ = omax - v;
    anchoredPosition_ = {v.x + sizeDelta_.x * pivot_.x, v.y + sizeDelta_.y * pivot_.y};
    SyncPosition();
    MarkLayoutChanged();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 omin = offsetMin();
    sizeDelta_ = v - omin;
    anchoredPosition_ = {omin.x + sizeDelta_.x * pivot_.x, omin.y + sizeDelta_.y * pivot_.y};
    SyncPosition();
    MarkLayoutChanged();
}

void RectTransform::SetStretch(float left, float bottom, float right, float top) {
    AdoptOutsideMove();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {-(left + right), -(bottom + top)};
    anchoredPosition_ = {left * (1 - pivot_.x) - right * pivot_.x, bottom * (1 - pivot_.y) - top * pivot_.y};
    SyncPosition();
    MarkLayoutChanged();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float s) {
    RectTransform* p = parentRect();
    Vec2 ps = p ? p->size() : Vec2{};
    Vec2 d = sizeDelta_;
    if (axis == Axis::Horizontal)
        d.x = s - (anchorMax_.x - anchorMin_.x) * ps.x;
    else
        d.y = s - (anchorMax_.y - anchorMin_.y) * ps.y;
    SetSizeDelta(d);
}

void RectTransform::GetWorldCorners(Vec2 corners[4]) {
    EnsureLayout();
    Rect r = rect();
    const Transform& t = gameObject().transform();
    corners[0] = t.TransformPoint({r.x, r.y, 0}).xy();
    corners[1] = t.TransformPoint({r.x, r.yMax(), 0}).xy();
    corners[2] = t.TransformPoint({r.xMax(), r.yMax(), 0}).xy();
    corners[3] = t.TransformPoint({r.xMax(), r.y, 0}).xy();
}

Rect RectTransform::ScreenRect() {
    EnsureLayout();
    return ScreenRectAsLaidOut();
}

Rect RectTransform::ScreenRectAsLaidOut() const {
    Rect r = rect();
    const Transform& t = gameObject().transform();
    Vec2 c[4] = {t.TransformPoint({r.x, r.y, 0}).xy(), t.TransformPoint({r.x, r.yMax(), 0}).xy(),
                 t.TransformPoint({r.xMax(), r.yMax(), 0}).xy(), t.TransformPoint({r.xMax(), r.y, 0}).xy()};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) {
    EnsureLayout();
    return gameObject().transform().InverseTransformPoint({screenPoint, 0}).xy();
}

Vec2 RectTransform::LocalToScreen(Vec2 local) {
    EnsureLayout();
    return gameObject().transform().TransformPoint({local, 0}).xy();
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) {
    return rect().Contains(ScreenToLocal(screenPoint));
}

bool RectTransform::ContainsScreenPointAsLaidOut(Vec2 screenPoint) const {
    return rect().Contains(gameObject().transform().InverseTransformPoint({screenPoint, 0}).xy());
}

}  // namespace engine
