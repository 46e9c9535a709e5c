#pragma once
// A destructible physics object of the level: health taken by "AddDamage"; it bursts when the car
// or Bob runs into it (wounding them through "Wound" unless the car is in turbo) and when a revive
// clears the field, with debris, an effect, a sound and a push of the bodies around.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "core/audio/audio_cue.h"
#include "engine/object/component.h"
#include "world/level/game_node.h"

namespace engine {
class Collider2D;
}

class ObjectActor : public engine::Component {
public:
    bool immortal = false;
    float Health = 0;
    int Damage = 0;
    float ExplosionForce = 0;
    float ExplosionRadius = 0;
    // The most a blast changes the car's speed (units a second).
    static constexpr float kCarBlastPush = 20;
    // An object coming at the car or Bob faster than this (units a second: faster than the car
    // drives, so a blast threw it) bursts on them without knocking them.
    static constexpr float kThrownSpeed = 50;
    AudioCue onDestroySound = AudioCue::None;
    GameNode::ParticlesId _Particles = 0;
    std::vector<std::string> scraps;  // debris sprite names thrown when it breaks

    // Counted by the destructions (what the world tells the race's missions and achievements).
    static inline int destroyedThisRace = 0;
    static inline bool gotBomb = false;
    // What the race's effects and debris pools do for a destruction (set by the race).
    static inline std::function<void(GameNode::ParticlesId, engine::Vec3)> spawnEffect;
    static inline std::function<void(const std::vector<std::string>&, engine::Vec3)> spawnScraps;
    // The damage a message "AddDamage" carries (set by the race, which knows the damage record).
    static inline std::function<float(const std::any&)> damageOf;
    // The car is in turbo: contacts wound nobody and push nothing (set by the race).
    static inline std::function<bool()> carIsTurbo;

    void AddDamage(float dmg);
    void ObjectDestroy();
    void AddForce();
    // Whether a touch of this (body's) object with `other` passes unsolved: the object is thrown at
    // the car or Bob and bursts on them at that touch.
    bool BurstsThrough(const engine::Collider2D& other) const;

    void Awake() override;
    void OnEnable() override;
    void OnCollisionEnter(const engine::Contact& contact) override;
    void OnTriggerEnter(const engine::Contact& contact) override;

private:
    void Hit(const engine::Contact& contact, bool trigger);
};
