/*
 * Tracks whether the pointer presses or hovers over a widget and shows the resulting state on a
 * target graphic. Pointer handlers change the two flags, currentState derives the state from them
 * and from interactability, and ApplyTransition writes it out as a tint or a sprite. That also
 * runs every LateUpdate, so a change made elsewhere, such as in a canvas group, shows without a
 * pointer event.
 */
#include "engine/ui/selectable.h"

#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Selectable::Awake() {
    // A target set earlier, even a null one, is kept.
    if (!targetSet_)
        if (Graphic* g = gameObject().GetComponent<Graphic>()) Target(g);
    ApplyTransition();
}

void Selectable::OnDisable() {
    // Cleared so that a widget disabled in mid-press doesn't come back pressed.
    pressed_ = hovered_ = false;
    ApplyTransition();
}

RectTransform& Selectable::rectTransform() const { return gameObject().GetOrAddComponent<RectTransform>(); }

Graphic* Selectable::targetGraphic() const { return target_.Get(); }

void Selectable::Target(Graphic* g) {
    target_ = g;
    targetImage_ = dynamic_cast<Image*>(g);
}

void Selectable::SetTargetGraphic(Graphic* g) {
    // The old graphic would otherwise keep the last state's tint, as nothing here updates it any
    // more.
    if (Graphic* old = targetGraphic()) old->transitionTint = Color::White();
    Target(g);
    targetSet_ = true;
    ApplyTransition();
}

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    // Hover is kept, so a widget switched on again under the pointer is highlighted at once.
    if (!on) pressed_ = false;
    ApplyTransition();
}

bool Selectable::IsInteractable() const {
    return interactable_ && enabled() && CanvasGroup::InteractableOf(gameObject());
}

Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    // A press dragged off the widget shows as normal but isn't forgotten: returning before release
    // shows it pressed again.
    if (pressed_ && hovered_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

void Selectable::ApplyTransition() {
    Graphic* g = targetGraphic();
    if (!g) return;
    State s = currentState();
    if (transition == Transition::ColorTint) {
        // Indexed by State, so the order must match the enum's.
        const Color c[] = {colors.normal, colors.highlighted, colors.pressed, colors.disabled};
        g->transitionTint = c[static_cast<int>(s)];
    } else {
        g->transitionTint = Color::White();
    }
    if (Image* img = targetImage_.Get()) {
        const Sprite* swap = nullptr;
        if (transition == Transition::SpriteSwap) {
            if (s == State::Pressed) swap = spriteState.pressed;
            if (s == State::Highlighted) swap = spriteState.highlighted;
            if (s == State::Disabled) swap = spriteState.disabled;
        }
        // Null takes the swap away, in the normal state and after the transition type changes.
        img->overrideSprite = swap;
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    // Pressed needs both flags, so a press with no enter event before it still shows.
    hovered_ = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Not tied to interactability, so a widget locked during a press still lets go.
    pressed_ = false;
    ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    ApplyTransition();
}

}  // namespace engine
