/*
 * Moves a content rect inside a viewport rect in answer to drags, the wheel, scrollbars and its
 * own velocity. Input handlers and Step propose an anchored position, CalculateOffset tells how
 * far that would leave the view uncovered, and the movement type decides whether the excess is
 * removed, damped or left. Bounds are compared in the viewport's space, so the layout is synced
 * before measuring. Step runs once a frame: it springs or glides when no drag is on, samples the
 * velocity during one, then updates the bars and reports a changed normalized position.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>
#include <limits>

#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace engine {
namespace {

// Damps a pull past the edge: the result keeps the pull's sign, grows ever more slowly and stays
// below viewSize. A pull of 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float s = overStretching < 0 ? -1.0f : 1.0f;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * s;
}

// Critically damped spring towards target; velocity is carried from call to call. dt must be above
// zero, because the overshoot branch divides by it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step passed the target from either side; it then lands on the target with zero
    // velocity instead of swinging back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}

}  // namespace

void ScrollRect::SetContent(RectTransform* c) { content_ = c; }
void ScrollRect::SetViewport(RectTransform* v) { viewport_ = v; }
RectTransform* ScrollRect::content() const { return dynamic_cast<RectTransform*>(content_.Get()); }
RectTransform* ScrollRect::viewport() const {
    if (auto* v = dynamic_cast<RectTransform*>(viewport_.Get())) return v;
    return gameObject().GetComponent<RectTransform>();
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    hBar_ = bar;
    if (bar)
        bar->onValueChanged.AddListener(this, [this](float v) {
            // Changes reported while UpdateScrollbars writes to the bar are ignored, otherwise the
            // view's own position would come back as a scroll request and zero the velocity.
            if (!updatingBars_) SetHorizontalNormalizedPosition(v);
        });
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    vBar_ = bar;
    if (bar)
        bar->onValueChanged.AddListener(this, [this](float v) {
            if (!updatingBars_) SetVerticalNormalizedPosition(v);
        });
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* v = viewport();
    if (!v) return {};
    Rect r = v->rect();
    return {{r.x, r.y}, {r.xMax(), r.yMax()}};
}

// The content's rectangle in the viewport's space; content smaller than the view counts as
// the view's size, placed by the content's pivot.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content();
    RectTransform* v = viewport();
    if (!c || !v) return {};
    Rect r = c->rect();
    Vec2 corners[2] = {{r.x, r.y}, {r.xMax(), r.yMax()}};
    Bounds b;
    const Transform& ct = c->gameObject().transform();
    const Transform& vt = v->gameObject().transform();
    // Goes through world space, so the scales of both objects count. A negative scale swaps the
    // corners, hence the min and max below.
    Vec2 p0 = vt.InverseTransformPoint(ct.TransformPoint({corners[0], 0})).xy();
    Vec2 p1 = vt.InverseTransformPoint(ct.TransformPoint({corners[1], 0})).xy();
    b.min = {std::min(p0.x, p1.x), std::min(p0.y, p1.y)};
    b.max = {std::max(p0.x, p1.x), std::max(p0.y, p1.y)};
    Bounds view = ViewBounds();
    Vec2 size = b.size(), vs = view.size();
    Vec2 pivot = c->pivot();
    // The pivot splits the missing width: content 200 wide in a view of 300 with pivot.x 0 gets
    // all 100 on its right, so it rests against the left edge. Afterwards the bounds are at least
    // as large as the view, which lets CalculateOffset treat small content like any other.
    if (size.x < vs.x) {
        float excess = vs.x - size.x;
        b.min.x -= excess * pivot.x;
        b.max.x += excess * (1 - pivot.x);
    }
    if (size.y < vs.y) {
        float excess = vs.y - size.y;
        b.min.y -= excess * pivot.y;
        b.max.y += excess * (1 - pivot.y);
    }
    return b;
}

// The result is the correction to add to the move, not the distance overshot. With a view of
// 0..100 and content at -50..150, a delta of 70 puts the left edge at 20, so offset.x is -20. An
// axis that doesn't scroll gets no correction.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    if (RectTransform* c = content()) c->EnsureLayout();
    Bounds view = ViewBounds(), cb = ContentBounds();
    Vec2 mn = cb.min + delta, mx = cb.max + delta;
    if (horizontal) {
        if (mn.x > view.min.x)
            offset.x = view.min.x - mn.x;
        else if (mx.x < view.max.x)
            offset.x = view.max.x - mx.x;
    }
    if (vertical) {
        if (mx.y < view.max.y)
            offset.y = view.max.y - mx.y;
        else if (mn.y > view.min.y)
            offset.y = view.min.y - mn.y;
    }
    return offset;
}

// A locked axis keeps its current coordinate whatever the caller computed, and an unchanged
// position isn't written at all.
void ScrollRect::SetContentPosition(Vec2 p) {
    RectTransform* c = content();
    if (!c) return;
    Vec2 cur = c->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p != cur) c->SetAnchoredPosition(p);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* v = viewport();
    RectTransform* c = content();
    if (!v || !c || !isActiveAndEnabled()) return;
    // Both starting points stay fixed for the whole drag. OnDrag works from them rather than from
    // the last position, so the damping at an edge doesn't build up from event to event.
    pointerStart_ = v->ScreenToLocal(e.position);
    contentStart_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* v = viewport();
    RectTransform* c = content();
    if (!dragging_ || !v || !c) return;
    Vec2 local = v->ScreenToLocal(e.position);
    Vec2 pos = contentStart_ + (local - pointerStart_);
    // Adding the offset puts the content exactly on the edge, where a clamped view leaves it. An
    // elastic view then gives back the damped part: pulled 100 past the edge of a 200 wide view,
    // it shows about 43.
    Vec2 offset = CalculateOffset(pos - c->anchoredPosition());
    pos += offset;
    if (movementType == MovementType::Elastic) {
        Bounds view = ViewBounds();
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, view.size().x);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, view.size().y);
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    RectTransform* c = content();
    if (!c || !isActiveAndEnabled() || dragging_ || !std::isfinite(e.scrollDelta)) return;
    // A delta of 1 at sensitivity 50 moves the content 50 down, or 50 right when only the
    // horizontal axis scrolls. With both axes on, the wheel moves the vertical one.
    const float step = -e.scrollDelta * scrollSensitivity;
    Vec2 pos = c->anchoredPosition();
    if (vertical)
        pos.y += step;
    else if (horizontal)
        pos.x -= step;
    // Elastic views are held at the edge here too, so the wheel never starts a spring back.
    if (movementType != MovementType::Unrestricted) pos += CalculateOffset(pos - c->anchoredPosition());
    velocity_ = {};
    SetContentPosition(pos);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    // The stored position is stale after a pause; without this, a drag after enabling again could
    // take its velocity from it.
    hasPrev_ = false;
}

void ScrollRect::LateUpdate() { Step(world().clock().unscaledDeltaTime); }

void ScrollRect::Step(float dt) {
    RectTransform* c = content();
    if (!c) return;
    Vec2 offset = CalculateOffset({});
    // Velocities are divided by dt, so a frame without elapsed time moves nothing but still
    // updates the bars and listeners.
    if (dt > 0) {
        if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
            Vec2 pos = c->anchoredPosition();
            float* p[2] = {&pos.x, &pos.y};
            float* vel[2] = {&velocity_.x, &velocity_.y};
            float off[2] = {offset.x, offset.y};
            for (int axis = 0; axis < 2; ++axis) {
                // Out of bounds, the spring takes over the glide's velocity, so fast content runs
                // on a little before it turns back. Each axis chooses for itself.
                if (movementType == MovementType::Elastic && off[axis] != 0) {
                    *p[axis] = SmoothDamp(*p[axis], *p[axis] + off[axis], *vel[axis], elasticity, dt);
                    if (std::fabs(*vel[axis]) < 1) *vel[axis] = 0;
                } else if (inertia) {
                    *vel[axis] *= std::pow(decelerationRate, dt);
                    // The decay alone would never reach zero; below one unit per second the glide
                    // ends.
                    if (std::fabs(*vel[axis]) < 1) *vel[axis] = 0;
                    *p[axis] += *vel[axis] * dt;
                } else {
                    *vel[axis] = 0;
                }
            }
            if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - c->anchoredPosition());
            SetContentPosition(pos);
        }
        if (dragging_ && inertia && hasPrev_) {
            Vec2 v = (c->anchoredPosition() - prevPosition_) / dt;
            // Blends in the drag's speed, at 60 frames a second by about a sixth per step, so one
            // jerky frame counts little and holding still before release lets the velocity fade.
            velocity_ = Vec2::Lerp(velocity_, v, std::min(1.0f, dt * 10));
        }
    }
    if (!horizontal) velocity_.x = 0;
    if (!vertical) velocity_.y = 0;
    prevPosition_ = c->anchoredPosition();
    hasPrev_ = true;
    UpdateScrollbars();
    Vec2 n = normalizedPosition();
    // The value is stored before the call, so a listener that steps the view again isn't told the
    // same position twice.
    if (n != lastNormalized_) {
        lastNormalized_ = n;
        onValueChanged.Invoke(n);
    }
}

// The share of the overflow that lies before the view's left or bottom edge: view 0..100 and
// content -50..150 give 50 / 100 = 0.5. Content pulled past an edge gives values outside 0..1.
// Without overflow there is nothing to divide by, and the answer is 0 or 1.
Vec2 ScrollRect::normalizedPosition() {
    if (RectTransform* c = content()) c->EnsureLayout();
    Bounds view = ViewBounds(), cb = ContentBounds();
    Vec2 out;
    float ex = cb.size().x - view.size().x, ey = cb.size().y - view.size().y;
    out.x = ex > 0.001f ? (view.min.x - cb.min.x) / ex : (view.min.x > cb.min.x ? 1.0f : 0.0f);
    out.y = ey > 0.001f ? (view.min.y - cb.min.y) / ey : (view.min.y > cb.min.y ? 1.0f : 0.0f);
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetHorizontalNormalizedPosition(p.x);
    SetVerticalNormalizedPosition(p.y);
}

// Inverse of normalizedPosition: with the view at 0..100 and content 200 wide, x = 0.25 wants the
// left edge at -25. It writes the position directly, so it also works on an axis that drags can't
// move. The velocity is dropped, or the glide would carry the content off again.
void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    RectTransform* c = content();
    if (!c) return;
    c->EnsureLayout();
    Bounds view = ViewBounds(), cb = ContentBounds();
    float ex = cb.size().x - view.size().x;
    float want = view.min.x - math::Clamp01(x) * ex;
    float delta = want - cb.min.x;
    if (std::fabs(delta) > 0.001f) c->SetAnchoredPosition(c->anchoredPosition() + Vec2{delta, 0});
    velocity_.x = 0;
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    RectTransform* c = content();
    if (!c) return;
    c->EnsureLayout();
    Bounds view = ViewBounds(), cb = ContentBounds();
    float ey = cb.size().y - view.size().y;
    float want = view.min.y - math::Clamp01(y) * ey;
    float delta = want - cb.min.y;
    if (std::fabs(delta) > 0.001f) c->SetAnchoredPosition(c->anchoredPosition() + Vec2{0, delta});
    velocity_.y = 0;
}

void ScrollRect::UpdateScrollbars() {
    Bounds view = ViewBounds(), cb = ContentBounds();
    Vec2 n = normalizedPosition();
    updatingBars_ = true;
    if (auto* h = dynamic_cast<Scrollbar*>(hBar_.Get())) {
        // The handle's size is the visible share: a view of 100 over content of 200 gives 0.5, and
        // empty content fills the bar.
        h->SetSize(cb.size().x > 0 ? math::Clamp01(view.size().x / cb.size().x) : 1);
        h->SetValueWithoutNotify(n.x);
    }
    if (auto* v = dynamic_cast<Scrollbar*>(vBar_.Get())) {
        v->SetSize(cb.size().y > 0 ? math::Clamp01(view.size().y / cb.size().y) : 1);
        v->SetValueWithoutNotify(n.y);
    }
    updatingBars_ = false;
}

}  // namespace engine
