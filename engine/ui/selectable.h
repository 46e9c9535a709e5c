#pragma once
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class Graphic;
class Image;
struct Sprite;

// The base of the widgets a player presses: interactable (also off under a non-interactable
// canvas group), a state (normal, highlighted, pressed, disabled) shown on a target graphic as
// a colour tint or a sprite swap.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class State { Normal, Highlighted, Pressed, Disabled };
    struct ColorBlock {
        Color normal{1, 1, 1, 1};
        Color highlighted{0.96f, 0.96f, 0.96f, 1};
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };
    struct SpriteState {
        const Sprite* highlighted = nullptr;
        const Sprite* pressed = nullptr;
        const Sprite* disabled = nullptr;
    };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable, enabled and not under a locked canvas group.
    bool IsInteractable() const;
    State currentState() const;
    bool isPressed() const { return pressed_ && hovered_; }

    class RectTransform& rectTransform() const;
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g);

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override { ApplyTransition(); }
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void ApplyTransition();

protected:
    bool pressed_ = false;
    bool hovered_ = false;

private:
    bool interactable_ = true;
    void Target(Graphic* g);
    // The target and, when it is an image, the same as an image: the state is shown every frame,
    // so neither is cast again.
    Handle<Graphic> target_;
    Handle<Image> targetImage_;
    bool targetSet_ = false;
};

}  // namespace engine
