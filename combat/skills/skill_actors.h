#pragma once
// The short-lived actors of the suit skills. All their damage goes out as "AddDamage" of type skill.
#include <initializer_list>
#include <string_view>
#include <vector>

#include "combat/damage_info.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/time/routine.h"

namespace engine {
struct Contact;
}

namespace combat {
// The area blast of the air-strike rocket and the falling ball: an effect at the point, damage to
// the touched object, then to every "Object"- or "Enemy"-tagged body within the radius (up to 20).
void AreaBlast(engine::GameObject* touched, engine::Vec2 point, float radius, const DamageInfo& info);
}  // namespace combat

// The plane of the air strike: it crosses the top of the screen while the rockets come.
class WarPlane : public engine::Component {
public:
    float speed = 26;  // units per second, across the camera's view
    void OnEnable() override { placed_ = false; }
    void LateUpdate() override;

private:
    bool placed_ = false;
};

class AirStrikeRocket : public engine::Component {
public:
    float _moveSpeed = 60, _damage = 60, _minOffset = 15, _maxOffset = 60, _radiusOfExplosion = 8;
    engine::Vec2 _moveDirection{};
    DamageInfo _info;

    void Init(engine::GameObject* owner);
    void DestroyRocket() { gameObject().SetActive(false); }
    void OnEnable() override { _info = {_damage, DamageInfo::Type::skill}; }
    void Update() override;
    void OnCollisionEnter(const engine::Contact& c) override;
    void OnTriggerEnter(const engine::Contact& c) override { OnCollisionEnter(c); }
    // What touching a body of that tag does (public for the tests): true when it blasted.
    bool Touch(engine::GameObject* other, const std::string& tag, engine::Vec2 point);
};

class FallingBall : public engine::Component {
public:
    float _damage = 80, _radiusOfExplosion = 6, _timeToDestroy = 4, _throwPower = 12, _torque = -2;
    float _timeCounter = 0;
    DamageInfo _info;

    void Init(engine::GameObject*) {}
    // Hidden balls are not reused: they go.
    void DestroyBall();
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(const engine::Contact& c) override;
    bool Touch(engine::GameObject* other, const std::string& tag, engine::Vec2 point);
};

class Drone : public engine::Component {
public:
    engine::Handle<engine::GameObject> owner;
    std::vector<engine::Vec2> bulletSpawns{{1.2f, 0}};  // muzzles, local
    float lifeTime = 10, radiusOfMovement = 14, moveSpeed = 1.2f, offsetHeight = 16;
    float currentLifeTime = 0, rearmCounter = 0, rearmTime = 0.6f;
    bool _canShoot = false, _isActive = true, _started = false;
    int volleys = 0;

    void Init(engine::GameObject* owner, float time);
    engine::GameObject* target() const;
    void DisableDrone() { gameObject().SetActive(false); }
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine Descent();
    engine::Routine LeaveLater();
    void Step();
    void Volley(engine::GameObject* t);
    engine::Vec3 OrbitPoint(float height) const;
};

class BulletDrones : public engine::Component {
public:
    float _moveSpeed = 70, _flyTime = 2, _damage = 12, _radius = 0, _force = 0;
    engine::Handle<engine::GameObject> _target;
    engine::Vec2 moveVector{1, 0};
    float _localTime = 0;

    void Init(engine::GameObject* target);
    void DestroyBullet() { gameObject().SetActive(false); }
    void OnEnable() override;
    void Update() override;

private:
    void Explode();
    engine::Vec2 _previousPosition{};
    DamageInfo _damageInfo;
    uint32_t _layerMask = 0;
};

class StormCloud : public engine::Component {
public:
    float _heightAboveGround = 28, _offsetX = 30, _attackDelay = 1.2f, _lifeTime = 12;
    engine::Vec3 lightingSpawnPoint{0, -2, 0};  // local
    float _timeCounter = 0, _lifeCounter = 0;
    bool _isActive = true;
    float _randomOffset = 0, _randomOffsetCounter = 0, _randomOffsetGoal = 2;
    int strikes = 0;

    void OnEnable() override;
    void Update() override;

private:
    engine::Routine Leave();
    void Strike(engine::GameObject* target);
    bool leaving_ = false;
};

class StormLighting : public engine::Component {
public:
    float _damage = 45;
    float length = 0.45f;  // seconds the bolt shows
    bool isInited = false;

    void Init(StormCloud* cloud, engine::GameObject* target, engine::Vec3 anchor);
    void OnEnable() override;
    void Update() override;

private:
    engine::Handle<StormCloud> _owner;
    engine::Vec3 _anchor{};
    float age_ = 0;
    DamageInfo _info;
};
