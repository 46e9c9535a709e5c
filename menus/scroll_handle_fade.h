#pragma once
// The scroll handle of the friends and request lists: opaque white while the list is dragged, then,
// 1 s of real time after the drag ends, fading by 0.05 of alpha a frame until it is gone.
#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class Image;
}

class ScrollHandleFade {
public:
    static constexpr double kWaitSeconds = 1.0;
    static constexpr float kStep = 0.05f;

    void OnDragStart(engine::Image* handle);
    void OnDragEnd(engine::Component& host, engine::Image* handle);

private:
    engine::Routine Fade(engine::Handle<engine::Image> handle);
    engine::RoutineHandle running_{};
    engine::Component* host_ = nullptr;
};
