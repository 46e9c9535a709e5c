#pragma once
// One flying coin (or fuel) icon of a mini-game reward: it bursts out in a random direction,
// slows down, then homes in on the counter and reports its landing to the emitter.
#include <functional>

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace engine {
class Random;
}

class CoinAnimationItem : public engine::Component {
public:
    using DeathCallback = std::function<void(CoinAnimationItem&, int amount, int iconCount, bool isCoin)>;

    static constexpr float kBurstSeconds = 0.69f;
    static constexpr float kNormalSpeedScale = 100;
    static constexpr float kHiddenSpeedScale = 4;

    void Init(engine::Vec3 start, engine::Vec3 finish, DeathCallback callback, bool single, int size,
              int amount, int iconCount, bool isCoin, bool hidden, engine::Random& random,
              float hiddenScale = 1);
    void Update() override;
    // One frame of motion of the given length (what Update does with the frame time).
    void Step(float dt);

    float k = kNormalSpeedScale;
    float speed = 0;
    float angle = 0;
    float px = 0, py = 0;
    engine::Vec3 _finishPoint{};
    int part = 0;  // 0 burst, 1 homing
    bool _isHidden = false;
    bool single = false;
    float timeCounter = 0;
    int totalCountOfCoins = 0;
    int totalCountOfCoinItems = 0;
    bool isCoin = true;
    // Hidden-object mode's lengths are world units; a screen in canvas pixels scales them.
    float hiddenScale = 1;
    DeathCallback deathCallback;

private:
    void Homing(float dt);
};
