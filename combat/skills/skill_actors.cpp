/*
 * Moves the skill actors frame by frame and turns their hits into damage messages. Most reset
 * their state in OnEnable, receive an owner or target through Init, and then run from Update until
 * they deactivate themselves; the falling ball is destroyed instead. Activation has to come before
 * Init for the storm bolt, whose OnEnable clears what Init sets. Drones launch bullets and the
 * storm cloud launches bolts, while the rocket and the ball share AreaBlast.
 */
#include "combat/skills/skill_actors.h"

#include <cmath>

#include "combat/combat_link.h"
#include "combat/projectiles/item_base.h"
#include "core/audio/audio.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// The rigidbody's tag wins over the tag of the collider that was hit, so a part of a larger body
// is judged as that body.
std::string BodyTag(const engine::Contact& c) {
    return c.otherRigidbody ? c.otherRigidbody->gameObject().tag() : c.otherTag;
}
bool OneOf(const std::string& tag, std::initializer_list<std::string_view> set) {
    for (auto s : set)
        if (tag == s) return true;
    return false;
}

}  // namespace

namespace combat {

void AreaBlast(GameObject* touched, Vec2 point, float radius, const DamageInfo& info) {
    CombatLink::Effects().Animate("MineExplosion", engine::Vec3(point, 0));
    Audio::PlayAction(AudioCue::OnBombExplosion);
    SendAddDamage(touched, info);
    engine::OverlapBuffer hits{};
    int n = engine::Physics2D::OverlapCircleNonAlloc(point, radius, hits);
    for (int i = 0; i < n; ++i) {
        engine::Rigidbody2D* body = hits[i] ? hits[i]->attachedRigidbody() : nullptr;
        // Colliders without a rigidbody are skipped, so plain scenery gets damage only as the
        // touched object. The tag is read from the body, but the message goes to the object of the
        // collider.
        if (!body) continue;
        const std::string& tag = body->gameObject().tag();
        if (tag == "Object" || tag == "Enemy") SendAddDamage(&hits[i]->gameObject(), info);
    }
}

}  // namespace combat

// ---- air strike ----

void WarPlane::LateUpdate() {
    // The plane moves only while its parent carries a camera, because the path is measured from
    // that camera's view. With a half height of 18 the half width is 32 at 16:9: the plane starts
    // at x -36, y 11.16, and jumps back to -36 once it passes 38.
    auto* cam = gameObject().parent() ? gameObject().parent()->GetComponent<engine::Camera>() : nullptr;
    if (!cam) return;
    float h = cam->orthographicSize, w = h * 16 / 9;
    engine::Vec3 p = transform().localPosition();
    if (!placed_) {
        p = {-w - 4, h * 0.62f, 1};
        placed_ = true;
    }
    p.x += speed * engine::Time::DeltaTime();
    if (p.x > w + 6) p.x = -w - 4;
    transform().SetLocalPosition(p);
}

// Aims once, at a random point ahead of the owner and level with it, so the rocket must already
// stand at its launch position. Launched 10 behind and 45 above the owner with an offset of 30, it
// gets d = (40, -45), which is a heading of about -48 degrees.
void AirStrikeRocket::Init(GameObject* owner) {
    Vec2 o = owner ? owner->transform().position().xy() : transform().position().xy();
    Vec2 aim{o.x + world().random().Range(_minOffset, _maxOffset), o.y};
    Vec2 d = aim - transform().position().xy();
    // Normalizing a near-zero vector has no useful result, so a rocket already at its aim point
    // gets no direction.
    _moveDirection = d.Length() > 0.00001f ? d.Normalized() : Vec2{};
    transform().SetRotation(std::atan2(_moveDirection.y, _moveDirection.x) * engine::kRad2Deg);
}

void AirStrikeRocket::Update() {
    transform().SetPosition(transform().position().xy() +
                            _moveDirection * (_moveSpeed * engine::Time::DeltaTime()));
}

bool AirStrikeRocket::Touch(GameObject* other, const std::string& tag, Vec2 point) {
    // The blast deactivates the rocket, so this check keeps a second contact of the same rocket
    // from blasting again.
    if (!gameObject().activeInHierarchy() || !OneOf(tag, {"Ground", "Enemy", "Object", "Staircase"}))
        return false;
    combat::AreaBlast(other, point, _radiusOfExplosion, _info);
    DestroyRocket();
    return true;
}

