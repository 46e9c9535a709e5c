#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/platform.h"
#include "engine/scene/world_system.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;       // screen pixels, bottom-left origin
    Vec2 deltaPosition;  // since the last frame
};

// Touches and keys of the current frame. The mouse is touch 0. Events are queued (from the
// platform and from scripted input) and applied at the start of a frame, one press or release
// per key and frame, so a script drives the game exactly as a player would.
class Input : public WorldSystem {
public:
    explicit Input(int screenWidth = 1280, int screenHeight = 720) : screenW_(screenWidth), screenH_(screenHeight) {}

    void Queue(const PlatformEvent& e) { queued_.push_back(e); }
    void BeginFrame(World&) override;

    // Touches.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(index); }
    const std::vector<Touch>& touches() const { return touches_; }
    bool multiTouchEnabled = false;

    // Mouse-style access to touch 0 (bottom-left origin).
    bool GetMouseButtonDown() const { return pointerDownThisFrame_; }
    bool GetMouseButton() const { return pointerHeld_; }
    bool GetMouseButtonUp() const { return pointerUpThisFrame_; }
    Vec2 mousePosition() const { return pointer_; }

    // Keys by name ("Escape", "Space", "A", "Left").
    bool GetKeyDown(const std::string& key) const { return down_.count(key) > 0; }
    bool GetKey(const std::string& key) const { return held_.count(key) > 0; }
    bool GetKeyUp(const std::string& key) const { return up_.count(key) > 0; }
    // -1, 0 or 1 from the arrow keys and A/D ("Horizontal") or W/S ("Vertical").
    float GetAxis(const std::string& axis) const;
    const std::string& typedText() const { return typed_; }

    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }
    void SetScreenSize(int w, int h) { screenW_ = w; screenH_ = h; }

private:
    std::vector<PlatformEvent> queued_;
    std::vector<Touch> touches_;
    std::set<std::string> down_, held_, up_;
    std::string typed_;
    Vec2 pointer_;
    Vec2 lastPointer_;
    bool pointerHeld_ = false;
    bool pointerDownThisFrame_ = false;
    bool pointerUpThisFrame_ = false;
    int screenW_, screenH_;
};

}  // namespace engine
