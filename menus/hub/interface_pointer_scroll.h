#pragma once
// Turns pointer drags over the hub into movement of its page content and, on release, eases the
// content to a page, in real time (the hub scrolls while game time is stopped).
#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class RectTransform;
}

class InterfacePointerScroll : public engine::Component,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler {
public:
    using ActionScrollToPage = engine::Event<int>;
    ActionScrollToPage OnBeginScroll;  // with the page left, when a slide starts
    ActionScrollToPage OnEndScroll;    // with the page reached, when it ends

    engine::Handle<engine::RectTransform> rectToScroll;
    std::vector<engine::Handle<engine::RectTransform>> scrollPages;
    float dragToPageForce = 30;
    float ScrollToPageSpeed = 3;
    bool blockMovesOverPages = true;
    float coefficient = 0;
    int currentPage = 0;
    float sizeOfPage = 0;
    float dragSpeed = 0;
    float kAspectScreenCanvas = 0;  // screen pixels per canvas unit; 0: measured at start
    bool isDragging = false;
    bool isScrolling = false;
    bool canMove = true;

    bool IsDragging() const { return isDragging; }
    int pageCount() const { return static_cast<int>(scrollPages.size()); }

    void SetPageIndex(int newPageIndex);
    void ForceScrollToPage(int toPage, std::function<void()> EndCallback);
    void SetCanMove(bool move, float waitTime);

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData& e) override;

    // The steps of a drag and a release, in canvas-independent screen pixels (tests drive these).
    void DragBy(float screenDx);
    void Release();

private:
    engine::Routine Measure();
    engine::Routine ScrollToPage(int fromPage, int toPage, std::function<void()> EndCallBack);
    engine::Routine WaitAndCall(float dt, std::function<void()> callback);
    float PageX(int page) const;
    float ContentX() const;
    void SetContentX(float x);

    engine::RoutineHandle slide_{}, wait_{};
    bool released_ = true;
};
