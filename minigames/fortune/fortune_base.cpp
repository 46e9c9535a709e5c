/*
 * Turns the wheel to a sector that is drawn before it starts moving. A button press or a swipe
 * picks the sector, computes the turn that ends on it and hands both to the DoSpin routine, which
 * animates and then reports the sector. The touch methods turn the wheel directly while dragging.
 * The flags spinning, draging and canSpin keep these inputs from overlapping.
 */
#include "minigames/fortune/fortune_base.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_event.h"

float FortuneBase::CurrentAngle() const {
    if (!wheelTransform) return 0;
    float a = std::fmod(wheelTransform->transform().localRotation(), 360.0f);
    // The remainder keeps the sign of its input, so -30 becomes 330.
    return a < 0 ? a + 360.0f : a;
}

void FortuneBase::CurrentAngle(float degrees) {
    if (wheelTransform) wheelTransform->transform().SetLocalRotation(degrees);
}

engine::Random& FortuneBase::Rng() { return random ? *random : world().random(); }

int FortuneBase::SectorFor(const std::vector<uint8_t>& weights, float r) {
    if (weights.empty()) return 0;
    float total = 0;
    for (uint8_t w : weights) total += w;
    // When all weights are 0 this avoids dividing by zero: every share stays 0, and any draw above
    // 0 falls through to the last sector.
    if (total <= 0) total = -1;
    float share = weights[0] / total;
    const int n = static_cast<int>(weights.size());
    for (int i = 0; i < n - 1; ++i) {
        // Shares accumulate: weights 1, 2, 1 give limits 0.25 and 0.75, so a draw of 0.5 picks
        // sector 1. The last sector has no test and takes whatever is left, rounding errors
        // included.
        if (r <= share) return i;
        share += weights[i + 1] / total;
    }
    return n - 1;
}

int FortuneBase::getRandomSector() { return SectorFor(weight, Rng().Value()); }

float FortuneBase::ButtonTurn(int k, float j) const {
    const float n = static_cast<float>(std::max<size_t>(1, weight.size()));
    // Five full turns back plus the way to the middle of sector k. With 8 sectors, k = 3, j = 0,
    // zero angle 0 and the wheel at 90, the turn is -1777.5, which ends at -1687.5, or 112.5
    // within one circle. A j between -1 and 1 shifts the stop by at most half a sector.
    return ZeroSectorAngle - CurrentAngle() - 1800 + (360 / n) * k - 180 / n + j * 180 / n;
}

float FortuneBase::SwipeTurn(int k, float j, float swipe) const {
    const float n = static_cast<float>(std::max<size_t>(1, weight.size()));
    float d = swipe < 0 ? -1800.0f : 1800.0f;
    return d + (ZeroSectorAngle - CurrentAngle()) + (360 / n) * k - 180 / n + j * 180 / n;
}

void FortuneBase::DoSpin() {
    if (!canSpin || spinning || weight.empty()) return;
    int k = getRandomSector();
    float j = Rng().Range(-omission, omission);
    StartRoutine(DoSpin(spinSeconds, ButtonTurn(k, j), k));
}

engine::Routine FortuneBase::DoSpin(float time, float maxAngle, int sector) {
    float elapsed = 0;
    // The turn is relative to the angle at the start, so that angle is read once and each frame is
    // computed from it instead of adding up.
    float start = CurrentAngle();
    spinning = true;
    OnSpinStarted.Raise();
    while (elapsed < time) {
        float a = SpinCurve.Evaluate(elapsed / time) * maxAngle;
        CurrentAngle(std::fmod(start + a, 360.0f));
        elapsed += world().clock().unscaledDeltaTime;
        co_await engine::WaitFrame();
    }
    // Cleared before the report, so handlers of the event find the wheel idle.
    spinning = false;
    SpinEnd(sector);
}

engine::Vec2 FortuneBase::WheelCentre() const {
    if (!wheelTransform) return {};
    engine::Vec3 p = wheelTransform->transform().position();
    return {p.x, p.y};
}

float FortuneBase::getAngle(engine::Vec2 screenPoint) const {
    engine::Vec2 v = screenPoint - WheelCentre();
    float length = std::sqrt(v.x * v.x + v.y * v.y);
    if (length < 1e-15f) return 0;
    // Rounding can push the ratio slightly past 1, where acos would return NaN.
    float c = std::clamp(v.x / length, -1.0f, 1.0f);
    float degrees = std::acos(c) * 180.0f / 3.14159265358979f;
    return v.y > 0 ? degrees : -degrees;
}

bool FortuneBase::touchOnWheel(engine::Vec2 screenPoint) const {
    engine::Vec2 v = screenPoint - WheelCentre();
    return std::sqrt(v.x * v.x + v.y * v.y) >= minTouchRadius;
}

void FortuneBase::TouchBegin(const engine::PointerEventData& e) {
    if (spinning || draging || !canSpin || !touchOnWheel(e.position)) return;
    draging = true;
    tempAngle = getAngle(e.position);
}

void FortuneBase::TouchMove(const engine::PointerEventData& e) {
    if (spinning || !canSpin) return;
    if (!touchOnWheel(e.position)) {
        // Near the centre a tiny move means a huge angle, so entering that zone counts as a
        // release.
        TouchEnd(e);
        return;
    }
    float a = getAngle(e.position);
    // Crossing the left side jumps the angle by nearly 360, such as 179 to -179, but -358 leaves
    // the wheel in the same position as +2.
    CurrentAngle(CurrentAngle() + a - tempAngle);
    tempAngle = a;
}

void FortuneBase::TouchEnd(const engine::PointerEventData& e) {
    if (spinning || !canSpin) return;
    draging = false;
    if (weight.empty()) return;
    int k = getRandomSector();
    float release = getAngle(e.position);
    // tempAngle still holds the last tracked angle, so the swipe is just the final movement. From
    // 40 to 37 it is -3, which passes the default threshold of 1 and spins the negative way.
    float swipe = release - tempAngle;
    if (std::fabs(swipe) < ignoreMoveLessThan) return;
    float j = Rng().Range(-omission, omission);
    StartRoutine(DoSpin(spinSeconds, SwipeTurn(k, j, swipe), k));
}
