#pragma once
#include <cstdint>

namespace engine {

// The frame's clocks. Game time is scaled by timeScale; real time is not.
struct FrameClock {
    double time = 0;          // game seconds since start
    double unscaledTime = 0;  // real seconds of frame time since start
    double realtimeSinceStartup = 0;
    float deltaTime = 0;  // this frame, scaled
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 1.0f / 60.0f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a long hitch never counts as more than this
    double fixedTime = 0;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

// Static-style access to the current world's clock, for game code.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static double GameTime();
    static double UnscaledTime();
    static double RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int64_t FrameCount();
};

}  // namespace engine
