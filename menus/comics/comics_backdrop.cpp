/*
 * Puts the time scale back to 1 and fades the target in by unscaled time, up to the alpha it was
 * built with.
 */
#include "menus/comics/comics_backdrop.h"

#include <algorithm>

#include "engine/time/frame_clock.h"

void ComicsBackdrop::Start() {
    engine::Time::SetTimeScale(1);
    if (target.Alive()) StartRoutine(FadeIn());
}

engine::Routine ComicsBackdrop::FadeIn() {
    // Read before the alpha is zeroed: from 0.8, halfway through inTime gives 0.4.
    const float full = target->color.a;
    double start = engine::Time::UnscaledTime();
    target->color.a = 0;
    while (target.Alive()) {
        double t = inTime > 0 ? (engine::Time::UnscaledTime() - start) / inTime : 1.0;
        target->color.a = full * static_cast<float>(std::clamp(t, 0.0, 1.0));
        if (t >= 1) break;
        co_await engine::WaitFrame();
    }
}