void AirStrikeRocket::OnCollisionEnter(const engine::Contact& c) {
    Touch(c.otherRigidbody ? &c.otherRigidbody->gameObject() : c.otherObject, BodyTag(c), c.point);
}

// ---- falling ball ----

void FallingBall::OnEnable() {
    _info = {_damage, DamageInfo::Type::skill};
    _timeCounter = 0;
    if (auto* body = gameObject().GetComponent<engine::Rigidbody2D>()) {
        // Angles from 300 to 360 degrees throw the ball forward and down: 300 with a power of 12
        // gives an impulse of about (6, -10.4), and 360 would be straight ahead.
        float a = static_cast<float>(world().random().Range(300, 360)) * engine::kDeg2Rad;
        body->AddForce(Vec2{std::cos(a), std::sin(a)} * _throwPower, engine::ForceMode2D::Impulse);
    }
}

void FallingBall::DestroyBall() {
    // Deactivating first makes Touch refuse contacts that arrive before the object is really gone.
    gameObject().SetActive(false);
    Destroy(&gameObject());
}

void FallingBall::Update() {
    if (auto* body = gameObject().GetComponent<engine::Rigidbody2D>()) body->AddTorque(_torque);
    _timeCounter += engine::Time::DeltaTime();
    // A ball that runs out of time shows the explosion but does not call AreaBlast, so it damages
    // nothing.
    if (_timeCounter > _timeToDestroy) {
        CombatLink::Effects().Animate("MineExplosion", transform().position());
        DestroyBall();
    }
}

bool FallingBall::Touch(GameObject* other, const std::string& tag, Vec2 point) {
    // "Ground" is not in the set, unlike for the rocket: the ball survives landing and goes on
    // until it meets a target or its time ends.
    if (!gameObject().activeInHierarchy() || !OneOf(tag, {"Enemy", "Object"})) return false;
    combat::AreaBlast(other, point, _radiusOfExplosion, _info);
    DestroyBall();
    return true;
}

void FallingBall::OnCollisionEnter(const engine::Contact& c) {
    Touch(c.otherRigidbody ? &c.otherRigidbody->gameObject() : c.otherObject, BodyTag(c), c.point);
}

// ---- drones ----

void Drone::OnEnable() {
    // With _started false, Update does nothing until Descent has finished. currentLifeTime is not
    // reset here, so the launcher has to set it when a drone is used again.
    _canShoot = false;
    _isActive = true;
    _started = false;
}

void Drone::Init(GameObject* o, float time) {
    owner = o;
    lifeTime = time;
    StartRoutine(Descent());
}

GameObject* Drone::target() const { return CombatLink::Player().WeaponTarget(); }

// Traces a figure of eight lying on its side around the owner, with currentLifeTime as the phase.
// With the default radius of 14 it swings 7 units each way; at time 0 the drone is 7 to the right
// at the given height. Without an owner it circles around its own current position.
engine::Vec3 Drone::OrbitPoint(float height) const {
    GameObject* o = owner.Get();
    Vec2 c = o ? o->transform().position().xy() : transform().position().xy();
    float t = currentLifeTime;
    return {c.x + radiusOfMovement * std::cos(t * moveSpeed) * 0.5f,
            c.y + height + radiusOfMovement * std::sin(2 * t * moveSpeed) * 0.5f, 0};
}

engine::Routine Drone::Descent() {
    float height = 50;
    for (int i = 0; i < 50; ++i) {
        // Fifty equal steps, one per frame, bring the height from 50 down to offsetHeight: for 16
        // each step is 0.68. The phase stands still meanwhile, because only Step advances
        // currentLifeTime, but the drone already follows its owner.
        height -= (50 - offsetHeight) / 50;
        transform().SetPosition(OrbitPoint(height));
        co_await engine::WaitFrame();
    }
    _started = true;
    Step();
}

engine::Routine Drone::LeaveLater() {
    co_await engine::WaitSeconds(5);
    DisableDrone();
}

void Drone::Update() {
    if (_started) Step();
}

