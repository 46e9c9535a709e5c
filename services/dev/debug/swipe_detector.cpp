/*
 * Remembers where each finger went down and compares that with where the fingers are now. Update
 * must see every frame's touches, since starts are added and removed by the touch phases alone.
 */
#include "services/dev/debug/swipe_detector.h"

#include <algorithm>

namespace dev {

SwipeDetector::Gesture SwipeDetector::Update(const std::vector<engine::Touch>& touches, float screenHeight) {
    using engine::TouchPhase;
    for (const engine::Touch& t : touches) {
        if (t.phase == TouchPhase::Began) {
            starts_.emplace_back(t.fingerId, t.position);
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            starts_.erase(std::remove_if(starts_.begin(), starts_.end(),
                                         [&](const auto& s) { return s.first == t.fingerId; }),
                          starts_.end());
        }
    }
    if (static_cast<int>(starts_.size()) < minTouchCount_) return Gesture::None;
    // On the frame a finger lifts, its touch is still in the list but its start is already gone,
    // so the counts differ and no swipe is reported.
    if (touches.size() != starts_.size()) return Gesture::None;

    // On a screen 1080 pixels high each finger has to travel 324 pixels; one finger short of that,
    // or going the other way, rules the gesture out.
    const float need = kDistance * screenHeight;
    auto all = [&](bool down) {
        for (const engine::Touch& t : touches) {
            auto s = std::find_if(starts_.begin(), starts_.end(),
                                  [&](const auto& e) { return e.first == t.fingerId; });
            if (s == starts_.end()) return false;
            float moved = down ? s->second.y - t.position.y : t.position.y - s->second.y;
            if (moved < need) return false;
        }
        return true;
    };
    if (all(true)) return Gesture::Down;
    if (all(false)) return Gesture::Up;
    return Gesture::None;
}

}  // namespace dev
