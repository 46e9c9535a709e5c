#pragma once
#include "engine/object/component.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_event.h"

namespace engine {

// Listener lists for the pointer events of its object, for code that reacts to presses and
// drags without a widget of its own. Listening to drags makes it the object that takes them.
class PointerEvents : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IPointerEnterHandler,
                      public IPointerExitHandler {
public:
    UiEvent<PointerEventData&> onPointerDown, onPointerUp, onClick, onPointerEnter, onPointerExit;
    void OnPointerDown(PointerEventData& e) override { onPointerDown.Invoke(e); }
    void OnPointerUp(PointerEventData& e) override { onPointerUp.Invoke(e); }
    void OnPointerClick(PointerEventData& e) override { onClick.Invoke(e); }
    void OnPointerEnter(PointerEventData& e) override { onPointerEnter.Invoke(e); }
    void OnPointerExit(PointerEventData& e) override { onPointerExit.Invoke(e); }
};

class DragEvents : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    UiEvent<PointerEventData&> onBeginDrag, onDrag, onEndDrag;
    void OnBeginDrag(PointerEventData& e) override { onBeginDrag.Invoke(e); }
    void OnDrag(PointerEventData& e) override { onDrag.Invoke(e); }
    void OnEndDrag(PointerEventData& e) override { onEndDrag.Invoke(e); }
};

}  // namespace engine