void Drone::Step() {
    // Leaving the car uses up the remaining life, so the expiry branch below sends the drone away.
    if (!CombatLink::Player().IsInCar()) currentLifeTime = std::max(currentLifeTime, lifeTime);
    if (CombatLink::Race().RaceIsFinished() || !_started) return;
    float dt = engine::Time::DeltaTime();
    // A retired drone flies off backwards along its own axis, 125 units in the 5 seconds before
    // LeaveLater hides it. Clearing _isActive also keeps the expiry branch from starting
    // LeaveLater twice.
    if (!_isActive) {
        transform().SetPosition(transform().position().xy() - transform().right() * (25 * dt));
        return;
    }
    if (currentLifeTime >= lifeTime) {
        _isActive = false;
        transform().SetRotation(0);
        StartRoutine(LeaveLater());
        return;
    }
    transform().SetPosition(OrbitPoint(offsetHeight));
    currentLifeTime += dt;
    rearmCounter += dt;
    // The readiness stays set while there is no target, so a drone that has waited long enough
    // fires as soon as one appears.
    if (rearmCounter > rearmTime) _canShoot = true;
    GameObject* t = target();
    if (_canShoot && t) {
        rearmCounter = 0;
        _canShoot = false;
        Volley(t);
    }
}

void Drone::Volley(GameObject* t) {
    Vec2 d = t->transform().position().xy() - transform().position().xy();
    // The whole drone turns to the target first, because the muzzle points and the bullets'
    // rotation are taken from its transform.
    transform().SetRotation(std::atan2(d.y, d.x) * engine::kRad2Deg);
    for (Vec2 m : bulletSpawns) {
        GameObject* b = CombatLink::Effects().SkillActor("DronesBullet");
        if (!b) continue;
        b->transform().SetPosition(transform().TransformPoint(engine::Vec3(m, 0)));
        b->transform().SetRotation(transform().rotation());
        // The bullet is placed before it is activated, since its OnEnable stores the position from
        // which the first hit test sweeps.
        b->SetActive(true);
        if (auto* bullet = b->GetComponent<BulletDrones>()) bullet->Init(t);
    }
    ++volleys;
}

void BulletDrones::OnEnable() {
    _previousPosition = transform().position().xy();
    _localTime = _flyTime;
    _damageInfo = {_damage, DamageInfo::Type::skill};
}

void BulletDrones::Init(GameObject* target) {
    _target = target;
    // The direction is fixed at launch and does not follow a moving target. The target is still
    // kept, because Update removes the bullet without an explosion once it is gone or inactive.
    if (target) moveVector = target->transform().position().xy() - transform().position().xy();
}

void BulletDrones::Update() {
    GameObject* t = _target.Get();
    if (!t || !t->activeInHierarchy()) {
        DestroyBullet();
        return;
    }
    // Game time: a paused race keeps its bullets in the air.
    _localTime -= engine::Time::DeltaTime();
    // At the default speed of 70 and 2 seconds of flight, a bullet that meets nothing bursts after
    // about 140 units.
    if (_localTime <= 0) {
        Explode();
        return;
    }
    transform().SetRotation(std::atan2(moveVector.y, moveVector.x) * engine::kRad2Deg);
    Vec2 next =
        transform().position().xy() + moveVector.Normalized() * (_moveSpeed * engine::Time::DeltaTime());
    transform().SetPosition(next);
    // Zero means the mask has not been built yet; a reused bullet keeps it.
    if (!_layerMask) _layerMask = combat::Mask({"Ground", "Enemy", "Object", "OnlyWheezbangs"});
    // Testing the whole segment since the last frame catches thin bodies the bullet would
    // otherwise jump over: at 70 units per second and 60 frames it moves about 1.17 units a frame.
    if (auto hit = engine::Physics2D::Linecast(_previousPosition, next, _layerMask)) {
        GameObject* obj = hit.gameObject();
        if (obj && obj->activeInHierarchy()) {
            combat::SendAddDamage(obj, _damageInfo);
            CombatLink::Effects().Animate("CFX_Hit_A Yellow", engine::Vec3(next));
            Explode();
            return;
        }
    }
    _previousPosition = next;
}

void BulletDrones::Explode() {
    // Deactivating leaves the object in existence, so its position can still be read for the force
    // below.
    DestroyBullet();
    Audio::PlayAction(AudioCue::OnBulletRicochet);
    combat::AddForce(transform().position().xy(), _radius, _force);
}

// ---- thunderstorm ----

void StormCloud::OnEnable() {
    _lifeCounter = 0;
    _timeCounter = 0;
    _isActive = true;
    leaving_ = false;
}

