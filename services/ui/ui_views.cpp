/*
 * Adapts engine buttons and scroll views to the interfaces the consent screens work with. The
 * views keep handles, not owning pointers, so their methods look the widget up again on each call
 * and cope with its absence; the getters then give zero or false. Drags reach the wheel through a
 * relay component, which holds the callback.
 */
#include "services/ui/ui_views.h"

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

// Without this the button would keep calling a callback whose view is gone.
ButtonClickView::~ButtonClickView() { ClearOnClick(); }

void ButtonClickView::SetOnClick(std::function<void()> onClick) {
    // Clearing first keeps this view at one listener at most; an empty function therefore just
    // removes the old one.
    ClearOnClick();
    if (engine::Button* b = button_.Get(); b && onClick)
        listener_ = b->onClick.AddListener(std::move(onClick));
}

void ButtonClickView::ClearOnClick() {
    if (engine::Button* b = button_.Get(); b && listener_) b->onClick.RemoveListener(listener_);
    // Zero stands for no listener, so a second clear removes nothing.
    listener_ = 0;
}

float ScrollRectWheelView::ContentY() const {
    engine::ScrollRect* s = scroll_.Get();
    engine::RectTransform* c = s ? s->content() : nullptr;
    return c ? c->anchoredPosition().y : 0.0f;
}

void ScrollRectWheelView::SetContentPosition(float x, float y) {
    engine::ScrollRect* s = scroll_.Get();
    if (engine::RectTransform* c = s ? s->content() : nullptr) c->SetAnchoredPosition({x, y});
}

float ScrollRectWheelView::VelocityY() const {
    engine::ScrollRect* s = scroll_.Get();
    return s ? s->velocity().y : 0.0f;
}

void ScrollRectWheelView::SetInertia(bool on) {
    if (engine::ScrollRect* s = scroll_.Get()) s->inertia = on;
}

bool ScrollRectWheelView::Inertia() const {
    engine::ScrollRect* s = scroll_.Get();
    return s && s->inertia;
}

void ScrollRectWheelView::SetOnDrag(std::function<void(bool)> onDrag) {
    if (WheelDragRelay* r = relay_.Get()) r->onDrag = std::move(onDrag);
}
