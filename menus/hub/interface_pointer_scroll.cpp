/*
 * Moves the hub's page content with the pointer and settles it on a page after release. Drag
 * events feed DragBy, which shifts the content and tracks dragSpeed; Release picks the target from
 * that speed or from the distance moved, and ScrollToPage eases there, raising OnBeginScroll and
 * OnEndScroll when the page changes. currentPage already names the target while the slide runs,
 * and isScrolling and canMove hold off drags meanwhile.
 */
#include "menus/hub/interface_pointer_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

// Sliding needs content and at least two pages; otherwise the component switches itself off and
// nothing is measured.
void InterfacePointerScroll::Start() {
    if (!rectToScroll.Get() || scrollPages.size() < 2) {
        SetEnabled(false);
        return;
    }
    StartRoutine(Measure());
}

Routine InterfacePointerScroll::Measure() {
    co_await WaitFrame();
    if (kAspectScreenCanvas <= 0) {
        Canvas* canvas = nullptr;
        // Climbs from this object through its parents to the nearest canvas; without a usable
        // scale, 1 makes screen pixels and canvas units equal.
        for (GameObject* o = &gameObject(); o && !canvas; o = o->parent()) canvas = o->GetComponent<Canvas>();
        kAspectScreenCanvas = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    }
    // With the content on page 0 this is the distance from page 0 to page 1.
    sizeOfPage = ContentX() + PageX(1);
}

float InterfacePointerScroll::PageX(int page) const {
    if (page < 0 || page >= pageCount()) return 0;
    RectTransform* r = scrollPages[page].Get();
    return r ? r->anchoredPosition().x : 0;
}

float InterfacePointerScroll::ContentX() const {
    RectTransform* r = rectToScroll.Get();
    return r ? r->anchoredPosition().x : 0;
}

void InterfacePointerScroll::SetContentX(float x) {
    if (RectTransform* r = rectToScroll.Get()) r->SetAnchoredPosition({x, 0});
}

// Clamps to the existing pages, and to 0 when there are none, so callers may pass one step past
// either end.
void InterfacePointerScroll::SetPageIndex(int newPageIndex) {
    currentPage = std::clamp(newPageIndex, 0, std::max(0, pageCount() - 1));
}

void InterfacePointerScroll::ForceScrollToPage(int toPage, std::function<void()> EndCallback) {
    const int fromPage = currentPage;
    SetPageIndex(toPage);
    // One slide at a time: a button pressed during a release slide takes over from it.
    if (IsRunning(slide_)) {
        StopRoutine(slide_);
        // The stopped routine can no longer clear this itself, and its end callback and
        // OnEndScroll do not run.
        isScrolling = false;
    }
    slide_ = StartRoutine(ScrollToPage(fromPage, currentPage, std::move(EndCallback)));
}

void InterfacePointerScroll::SetCanMove(bool move, float waitTime) {
    // Drops a pending delayed change, so that it cannot overwrite this newer one.
    if (IsRunning(wait_)) StopRoutine(wait_);
    if (waitTime > 0)
        wait_ = StartRoutine(WaitAndCall(waitTime, [this, move] { canMove = move; }));
    else
        canMove = move;
}

Routine InterfacePointerScroll::WaitAndCall(float dt, std::function<void()> callback) {
    while (dt > 0) {
        co_await WaitFrame();
        dt -= world().clock().unscaledDeltaTime;
    }
    callback();
}

void InterfacePointerScroll::Update() {
    // Lets the speed fade by 2 per frame, so holding still before letting go cancels a flick: 40
    // drops to 28 after six frames, below the default dragToPageForce of 30.
    if (isDragging) dragSpeed = dragSpeed > 0 ? dragSpeed - 2 : dragSpeed + 2;
}

void InterfacePointerScroll::OnDisable() { isDragging = false; }

void InterfacePointerScroll::OnBeginDrag(PointerEventData&) {
    if (!canMove) return;
    isDragging = true;
    released_ = false;
}

void InterfacePointerScroll::OnDrag(PointerEventData& e) { DragBy(e.delta.x); }

void InterfacePointerScroll::OnEndDrag(PointerEventData&) {
    isDragging = false;
    Release();
}

