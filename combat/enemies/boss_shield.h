#pragma once
// The timed shield a boss-kind enemy carries: closed for `_delay` seconds, opens over 1 s, takes hits
// on its own health while open, closes over 1 s once its health is below zero, and vanishes with its
// owner.
#include "combat/damage_info.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"

class AudioAction;
class EnemyController;

class BossShield : public engine::Component {
public:
    float _baseHealth = 100;
    float _delay = 3;
    engine::Vec3 _originalScale{1, 1, 1};
    engine::Vec3 _originalOffset{};
    float _health = 0;
    engine::Vec3 _offset{};
    bool _isEnabled = false;
    float timeCounter = 0;
    bool _isMoving = false;

    void Init(EnemyController* owner, engine::Vec3 offset);
    void AddDamage(const DamageInfo& info) { TakeDamage(info.dmg); }
    void TakeDamage(float dmg);
    void OnOwnerDeath();
    void SoundOff();
    EnemyController* owner() const { return _owner.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine Animate(bool open, bool death);
    engine::Handle<EnemyController> _owner;
    engine::Handle<AudioAction> snd;
    engine::EventToken playerDieToken_ = 0;
    engine::Event<>* playerDie_ = nullptr;
    bool attached_ = false;
    double closingEndsAt_ = -1;  // game time when the running close ends; -1 while none
};
