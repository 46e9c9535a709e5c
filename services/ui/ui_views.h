#pragma once
#include <functional>

#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_event.h"
#include "services/consent/consent_views.h"

// A button as a click view: it owns one listener of the button's list and leaves the others.
class ButtonClickView : public IClickView {
public:
    explicit ButtonClickView(engine::Button* button) : button_(button) {}
    ~ButtonClickView() override;
    void SetOnClick(std::function<void()> onClick) override;
    void ClearOnClick() override;

private:
    engine::Handle<engine::Button> button_;
    engine::ListenerId listener_ = 0;
};

// Tells a wheel when a drag on its scroll view begins and ends (it sits beside the ScrollRect).
class WheelDragRelay : public engine::Component,
                       public engine::IBeginDragHandler,
                       public engine::IEndDragHandler {
public:
    std::function<void(bool)> onDrag;
    void OnBeginDrag(engine::PointerEventData&) override {
        if (onDrag) onDrag(true);
    }
    void OnEndDrag(engine::PointerEventData&) override {
        if (onDrag) onDrag(false);
    }
};

// A vertical scroll view as the age wheel's view.
class ScrollRectWheelView : public IScrollWheelView {
public:
    ScrollRectWheelView(engine::ScrollRect* scroll, WheelDragRelay* relay) : scroll_(scroll), relay_(relay) {}
    float ContentY() const override;
    void SetContentPosition(float x, float y) override;
    float VelocityY() const override;
    void SetInertia(bool on) override;
    bool Inertia() const override;
    void SetOnDrag(std::function<void(bool)> onDrag) override;

private:
    engine::Handle<engine::ScrollRect> scroll_;
    engine::Handle<WheelDragRelay> relay_;
};
