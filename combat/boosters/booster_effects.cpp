/*
 * Fades the berserk overlay in and out and draws coins toward the magnet. BerserkerEffect::Effect
 * gathers the child sprites once and starts a routine that tints them all through Blend32 each
 * frame, while its trigger switches off objects it touches. BoosterMagnet works from Update:
 * during a race with the magnet bought, it offers each active coin to Pull, which moves only those
 * within reach.
 */
#include "combat/boosters/booster_effects.h"

#include <cmath>

#include "combat/combat_link.h"
#include "core/game/game.h"
#include "engine/physics/contact.h"
#include "engine/physics/layer_table.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"
#include "world/generators/collectible_generator.h"
#include "world/pickups/collectible_item.h"

namespace combat {

// For example, from 0 to 1 at t = 0.5 the channel is 127.5, cut to 127, so the result is 127/255
// and not exactly one half.
engine::Color Blend32(engine::Color a, engine::Color b, float t) {
    auto ch = [t](float x, float y) {
        float xa = std::nearbyint(engine::math::Clamp01(x) * 255);  // ties to even (default rounding)
        float ya = std::nearbyint(engine::math::Clamp01(y) * 255);
        return std::trunc(xa + (ya - xa) * t) / 255;
    };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

}  // namespace combat

void BerserkerEffect::SetColor(engine::Color c) {
    for (auto& h : EffectSprites)
        if (auto* s = h.Get()) s->SetColor(c);
}

void BerserkerEffect::Effect(float T) {
    // Filled on the first call only; sprites added to the object later are not tinted.
    if (EffectSprites.empty())
        for (auto* s : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
            EffectSprites.emplace_back(s);
    StartRoutine(Cycle(T));
}

engine::Routine BerserkerEffect::Cycle(float T) {
    // The two fades take about 0.5 and 0.48 seconds, so one second is set aside for them: T = 5
    // holds for 4 and lasts about 4.98. A T of 1 or less has no hold.
    T -= 1;
    const engine::Color clear{1, 1, 1, 0};
    // The full-strength colour is read once, while the sprites still have it. A finished cycle
    // leaves them clear, so reading it again would make the next cycle fade in to nothing.
    if (c_buf == engine::Color{0, 0, 0, 0} && !EffectSprites.empty())
        if (auto* s = EffectSprites[0].Get()) c_buf = s->color;
    float t = 0;
    fadeInFrames = fadeOutFrames = 0;
    while (t < 1) {
        t += 2 * engine::Time::DeltaTime();
        // t can pass 1 on the last step, so it is clamped and the fade ends exactly on c_buf.
        SetColor(combat::Blend32(clear, c_buf, engine::math::Clamp01(t)));
        ++fadeInFrames;
        co_await engine::WaitFrame();
    }
    co_await engine::WaitSeconds(std::max(0.0f, T));
    t = 0;
    while (t < 1) {
        t += 2.1f * engine::Time::DeltaTime();
        SetColor(combat::Blend32(c_buf, clear, engine::math::Clamp01(t)));
        ++fadeOutFrames;
        co_await engine::WaitFrame();
    }
}

void BerserkerEffect::OnTriggerEnter(const engine::Contact& c) {
    if (c.otherObject && engine::LayerMask::LayerToName(c.otherLayer) == "Object")
        c.otherObject->SetActive(false);
}

void BoosterMagnet::OnEnable() {
    // On the map there is nothing to pull, so the component turns itself off before looking for
    // its pull point.
    if (Game::p_currentState == Game::gameState::Map) {
        SetEnabled(false);
        return;
    }
    isActive = false;
    if (!_magnetTransform)
        if (auto* o = world().Find("MagnetObject")) _magnetTransform = o;
}

void BoosterMagnet::Enable() {
    isActive = true;
    if (auto* o = _magnetGameObject.Get()) o->SetActive(true);
}

void BoosterMagnet::Disable() {
    isActive = false;
    if (auto* o = _magnetGameObject.Get()) o->SetActive(false);
}

// Pulls toward _magnetTransform, or toward this object when that is unset or gone. The step is the
// same at any distance: at dt 0.02 and speed 25 a coin moves 0.5 units. A coin exactly
// _collectDistance away is left alone.
bool BoosterMagnet::Pull(engine::GameObject& coin, float dt) const {
    engine::GameObject* m = _magnetTransform.Get();
    engine::Vec2 to =
        (m ? m->transform().position().xy() : transform().position().xy()) - coin.transform().position().xy();
    if (to.Length() >= _collectDistance) return false;
    coin.transform().SetPosition(coin.transform().position().xy() + to.Normalized() * (dt * _pullSpeed));
    return true;
}

void BoosterMagnet::Update() {
    if (!CombatLink::Race().boughtMagnet() || Game::p_currentState != Game::gameState::Race) return;
    float dt = engine::Time::DeltaTime();
    for (auto* item : world().FindObjectsOfType<CollectibleItem>())
        if (item->objectType == CollectibleItemType::Coins && item->gameObject().activeInHierarchy())
            Pull(item->gameObject(), dt);
}
