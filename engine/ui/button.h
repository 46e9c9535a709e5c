#pragma once
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// Runs its onClick listeners when clicked (pressed and released over it) while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;
    void OnPointerClick(PointerEventData& e) override;
    // Clicks it from code (as a click would, nothing when not interactable).
    void Press();
};

}  // namespace engine
