#pragma once
#include <array>
#include <string>

#include "engine/core/math.h"

class IScrollWheelView;

// The age picker's wheel: 103 panels 50 units apart. Position i shows the age 102 - i; positions
// 0 to 2 are blank and 102 shows "-". Once the player lets go and the wheel has slowed down, it
// eases onto the nearest panel.
class AgeWheel {
public:
    static constexpr int kPanelCount = 103;
    static constexpr float kSpacing = 50.0f;
    static constexpr float kSnapVelocity = 400.0f;

    // Snap points from the panels' local x (the wheel is vertical: y = -50 i).
    void Build(const std::array<float, kPanelCount>& panelLocalX);
    void Build();  // every panel at x 0

    static int AgeAt(int position) { return 102 - position; }
    static bool ShowsImage(int position) { return position >= 3; }
    static std::string LabelOf(int position);
    // Only panels that show an age can be confirmed.
    static bool CanConfirm(int position) { return position >= 3 && position <= 101; }
    // The content's y that centres a position.
    static float SnapY(int position) { return -kSpacing * static_cast<float>(position); }

    // The position whose snap y is nearest to y (the first of equals).
    int Nearest(float y) const;
    // One fixed step of the wheel (see the .cpp); updates the selected panel.
    void FixedStep(IScrollWheelView& view, bool dragging, float fixedDeltaTime, float snapSpeed);

    int selectedPanID() const { return selected_; }
    void SetSelected(int position) { selected_ = position; }
    const std::array<engine::Vec2, kPanelCount>& pansPos() const { return pansPos_; }

private:
    std::array<engine::Vec2, kPanelCount> pansPos_{};
    int selected_ = 0;
};
