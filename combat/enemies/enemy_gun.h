#pragma once
// An enemy's gun: waits a first delay, looks for the car or Bob within its radius once a second,
// turns toward the target inside its front and back cones and fires pooled projectiles in
// magazines with a reload pause.
#include <string>

#include "core/audio/audio_cue.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/time/routine.h"

class IItemBase;

class EnemyGun : public engine::Component {
public:
    float firstDelay = 0;
    int Ammo = 10;
    float ReloadTime = 3;
    float Frequency = 1;
    float Damage = 0;
    float ExplosionForce = 0;
    float ExplosionRadius = 0;
    float Radius = 0;
    engine::Handle<engine::GameObject> shootPoint;
    std::string bullet;  // projectile template name (the pool storage)
    float FlyTime = 3;
    float BulletSpeed = 25;
    float BulletAngular = 0;
    float AngularSpeed = 5;
    bool isTurn = true;
    AudioCue ShootSound = AudioCue::None;
    float ForvardAngle = 180;
    float BackAngle = 180;
    bool _gunCanShoot = true;

    bool firstDelayDone = false;
    float firstDelayTime = 0;
    engine::Vec2 dir{1, 0};
    float angle = 0;
    engine::Handle<engine::GameObject> Target;
    int CurrentAmmo = 0;
    float CurrentReload = 0;
    float time = 0;
    engine::Vec2 targetLeft{-1, 0};
    int shotsFired = 0;

    static inline engine::Event<float> DelayEvent;

    // Registers the projectile kind with the pool.
    void Init();
    void EnableThisGun(bool on) { _gunCanShoot = on; }
    void Shoot();
    // The aim angle clamped to the cones (degrees).
    float ClampAngle(float a) const;

    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine TargetCheck();
    void Aim(float dt);
    engine::Vec3 forvard{1, 1, 1}, rear{1, -1, 1};
    float t = 0;
    bool frequencyChecked_ = false;
};
