/*
 * Shows a list's scroll handle during a drag and fades it afterwards, with at most one fade
 * running, as both drag calls first stop the previous one.
 */
#include "menus/scroll_handle_fade.h"

#include "engine/ui/image.h"

void ScrollHandleFade::OnDragStart(engine::Image* handle) {
    if (host_) host_->StopRoutine(running_);
    if (!handle) return;
    handle->SetEnabled(true);
    handle->color = engine::Color::White();
}

void ScrollHandleFade::OnDragEnd(engine::Component& host, engine::Image* handle) {
    if (host_) host_->StopRoutine(running_);
    host_ = &host;
    running_ = host.StartRoutine(Fade(handle));
}

engine::Routine ScrollHandleFade::Fade(engine::Handle<engine::Image> handle) {
    co_await engine::WaitRealSeconds(kWaitSeconds);
    // Fetched anew each frame, so the fade ends quietly if the image is destroyed meanwhile.
    while (engine::Image* img = handle.Get()) {
        engine::Color c = img->color;
        c.a -= kStep;
        img->color = c;
        if (c.a <= 0) break;
        co_await engine::WaitFrame();
    }
}