void StormCloud::Update() {
    if (!CombatLink::Player().IsInCar()) _lifeCounter = std::max(_lifeCounter, _lifeTime);
    if (CombatLink::Race().RaceIsFinished() || !_isActive) return;
    if (_lifeCounter >= _lifeTime) {
        // Once cleared, Update returns early, so Leave is started once and no longer competes with
        // the steering below.
        _isActive = false;
        StartRoutine(Leave());
        return;
    }
    float dt = engine::Time::DeltaTime();
    engine::Random& rnd = world().random();
    if (_randomOffsetCounter >= _randomOffsetGoal) {
        _randomOffset = rnd.Range(-4.0f, 4.0f);
        _randomOffsetGoal = rnd.Range(1.5f, 3.0f);
        _randomOffsetCounter = 0;
    }
    _randomOffsetCounter += dt;
    _lifeCounter += dt;
    GameObject* car = CombatLink::Car().Body();
    if (!car) car = CombatLink::Player().Body();
    Vec2 c = car ? car->transform().position().xy() : transform().position().xy();
    Vec2 p = transform().position().xy();
    // Used when no active "Ground" object lies within 100 units below: the cloud then aims for 50
    // above the car. Otherwise it keeps _heightAboveGround over the hit, so ground at 3 gives 31
    // before the random offset.
    float ground = c.y + 50;
    auto down = engine::Physics2D::Raycast(p, {0, -1}, 100, combat::Mask({"Ground"}));
    if (down && down.gameObject() && down.gameObject()->activeInHierarchy() &&
        down.gameObject()->CompareTag("Ground"))
        ground = down.point.y + _heightAboveGround;
    Vec2 goal{c.x + _offsetX, ground + _randomOffset};
    // Closes a share of the remaining gap each frame, about 3.3 percent at 60 frames per second,
    // so the cloud glides after the car and slows as it gets near.
    transform().SetPosition(p + (goal - p) * (2 * dt));
    _timeCounter += dt;
    // The timer is reset only by Strike. Once the delay has passed, the ray is cast every frame
    // until an enemy is below the cloud.
    if (_timeCounter > _attackDelay) {
        auto hit =
            engine::Physics2D::Raycast(transform().position().xy(), {0, -1}, 100, combat::Mask({"Enemy"}));
        if (hit && hit.gameObject() && hit.gameObject()->activeInHierarchy()) Strike(hit.gameObject());
    }
}

void StormCloud::Strike(GameObject* target) {
    _timeCounter = 0;
    ++strikes;
    GameObject* bolt = CombatLink::Effects().SkillActor("Lighting");
    engine::Vec3 anchor = transform().TransformPoint(lightingSpawnPoint);
    if (bolt) {
        // Activation comes before Init because StormLighting's OnEnable clears isInited, and its
        // Update does nothing without that flag.
        bolt->SetActive(true);
        bolt->transform().SetPosition(anchor);
        bolt->transform().SetRotation(0);
        if (auto* l = bolt->GetComponent<StormLighting>()) {
            l->Init(this, target, anchor);
            return;
        }
    }
    // Without a bolt actor the strike still lands.
    combat::SendAddDamage(target, DamageInfo{45, DamageInfo::Type::skill});
}

engine::Routine StormCloud::Leave() {
    // Rises for 120 frames rather than a fixed time: at 60 frames per second that is 2 seconds and
    // 40 units.
    for (int i = 0; i < 120; ++i) {
        transform().SetPosition(transform().position() + engine::Vec3{0, 20 * engine::Time::DeltaTime(), 0});
        co_await engine::WaitFrame();
    }
    gameObject().SetActive(false);
}

void StormLighting::OnEnable() {
    _info._type = DamageInfo::Type::skill;
    isInited = false;
    age_ = 0;
}

void StormLighting::Init(StormCloud* cloud, GameObject* target, engine::Vec3 anchor) {
    isInited = true;
    _owner = cloud;
    _anchor = anchor;
    _info.dmg = _damage;
    Audio::PlayAction(AudioCue::PlayStorm);
    // The damage is dealt once, here; the frames that follow only show the bolt.
    combat::SendAddDamage(target, _info);
}

void StormLighting::Update() {
    if (!isInited) return;
    // The bolt stays attached to the moving cloud, and keeps the last anchor if the cloud is gone.
    if (StormCloud* c = _owner.Get()) _anchor = c->transform().TransformPoint(c->lightingSpawnPoint);
    transform().SetPosition(_anchor);
    age_ += engine::Time::DeltaTime();
    // With the default length the bolt is hidden after about 0.405 seconds.
    if (age_ > length * 0.9f) gameObject().SetActive(false);
}
