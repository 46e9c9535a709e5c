/*
 * Turns pointer positions into values, and values into anchors, for a slider and a scrollbar. A
 * press or drag is measured as a fraction of the track, flipped for reversed directions and handed
 * to Set, which cleans the value, stops if nothing changed, moves the rects and then notifies.
 * UpdateVisuals makes the opposite trip from value to anchors, so its formulas and those of
 * FollowPointer must stay each other's inverse.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// The rect a handle or fill moves in: its parent's, else the widget's own.
RectTransform* Track(RectTransform* part, GameObject& self) {
    if (part)
        if (RectTransform* p = part->parentRect()) return p;
    return self.GetComponent<RectTransform>();
}

// Measured from the left or bottom edge whatever the widget's direction, so callers flip it
// themselves: on a track from -100 to 100, local 50 gives 0.75. FollowPointer also clamps, as a
// drag can leave the track.
float AlongTrack(RectTransform& track, Vec2 screen, bool vertical) {
    Vec2 local = track.ScreenToLocal(screen);
    Rect r = track.rect();
    return vertical ? math::InverseLerp(r.y, r.yMax(), local.y) : math::InverseLerp(r.x, r.xMax(), local.x);
}

}  // namespace

// ---------------- Slider ----------------

void Slider::Awake() {
    Selectable::Awake();
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
    fill_ = r;
    UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* r) {
    handle_ = r;
    UpdateVisuals();
}
RectTransform* Slider::fillRect() const { return dynamic_cast<RectTransform*>(fill_.Get()); }
RectTransform* Slider::handleRect() const { return dynamic_cast<RectTransform*>(handle_.Get()); }

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so it counts as 0.
    return maxValue == minValue ? 0 : math::Clamp01(math::InverseLerp(minValue, maxValue, value_));
}

void Slider::SetNormalizedValue(float n) { SetValue(math::Lerp(minValue, maxValue, math::Clamp01(n))); }
void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    // NaN equals nothing, not even itself, so it would pass for a change every time.
    if (std::isnan(v)) v = minValue;
    // minValue may be the larger of the two, so the bounds are sorted before clamping.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = math::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    if (v == value_) return;
    // Stored and drawn before the event, so a listener reads the new state, and one that sets the
    // same value again stops at the check above.
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    // The value's place from the left or bottom: 0.25 under RightToLeft gives 0.75, and the fill
    // covers 0.75 to 1.
    float a = reversed() ? 1 - n : n;
    if (RectTransform* f = fillRect()) {
        Vec2 mn{0, 0}, mx{1, 1};
        if (vertical()) {
            if (reversed())
                mn.y = a;
            else
                mx.y = a;
        } else {
            if (reversed())
                mn.x = a;
            else
                mx.x = a;
        }
        if (f->anchorMin() != mn || f->anchorMax() != mx) f->SetAnchors(mn, mx);
    }
    if (RectTransform* h = handleRect()) {
        // Both anchors meet along the track, so the handle's length there is its own size delta;
        // across the track it stretches.
        Vec2 mn = vertical() ? Vec2{0, a} : Vec2{a, 0};
        Vec2 mx = vertical() ? Vec2{1, a} : Vec2{a, 1};
        if (h->anchorMin() != mn || h->anchorMax() != mx) h->SetAnchors(mn, mx);
    }
}

void Slider::FollowPointer(const PointerEventData& e) {
    RectTransform* track = Track(handleRect() ? handleRect() : fillRect(), gameObject());
    if (!track) return;
    float t = math::Clamp01(AlongTrack(*track, e.position, vertical()));
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) FollowPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) FollowPointer(e);
}

// ---------------- Scrollbar ----------------

void Scrollbar::SetHandleRect(RectTransform* r) {
    handle_ = r;
    UpdateVisuals();
}
RectTransform* Scrollbar::handleRect() const { return dynamic_cast<RectTransform*>(handle_.Get()); }

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::Set(float v, bool notify) {
    if (std::isnan(v)) v = 0;
    v = math::Clamp01(v);
    // With 5 steps, 0.3 becomes round(1.2) / 4 = 0.25. A single step would divide by zero, so it
    // counts as continuous.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}

void Scrollbar::SetSize(float s) {
    size_ = math::Clamp01(std::isnan(s) ? 0 : s);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* h = handleRect();
    if (!h) return;
    float v = reversed() ? 1 - value_ : value_;
    // Value 1 has to end at the track's end, so only the free share is scaled: size 0.2 and value
    // 0.5 span 0.4 to 0.6.
    float start = v * (1 - size_);
    Vec2 mn{0, 0}, mx{1, 1};
    if (vertical()) {
        mn.y = start;
        mx.y = start + size_;
    } else {
        mn.x = start;
        mx.x = start + size_;
    }
    if (h->anchorMin() != mn || h->anchorMax() != mx) h->SetAnchors(mn, mx);
}

void Scrollbar::FollowPointer(const PointerEventData& e, bool keepGrab) {
    RectTransform* track = Track(handleRect(), gameObject());
    // A handle as long as the track has nowhere to go, and 1 - size_ below would be zero.
    if (!track || size_ >= 1) return;
    float t = AlongTrack(*track, e.position, vertical());
    float start = keepGrab ? t - grab_ : t - size_ / 2;
    float v = math::Clamp01(start / (1 - size_));
    Set(reversed() ? 1 - v : v, true);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    RectTransform* track = Track(handleRect(), gameObject());
    if (!track) return;
    float t = AlongTrack(*track, e.position, vertical());
    float v = reversed() ? 1 - value_ : value_;
    float start = v * (1 - size_);
    if (t >= start && t <= start + size_) {
        grab_ = t - start;  // taken on the handle: it keeps that spot under the pointer
    } else {
        FollowPointer(e, false);  // on the track: the handle jumps there
        // Read again, since clamping, steps or a listener may have put the handle elsewhere than
        // asked: at size 0.2, a press at 0.05 puts the start at 0, so grab_ is 0.05 and the next
        // drag doesn't jump.
        float nv = reversed() ? 1 - value_ : value_;
        grab_ = t - nv * (1 - size_);
    }
}

void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (IsInteractable()) FollowPointer(e, true);
}

}  // namespace engine
