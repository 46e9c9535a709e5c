/*
 * Moves the hub to the location a button asks for and, unless it is a way back, tells listeners
 * about the move. GoToScene sets a static flag that ButtonClickIsBlocked reports, and the closing
 * callback clears it and lets the pointer scroll again. StartUp waits one frame before it
 * announces location 0, and LateUpdate leaves the back layer alone until then.
 */
#include "menus/hub/interfaces_scroller.h"

#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "menus/hub/interface_pointer_scroll.h"
#include "menus/interface_controllers_view.h"

using namespace engine;

void InterfacesScroller::Awake() {
    // A move cut short by a scene change must not block the next menu's buttons.
    swipeIsInProcess = false;
}

void InterfacesScroller::Start() { StartRoutine(StartUp()); }

Routine InterfacesScroller::StartUp() {
    co_await WaitFrame();
    currentIndex = 0;
    if (RectTransform* f = frontLayer.Get()) lastFront_ = f->anchoredPosition();
    swipeIsInProcess = false;
    started_ = true;
    InterfaceControllersView::OnSwipeEndAct.Raise(0);
}

void InterfacesScroller::GoToScene(int index, bool comingBack) {
    if (!pointerScroll.Get()) pointerScroll = world().FindObjectOfType<InterfacePointerScroll>();
    InterfacePointerScroll* scroll = pointerScroll.Get();
    if ((scroll && scroll->IsDragging()) || index < 0 || index > 3 || swipeIsInProcess) return;
    // A way back raises neither event, and a request for the location already shown raises just
    // the end event.
    if (!comingBack && index != currentIndex) {
        if (scroll) scroll->SetCanMove(false, 0);
        InterfaceControllersView::OnSwipeStartAct.Raise(currentIndex);
    }
    currentIndex = index;
    swipeIsInProcess = true;
    // The callback may run after this object is gone, so it holds a handle and clears the static
    // flag before checking it; otherwise buttons would stay blocked.
    Handle<InterfacesScroller> self = this;
    auto end = [self, comingBack] {
        InterfacesScroller* me = self.Get();
        swipeIsInProcess = false;
        if (!me) return;
        if (!comingBack) InterfaceControllersView::OnSwipeEndAct.Raise(me->currentIndex);
        if (InterfacePointerScroll* s = me->pointerScroll.Get()) s->SetCanMove(true, 0.5f);
    };
    if (scroll && scroll->isActiveAndEnabled())
        scroll->ForceScrollToPage(index, end);
    else
        end();
}

bool InterfacesScroller::ButtonClickIsBlocked() {
    if (auto* hub = World::Current().FindObjectOfType<InterfaceControllersView>())
        hub->CloseAllDescriptions();
    return swipeIsInProcess;
}

void InterfacesScroller::LateUpdate() {
    if (!started_) return;
    RectTransform* f = frontLayer.Get();
    if (!f) return;
    const Vec2 p = f->anchoredPosition();
    if (p.x == lastFront_.x && p.y == lastFront_.y) return;
    lastFront_ = p;
    if (RectTransform* b = backCanvasStorage.Get()) b->SetAnchoredPosition(p);
}
