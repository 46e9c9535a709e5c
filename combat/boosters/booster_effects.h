#pragma once
// The visible side of the car's boosters: the berserk overlay that fades in, holds and fades out and
// sweeps movable objects out of the way, and the coin magnet that pulls coins toward the car.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"

namespace engine {
class SpriteRenderer;
struct Contact;
}  // namespace engine

namespace combat {
// The overlay's 8-bit colour blend: channels clamped to [0, 1], scaled to 0..255 and rounded (ties to
// even), blended as a + (b - a) t, then truncated.
engine::Color Blend32(engine::Color a, engine::Color b, float t);
}  // namespace combat

class BerserkerEffect : public engine::Component {
public:
    std::vector<engine::Handle<engine::SpriteRenderer>> EffectSprites;
    engine::Color c_buf{0, 0, 0, 0};
    int fadeInFrames = 0, fadeOutFrames = 0;  // of the last cycle

    // One fade cycle lasting T seconds in all.
    void Effect(float T);
    void OnTriggerEnter(const engine::Contact& c) override;

private:
    engine::Routine Cycle(float T);
    void SetColor(engine::Color c);
};

class BoosterMagnet : public engine::Component {
public:
    static inline bool isActive = false;
    float _collectDistance = 9;
    float _pullSpeed = 25;
    engine::Handle<engine::GameObject> _magnetTransform;
    engine::Handle<engine::GameObject> _magnetGameObject;

    void Enable();
    void Disable();
    void OnEnable() override;
    void Update() override;
    // Pulls one coin toward the point; false when it is out of reach.
    bool Pull(engine::GameObject& coin, float dt) const;
};
