/*
 * Moves one icon frame by frame until it lands. Init resets the whole flight state, so a pooled
 * icon can be launched again. Step then runs the burst while part is 0 and passes to Homing once
 * it is 1. Landing switches the object off and calls the death callback with the totals given to
 * Init.
 */
#include "minigames/coin_animation_item.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"

void CoinAnimationItem::Init(engine::Vec3 start, engine::Vec3 finish, DeathCallback callback, bool isSingle,
                             int size, int amount, int iconCount, bool coin, bool hidden,
                             engine::Random& random, float scale) {
    hiddenScale = hidden ? scale : 1;
    // Speeds, slowdown and minimum speed are all multiples of k, so both modes share the same
    // motion code.
    k = hidden ? kHiddenSpeedScale * hiddenScale : kNormalSpeedScale;
    _isHidden = hidden;
    transform().SetPosition(start);
    _finishPoint = finish;
    if (hidden) _finishPoint.x += 0.5f * hiddenScale;
    part = 0;
    timeCounter = 0;
    single = isSingle;
    totalCountOfCoinItems = amount;
    totalCountOfCoins = iconCount;
    isCoin = coin;
    deathCallback = std::move(callback);
    const float pi = 3.14159265358979f;
    angle = random.Range(0.0f, 2 * pi) - pi;
    float base = static_cast<float>(size) / 1.6f;
    // With size 2 in normal mode, base is 1.25 and the starting speed lies between 225 and 325.
    speed = random.Range((base + 1) * k, (base + 2) * k);
    px = std::cos(angle);
    py = std::sin(angle);
}

void CoinAnimationItem::Update() { Step(world().clock().deltaTime); }

void CoinAnimationItem::Step(float dt) {
    timeCounter += dt;
    // A single icon skips the burst and homes from its first step.
    if ((timeCounter > kBurstSeconds && part == 0) || single) part = 1;
    if (part == 1) {
        Homing(dt);
        return;
    }
    float b = speed - 0.2f * k;
    // Lower bound first: the burst never slows below a tenth of the speed scale.
    float slowed = b / 1.3f;
    if (slowed < 0.1f * k)
        slowed = 0.1f * k;
    else if (slowed > b)
        slowed = b;
    speed = slowed;
    transform().Translate(engine::Vec3(speed * px, speed * py, 0) * dt);
}

void CoinAnimationItem::Homing(float dt) {
    speed += 0.2f * k;
    engine::Vec3 here = transform().position();
    float dx = _finishPoint.x - here.x, dy = _finishPoint.y - here.y, dz = _finishPoint.z - here.z;
    float direction = std::atan2(dy, dx);
    float step = speed * dt;
    transform().Translate(engine::Vec3(std::cos(direction), std::sin(direction), 0) * step);
    // The offsets were measured before this step's move, so step >= distance means the icon has
    // just reached or passed the finish point.
    float distance = _isHidden ? std::sqrt(dx * dx + dy * dy) : std::sqrt(dx * dx + dy * dy + dz * dz);
    float threshold = _isHidden ? 0.5f * hiddenScale : 20.0f;
    // A step that reaches past the counter lands too: a fast icon would otherwise circle it for ever.
    if (distance < threshold || step >= distance) {
        gameObject().SetActive(false);
        if (deathCallback) {
            auto callback = deathCallback;  // the handler may set the icon up again
            callback(*this, totalCountOfCoinItems, totalCountOfCoins, isCoin);
        }
    }
}
