#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// How a particle effect looks and moves. Effects are data files, content/clips/particles/<name>.json,
// with these fields by name (ranges as [min, max], colours as "#rrggbbaa"); missing fields keep
// these defaults.
struct ParticleSettings {
    struct Burst {
        float time = 0;
        int count = 10;
    };
    enum class StopAction { None, Disable, Destroy };

    float duration = 1;
    bool looping = false;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    Vec2 startLifetime{0.6f, 1.0f};
    Vec2 startSpeed{1, 3};
    Vec2 startSize{0.1f, 0.2f};  // world units
    Vec2 startRotation{0, 0};    // degrees
    Vec2 angularVelocity{0, 0};  // degrees per second
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};  // colour at the end of a life
    float endSize = 1;           // size at the end of a life, times the start size
    Vec2 gravity{0, 0};          // world units per second²
    float drag = 0;              // fraction of speed lost per second
    float rateOverTime = 10;
    std::vector<Burst> bursts;
    float shapeRadius = 0;  // particles start inside this circle
    float direction = 90;   // degrees; 90 is up (turned with the object)
    float spread = 360;     // degrees around direction
    int maxParticles = 200;
    std::string sprite;  // empty: plain squares
    std::string sortingLayer = "Effects";
    int sortingOrder = 0;
    StopAction stopAction = StopAction::Disable;

    // From content/clips/particles/<name>; defaults (with a log line) when missing or unreadable.
    static ParticleSettings Load(const std::string& name, bool* ok = nullptr);
    static bool Parse(const std::string& text, ParticleSettings& out, std::string& error);
};

}  // namespace engine
