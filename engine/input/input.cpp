/*
 * Turns queued platform events into the key, pointer and touch state of one frame. BeginFrame
 * clears what lasted a single frame, carries out a requested release, applies events until one has
 * to wait, and then rebuilds the touch lists from pointers_. Held keys and pointers carry over
 * between frames, and GetAxis and Mouse read the result.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

const Input::Pointer& Input::Mouse() const {
    // Returned by reference while pointer 0 has no entry yet, hence static.
    static const Pointer none;
    auto it = pointers_.find(0);
    return it == pointers_.end() ? none : it->second;
}

// Only leaves a request: releases recorded right here would be wiped by the clearing at the start
// of BeginFrame before a frame could show them.
void Input::ReleaseAll() { releaseAll_ = true; }

// Everything held goes up this frame; held pointers end as cancelled touches.
void Input::ReleaseHeld() {
    for (const auto& k : held_) up_.insert(k);
    held_.clear();
    for (auto& [id, p] : pointers_)
        if (p.held) {
            p.held = false;
            p.upThisFrame = true;
            p.canceled = true;
        }
}

void Input::BeginFrame(World&) {
    down_.clear();
    up_.clear();
    typed_.clear();
    scroll_ = 0;
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        Pointer& p = it->second;
        p.downThisFrame = p.upThisFrame = p.canceled = false;
        // Movement is measured from where the pointer stood at the end of the previous frame.
        p.last = p.position;
        ++it;
    }

    if (releaseAll_) {
        releaseAll_ = false;
        ReleaseHeld();
    }

    // One change of a key or a pointer per frame; later ones wait for the next frame, so a
    // press and a release in the same instant still show as a press, then a release.
    std::vector<PlatformEvent> later;
    std::set<std::string> keysChanged;
    std::set<int> pointersChanged;
    for (auto& e : queued_) {
        // Once one event waits, all after it wait too, which keeps their order. A down, A up, B
        // down gives A down in this frame, then A up and B down in the next.
        if (!later.empty()) {
            later.push_back(e);
            continue;
        }
        switch (e.type) {
            case PlatformEvent::Type::KeyDown:
            case PlatformEvent::Type::KeyUp:
                if (keysChanged.count(e.key)) {
                    later.push_back(e);
                    break;
                }
                keysChanged.insert(e.key);
                if (e.type == PlatformEvent::Type::KeyDown) {
                    // A repeated KeyDown for a key already held isn't a new press.
                    if (!held_.count(e.key)) down_.insert(e.key);
                    held_.insert(e.key);
                } else if (held_.erase(e.key)) {
                    // Reached only if the key was held, so a release that arrives after
                    // ReleaseHeld reports nothing.
                    up_.insert(e.key);
                }
                break;
            case PlatformEvent::Type::PointerDown:
            case PlatformEvent::Type::PointerUp: {
                if (pointersChanged.count(e.pointerId)) {
                    later.push_back(e);
                    break;
                }
                pointersChanged.insert(e.pointerId);
                Pointer& p = pointers_[e.pointerId];
                p.position = ToScreen(e);
                if (e.type == PlatformEvent::Type::PointerDown) {
                    if (!p.held) {
                        p.downThisFrame = true;
                        // The pointer may have been elsewhere when last seen; without this the
                        // jump to the new spot would count as movement.
                        p.last = p.position;
                        // The serial grows with each press and later sorts the touches by age.
                        p.pressSerial = ++pressSerial_;
                    }
                    p.held = true;
                } else if (p.held) {
                    p.held = false;
                    p.upThisFrame = true;
                }
                break;
            }
            case PlatformEvent::Type::PointerMove: {
                // A move after a press or release of the same pointer waits for the next frame,
                // so the press is seen where it happened.
                if (pointersChanged.count(e.pointerId)) {
                    later.push_back(e);
                    break;
                }
                Pointer& p = pointers_[e.pointerId];
                p.position = ToScreen(e);
                // Hovering leaves no movement behind. While held, last stays put and several moves
                // add up: from x 10 to 14 to 19 gives 9.
                if (!p.held && !p.upThisFrame) p.last = p.position;
                break;
            }
            case PlatformEvent::Type::TextInput: typed_ += e.key; break;
            case PlatformEvent::Type::Scroll:
                scroll_ += e.scroll;
                scrollAt_ = ToScreen(e);
                break;
            // A key pressed earlier in the same batch ends up in both down_ and up_.
            case PlatformEvent::Type::FocusLost: ReleaseHeld(); break;
            default: break;
        }
    }
    queued_ = std::move(later);

    touches_.clear();
    allTouches_.clear();
    std::vector<std::pair<uint64_t, Touch>> active;
    for (auto& [id, p] : pointers_) {
        // A released pointer is listed for one more frame, so its end can be seen.
        if (!p.held && !p.upThisFrame) continue;
        Touch t;
        t.fingerId = id;
        t.position = p.position;
        t.deltaPosition = p.downThisFrame ? Vec2{} : p.position - p.last;
        // Canceled is tested first because such a pointer also has upThisFrame set, and may have
        // downThisFrame set as well.
        if (p.canceled)
            t.phase = TouchPhase::Canceled;
        else if (p.downThisFrame)
            t.phase = TouchPhase::Began;
        else if (p.upThisFrame)
            t.phase = TouchPhase::Ended;
        else
            t.phase = t.deltaPosition.SqrLength() > 0 ? TouchPhase::Moved : TouchPhase::Stationary;
        active.emplace_back(p.pressSerial, t);
    }
    // The finger that went down first comes first; without multi-touch it is the only one.
    std::stable_sort(active.begin(), active.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [serial, t] : active) allTouches_.push_back(t);
    for (auto& [serial, t] : active) {
        touches_.push_back(t);
        // allTouches_ keeps every finger regardless. With multi-touch off and fingers 3 and 5
        // pressed in that order, touches_ holds only 3; once it has ended, 5 takes its place in
        // the next frame without a Began.
        if (!multiTouchEnabled) break;
    }
}

// Opposite directions cancel out: Right with A gives 0, while Right with D is still 1. An unknown
// axis name gives 0.
float Input::GetAxis(const std::string& axis) const {
    auto held = [&](const char* k) { return held_.count(k) > 0; };
    if (axis == "Horizontal")
        return (held("Right") || held("D") ? 1.0f : 0.0f) - (held("Left") || held("A") ? 1.0f : 0.0f);
    if (axis == "Vertical")
        return (held("Up") || held("W") ? 1.0f : 0.0f) - (held("Down") || held("S") ? 1.0f : 0.0f);
    return 0;
}

}  // namespace engine
