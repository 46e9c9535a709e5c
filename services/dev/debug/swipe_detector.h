#pragma once
// The debug panel's gesture: several fingers (three by default) swiped together down the screen
// show the panel's bar, swiped up hide it. Every finger that is down must have come at least
// kDistance x the screen height from where it went down; lifting one forgets its start.
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace dev {

class SwipeDetector {
public:
    enum class Gesture { None, Down, Up };
    static constexpr float kDistance = 0.3f;
    static constexpr int kDefaultTouches = 3;

    explicit SwipeDetector(int minTouchCount = kDefaultTouches) : minTouchCount_(minTouchCount) {}
    void SetTouchCount(int count) { minTouchCount_ = count; }
    int touchCount() const { return minTouchCount_; }

    // One frame's touches (positions in screen pixels, y up). A held swipe answers every frame.
    Gesture Update(const std::vector<engine::Touch>& touches, float screenHeight);
    size_t tracked() const { return starts_.size(); }

private:
    int minTouchCount_;
    std::vector<std::pair<int, engine::Vec2>> starts_;  // finger id -> where it went down
};

}  // namespace dev
