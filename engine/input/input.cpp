#include "engine/input/input.h"

namespace engine {

void Input::BeginFrame(World&) {
    down_.clear();
    up_.clear();
    typed_.clear();
    pointerDownThisFrame_ = pointerUpThisFrame_ = false;
    lastPointer_ = pointer_;

    // One change of a key or the pointer per frame; later ones wait for the next frame, so a
    // press and a release in the same instant still show as a press, then a release.
    std::vector<PlatformEvent> later;
    std::set<std::string> keysChanged;
    bool pointerChanged = false;
    for (auto& e : queued_) {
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
                    if (!held_.count(e.key)) down_.insert(e.key);
                    held_.insert(e.key);
                } else if (held_.erase(e.key)) {
                    up_.insert(e.key);
                }
                break;
            case PlatformEvent::Type::PointerDown:
            case PlatformEvent::Type::PointerUp:
                if (pointerChanged) {
                    later.push_back(e);
                    break;
                }
                pointerChanged = true;
                pointer_ = {e.x, static_cast<float>(screenH_) - e.y};
                if (e.type == PlatformEvent::Type::PointerDown) {
                    pointerDownThisFrame_ = !pointerHeld_;
                    pointerHeld_ = true;
                } else if (pointerHeld_) {
                    pointerHeld_ = false;
                    pointerUpThisFrame_ = true;
                }
                break;
            case PlatformEvent::Type::PointerMove:
                pointer_ = {e.x, static_cast<float>(screenH_) - e.y};
                break;
            case PlatformEvent::Type::TextInput: typed_ += e.key; break;
            default: break;
        }
    }
    queued_ = std::move(later);

    touches_.clear();
    if (pointerHeld_ || pointerUpThisFrame_) {
        Touch t;
        t.fingerId = 0;
        t.position = pointer_;
        t.deltaPosition = pointerDownThisFrame_ ? Vec2{} : pointer_ - lastPointer_;
        if (pointerDownThisFrame_)
            t.phase = TouchPhase::Began;
        else if (pointerUpThisFrame_)
            t.phase = TouchPhase::Ended;
        else
            t.phase = t.deltaPosition.SqrLength() > 0 ? TouchPhase::Moved : TouchPhase::Stationary;
        touches_.push_back(t);
    }
}

float Input::GetAxis(const std::string& axis) const {
    auto held = [&](const char* k) { return held_.count(k) > 0; };
    if (axis == "Horizontal") return (held("Right") || held("D") ? 1.0f : 0.0f) - (held("Left") || held("A") ? 1.0f : 0.0f);
    if (axis == "Vertical") return (held("Up") || held("W") ? 1.0f : 0.0f) - (held("Down") || held("S") ? 1.0f : 0.0f);
    return 0;
}

}  // namespace engine
