/*
 * Turns the scroll position into a selected panel and eases the wheel onto it. Build sets the snap
 * points that Nearest and FixedStep measure against, so it has to run first.
 */
#include "services/consent/age_wheel.h"

#include <cmath>

#include "services/consent/consent_views.h"

void AgeWheel::Build(const std::array<float, kPanelCount>& panelLocalX) {
    for (int i = 0; i < kPanelCount; ++i) pansPos_[i] = engine::Vec2(-panelLocalX[i], SnapY(i));
}

void AgeWheel::Build() { Build(std::array<float, kPanelCount>{}); }

std::string AgeWheel::LabelOf(int position) {
    if (position < 3) return "";
    if (position >= 102) return "-";
    return std::to_string(AgeAt(position));
}

// The strict comparison keeps the lower position on a tie: y = -75 lies midway between positions 1
// and 2 and gives 1.
int AgeWheel::Nearest(float y) const {
    int best = 0;
    float bestDistance = std::fabs(y - pansPos_[0].y);
    for (int i = 1; i < kPanelCount; ++i) {
        float d = std::fabs(y - pansPos_[i].y);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

void AgeWheel::FixedStep(IScrollWheelView& view, bool dragging, float fixedDeltaTime, float snapSpeed) {
    float y = view.ContentY();
    // Past either end the scroll view's own elastic pull takes over from inertia.
    if (!dragging && (y >= pansPos_[0].y || y <= pansPos_[kPanelCount - 1].y)) view.SetInertia(false);

    selected_ = Nearest(y);

    float v = std::fabs(view.VelocityY());
    if (v < kSnapVelocity && !dragging) view.SetInertia(false);
    if (v > kSnapVelocity || dragging) return;

    // Smoothstep share of the remaining way: speed 10 and a 0.02 s step give t = 0.2 and s =
    // 0.104, so y = -60 moves to -58.96 on its way to -50. The clamp makes a large step land on
    // the panel.
    float t = engine::math::Clamp01(snapSpeed * fixedDeltaTime);
    float s = 3 * t * t - 2 * t * t * t;
    float target = pansPos_[selected_].y;
    view.SetContentPosition(0, target * s + y * (1 - s));
}
