#pragma once
#include <vector>

#include "engine/anim/animatable.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"

namespace engine {

class Canvas;
class RectTransform;
class RenderBackend;

// What a graphic needs while it draws: the backend in screen pixels, the alpha of the canvas
// groups above it and the clip of the masks above it.
struct UiDrawContext {
    RenderBackend& backend;
    float alpha = 1;
    float canvasScale = 1;  // canvas units to screen pixels
};

// Something visible in a UI tree (images, texts). It has a colour and may be a raycast target:
// pointer events find the topmost raycast target under the pointer.
class Graphic : public Component, public ColorTarget {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // The colour a selectable's transition lays over it (multiplied with color).
    Color transitionTint = Color::White();

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    void SetAlpha(float a) { color.a = a; }
    Color DrawColor(float groupAlpha) const;

    RectTransform& rectTransform() const;
    Canvas* canvas() const;

    // Whether a screen point hits it (its rectangle, rotation and scale included), with the
    // layout as the UI system last laid it out.
    virtual bool HitTest(Vec2 screenPoint) const;
    virtual void DrawUi(UiDrawContext& /*context*/) {}

    void Awake() override;

private:
    mutable Handle<RectTransform> rect_;  // found once; looked up again if it goes
};

}  // namespace engine
