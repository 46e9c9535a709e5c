/*
 * Static accessors that read the clock of whichever World is current, looked up again on each
 * call.
 */
#include "engine/time/frame_clock.h"

#include "engine/scene/world.h"

namespace engine {

float Time::DeltaTime() {
    const FrameClock& c = World::Current().clock();
    // Code shared by fixed and frame updates gets the step's own length while a fixed step runs.
    return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::UnscaledDeltaTime() { return World::Current().clock().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return World::Current().clock().fixedDeltaTime; }
double Time::GameTime() { return World::Current().clock().time; }
double Time::UnscaledTime() { return World::Current().clock().unscaledTime; }
double Time::RealtimeSinceStartup() { return World::Current().clock().realtimeSinceStartup; }
float Time::TimeScale() { return World::Current().clock().timeScale; }
// A negative scale is stored as 0, so -0.5 stops game time.
void Time::SetTimeScale(float scale) { World::Current().clock().timeScale = scale < 0 ? 0 : scale; }
int64_t Time::FrameCount() { return World::Current().clock().frameCount; }

}  // namespace engine
