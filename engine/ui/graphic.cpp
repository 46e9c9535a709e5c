/*
 * Gives UI graphics their rectangle, final colour and hit test. The rectangle is added when the
 * object has none, so rectTransform() can return a reference.
 */
#include "engine/ui/graphic.h"

#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Graphic::Awake() { gameObject().GetOrAddComponent<RectTransform>(); }

RectTransform& Graphic::rectTransform() const {
    if (RectTransform* r = rect_.Get()) return *r;
    RectTransform& r = gameObject().GetOrAddComponent<RectTransform>();
    rect_ = &r;
    return r;
}

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

Color Graphic::DrawColor(float groupAlpha) const {
    // The tint multiplies into a copy, so color keeps its own value whatever the transition does.
    Color c = color * transitionTint;
    c.a *= groupAlpha;
    return c;
}

bool Graphic::HitTest(Vec2 screenPoint) const {
    return rectTransform().ContainsScreenPointAsLaidOut(screenPoint);
}

}  // namespace engine
