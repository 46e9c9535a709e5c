#pragma once
// The frame-rate overlay's numbers: frames are summed every frame, and every `frequency` seconds
// of game time the mean rate, the running average of those means and the colour (green from 50,
// red up to 30, yellow between) are worked out again.
#include <string>

#include "engine/core/math.h"

namespace dev {

class FpsMeter {
public:
    float frequency = 0.5f;
    int decimals = 1;

    // One frame of that length at that time scale.
    void Frame(float deltaTime, float timeScale);

    const std::string& rate() const { return rate_; }        // e.g. "59.8"
    const std::string& average() const { return average_; }  // whole frames a second
    engine::Color color() const { return color_; }
    // "<rate> FPS\n<average> AVR"
    std::string Label() const;
    static engine::Color ColorFor(float fps);

private:
    void Sample();
    float accum_ = 0, elapsed_ = 0;
    int frames_ = 0, samples_ = 0;
    long long total_ = 0;
    std::string rate_, average_;
    engine::Color color_ = engine::Color::White();
};

}  // namespace dev
