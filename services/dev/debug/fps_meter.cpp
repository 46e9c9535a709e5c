/*
 * Frame adds up rates and, each time a period is over, Sample turns them into the texts and colour
 * that are read out.
 */
#include "services/dev/debug/fps_meter.h"

#include <algorithm>
#include <cstdio>

namespace dev {

engine::Color FpsMeter::ColorFor(float fps) {
    if (fps >= 50) return {0, 1, 0, 1};
    if (fps <= 30) return {1, 0, 0, 1};
    return {1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
}

void FpsMeter::Frame(float deltaTime, float timeScale) {
    if (deltaTime > 0) {
        accum_ += timeScale / deltaTime;
        ++frames_;
    }
    // With a frequency of zero the loop below would never end.
    if (frequency <= 0) return;
    elapsed_ += deltaTime * timeScale;
    // The remainder carries over: 0.7 seconds at a frequency of 0.5 samples once and keeps 0.2.
    while (elapsed_ >= frequency) {
        elapsed_ -= frequency;
        Sample();
    }
}

void FpsMeter::Sample() {
    float fps = frames_ > 0 ? accum_ / static_cast<float>(frames_) : 0;
    // Rates are cut to whole numbers before averaging: 59.8 and 60.9 give 119 / 2, shown as 59.
    total_ += static_cast<long long>(fps);
    ++samples_;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(decimals, 0, 10), static_cast<double>(fps));
    rate_ = buffer;
    average_ = std::to_string(total_ / samples_);
    color_ = ColorFor(fps);
    accum_ = 0;
    frames_ = 0;
}

std::string FpsMeter::Label() const { return rate_ + " FPS\n" + average_ + " AVR"; }

}  // namespace dev
