#pragma once

namespace engine {

// What the game asks of the display: its frame rate and whether the screen may dim or sleep.
// The application loop runs at the target rate, and the window keeps the screen awake while
// screenNeverSleeps is set (both are the defaults).
class DisplaySettings {
public:
    static int targetFrameRate() { return frameRate_; }
    static void SetTargetFrameRate(int fps) { frameRate_ = fps > 0 ? fps : 60; }
    static bool screenNeverSleeps() { return neverSleep_; }
    static void SetScreenNeverSleeps(bool on) { neverSleep_ = on; }

private:
    static inline int frameRate_ = 60;
    static inline bool neverSleep_ = true;
};

}  // namespace engine
