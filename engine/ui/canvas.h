#pragma once
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace engine {

class RectTransform;

// The root of a screen-space UI tree, drawn over the world. Its scaler maps the reference
// resolution to the screen: with "ScaleWithScreenSize" and matchWidthOrHeight 1 (match height),
// a 1080-unit-high canvas fills the screen's height whatever its width. World points under a
// canvas are screen pixels (bottom-left origin). Canvases draw in increasing sortingOrder (the
// order they were enabled in breaks ties); a nested canvas with overrideSorting draws on its own.
class Canvas : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    int sortingOrder = 0;
    bool overrideSorting = false;
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 1;  // 0: match width, 1: match height
    float constantScaleFactor = 1;

    // Canvas units to screen pixels, for a screen size.
    float ScaleFactorFor(Vec2 screenSize) const;
    float scaleFactor() const { return scale_; }
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The size of the root canvas in its own units.
    Vec2 size() const { return size_; }
    // Fits a root canvas to the screen (the UI system does it every frame).
    void FitToScreen(Vec2 screenSize);
    uint64_t enableSerial() const { return serial_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static const std::vector<Canvas*>& Live();

private:
    struct ScaleInputs {
        Vec2 screen;
        ScaleMode mode;
        Vec2 reference;
        float match, constant;
        bool operator==(const ScaleInputs&) const = default;
    };
    std::optional<ScaleInputs> scaleInputs_;
    float scale_ = 1;
    Vec2 size_{1920, 1080};
    uint64_t serial_ = 0;
};

// Fades, locks and lets clicks through a whole subtree.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Products and ands over this object's groups and its parents' (up to one that ignores parents).
    static float AlphaOf(const class GameObject& object);
    static bool InteractableOf(const class GameObject& object);
    static bool BlocksRaycastsOf(const class GameObject& object);
};

// Clips its children's drawing and hit tests to its own rectangle (a scroll view's viewport).
class RectMask : public Component {
public:
    // The screen rectangle that clips an object: the intersection of every mask above it,
    // or nothing when no mask is above it.
    static bool ClipOf(const class GameObject& object, Rect& clip);
};

}  // namespace engine
