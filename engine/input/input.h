#pragma once
#include <map>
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

// Touches and keys of the current frame. The mouse is touch 0; other pointer ids are fingers.
// Events are queued (from the platform and from scripted input) and applied at the start of a
// frame, one press or release per key or pointer and frame, so a script drives the game exactly
// as a player would. When the app loses focus every held key is released and every touch is
// cancelled, so nothing stays stuck down.
class Input : public WorldSystem {
public:
    explicit Input(int screenWidth = 1280, int screenHeight = 720)
        : screenW_(screenWidth), screenH_(screenHeight) {}

    static constexpr const char* kBackKey = "Escape";

    void Queue(const PlatformEvent& e) { queued_.push_back(e); }
    void BeginFrame(World&) override;

    // Touches. Without multi-touch only the first finger down is reported.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(index); }
    const std::vector<Touch>& touches() const { return touches_; }
    bool multiTouchEnabled = false;
    // Every finger of the frame, whatever multiTouchEnabled says (gestures of the development
    // tools count fingers without switching multi-touch on for the game).
    const std::vector<Touch>& allTouches() const { return allTouches_; }

    // Mouse-style access to touch 0 (bottom-left origin).
    bool GetMouseButtonDown() const { return Mouse().downThisFrame; }
    bool GetMouseButton() const { return Mouse().held; }
    bool GetMouseButtonUp() const { return Mouse().upThisFrame; }
    Vec2 mousePosition() const { return Mouse().position; }
    // Whether the mouse has been seen at all (a touch-only run never moves it).
    bool hasMousePosition() const { return pointers_.count(0) > 0; }

    // Keys by name ("Escape", "Space", "A", "Left").
    bool GetKeyDown(const std::string& key) const { return down_.count(key) > 0; }
    bool GetKey(const std::string& key) const { return held_.count(key) > 0; }
    bool GetKeyUp(const std::string& key) const { return up_.count(key) > 0; }
    bool GetBackKeyDown() const { return GetKeyDown(kBackKey); }
    // -1, 0 or 1 from the arrow keys and A/D ("Horizontal") or W/S ("Vertical").
    float GetAxis(const std::string& axis) const;
    const std::string& typedText() const { return typed_; }
    // The mouse wheel's turn this frame (up positive) and where the mouse was (bottom-left origin).
    float scrollDelta() const { return scroll_; }
    Vec2 scrollPosition() const { return scrollAt_; }

    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }
    void SetScreenSize(int w, int h) {
        screenW_ = w;
        screenH_ = h;
    }

    // Releases every key and cancels every touch on the next frame (focus lost, minimised).
    void ReleaseAll();

private:
    struct Pointer {
        Vec2 position;
        Vec2 last;
        bool held = false;
        bool downThisFrame = false;
        bool upThisFrame = false;
        bool canceled = false;
        uint64_t pressSerial = 0;
    };
    const Pointer& Mouse() const;
    Vec2 ToScreen(const PlatformEvent& e) const { return {e.x, static_cast<float>(screenH_) - e.y}; }

    std::vector<PlatformEvent> queued_;
    std::vector<Touch> touches_;
    std::vector<Touch> allTouches_;
    std::set<std::string> down_, held_, up_;
    std::string typed_;
    float scroll_ = 0;
    Vec2 scrollAt_;
    std::map<int, Pointer> pointers_;
    uint64_t pressSerial_ = 0;
    void ReleaseHeld();
    bool releaseAll_ = false;
    int screenW_, screenH_;
};

}  // namespace engine