void InterfacePointerScroll::OnPointerUp(PointerEventData&) { Release(); }

void InterfacePointerScroll::DragBy(float d) {
    if (isScrolling || !canMove) return;
    released_ = false;
    // Drags arrive in screen pixels: at a scale of 2, a 30 pixel step moves the content 15 units.
    const float k = kAspectScreenCanvas > 0 ? kAspectScreenCanvas : 1.0f;
    const int last = pageCount() - 1;
    const float x = ContentX();
    float a = 1;
    if (blockMovesOverPages) {
        // At the outer pages the content stops exactly at the edge, and the step is not counted
        // into dragSpeed.
        if (currentPage == 0 && d > 0 && (x >= 0 || x + d / k > 0)) {
            SetContentX(0);
            return;
        }
        const float lastX = -PageX(last);
        if (currentPage == last && d < 0 && (x <= lastX || x + d / k < lastX)) {
            SetContentX(lastX);
            return;
        }
    } else if ((currentPage == 0 && d > 0) || (currentPage == last && d < 0)) {
        a = coefficient;
    }
    // A drag to the right keeps the highest speed seen; one to the left takes its latest step.
    const float sign = d >= 0 ? 1.0f : -1.0f;
    dragSpeed = sign * std::max(std::fabs(d), dragSpeed);
    SetContentX(x + a * d / k);
}

// Both the end of a drag and the pointer going up lead here; released_ lets only the first act. It
// starts out true, so a plain click without a drag starts no slide.
void InterfacePointerScroll::Release() {
    if (isScrolling || !canMove || released_) return;
    released_ = true;
    const int fromPage = currentPage;
    int target = fromPage;
    // A fast drag turns one page whatever the distance: 35 on page 2 leads to page 1. A slower one
    // must pass half a page: with pages 800 wide, content at -1250 on page 1 is off by -450,
    // beyond -400, so page 2 is chosen.
    if (std::fabs(dragSpeed) >= dragToPageForce) {
        target = dragSpeed >= 0 ? fromPage - 1 : fromPage + 1;
    } else {
        const float o = ContentX() + PageX(currentPage);
        if (o < -sizeOfPage * 0.5f)
            target = fromPage + 1;
        else if (o > sizeOfPage * 0.5f)
            target = fromPage - 1;
    }
    SetPageIndex(target);
    if (IsRunning(slide_)) StopRoutine(slide_);
    slide_ = StartRoutine(ScrollToPage(fromPage, currentPage, nullptr));
}

Routine InterfacePointerScroll::ScrollToPage(int fromPage, int toPage, std::function<void()> EndCallBack) {
    dragSpeed = 0;
    const float start = ContentX();
    const float target = -PageX(toPage);
    // Already within 5 units: snaps into place and calls back without a slide or scroll events.
    if (std::fabs(std::fabs(start) - std::fabs(target)) < 5) {
        SetContentX(target);
        if (EndCallBack) EndCallBack();
        co_return;
    }
    isScrolling = true;
    canMove = false;
    if (fromPage != toPage) OnBeginScroll.Raise(fromPage);
    float t = 1;
    float v = ScrollToPageSpeed;
    SetContentX(start);
    co_await WaitFrame();
    while (true) {
        // The rest of the way, t, runs from 1 to 0, faster until halfway and then slower. At 60
        // frames per second the first step is 3 / 60 = 0.05, so t is 0.95 and the speed rises to
        // 3.3.
        t -= world().clock().unscaledDeltaTime * v;
        v *= t > 0.5f ? 1.1f : 0.83f;
        // The shrinking steps might never add up to the remaining distance, so a nearly stopped
        // slide gets its starting speed back.
        if (v < 0.005f) v = ScrollToPageSpeed;
        if (t <= 0) break;
        SetContentX(start + (target - start) * std::clamp(1 - t, 0.0f, 1.0f));
        co_await WaitFrame();
    }
    SetContentX(target);
    // Cleared before the event and callback, so both see the slide as finished; dragging is
    // allowed again half a second later.
    isScrolling = false;
    if (fromPage != toPage) OnEndScroll.Raise(toPage);
    if (EndCallBack) EndCallBack();
    SetCanMove(true, 0.5f);
}
