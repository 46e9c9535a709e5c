/*
 * Plays the passage between two locations. OnLevelFinished sends a portal in towards Bob; partway
 * through its approach it calls back, which starts Sequence: a first bulge and flash, the portal
 * out in place of the portal in, a second bulge, then the camera values put back. OnLevelStarted
 * runs a shorter Sequence with the portal out alone. Update animates the bulge while Sequence
 * waits on fishEyePlaying_, so the two advance together. Each PortalItem moves itself and streams
 * its sparks in routines of its own, and shares the camera follower's two values with the effects
 * through static pointers.
 */
#include "world/location/change_location_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/post_filter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"
#include "world/race_link_world.h"

namespace {

// Enough for a steady stream: a spark lives 0.6 s and a new one leaves about every 0.06 s, so
// around ten are out at once and the pool does not run dry.
constexpr int kParticles = 24;

// A portal is made for one sequence and never reused: switched off, it goes at the end of the
// frame, or each change of location would leave its portals behind (the first one under Bob).
void SwitchOff(engine::GameObject& portal) {
    portal.SetActive(false);
    if (engine::World* w = portal.world()) w->Destroy(&portal);
}

// Builds the whole portal in code. The markers 6 above and below the centre bound where sparks
// appear, and animName is what Stream later reads to tell the two portals apart. Particles start
// inactive in the pool; Stream wakes them one by one.
std::unique_ptr<engine::GameObject> MakePortal(const char* name, bool in) {
    auto o = engine::GameObject::Make(name);
    auto& ring = o->CreateChild("Ring");
    auto& sprite = ring.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(in ? "objects/portal_in" : "objects/portal_out");
    sprite.SetSortingLayerName("Effects");
    auto& portal = o->AddComponent<PortalItem>();
    portal.animName = in ? "particle_01" : "particle_02";
    portal.delay = 0.06f;
    auto& top = o->CreateChild("Top");
    top.transform().SetLocalPosition({0, 6, 0});
    auto& bottom = o->CreateChild("Bottom");
    bottom.transform().SetLocalPosition({0, -6, 0});
    portal.topSpawnMarker = &top;
    portal.bottomSpawnMarker = &bottom;
    for (int i = 0; i < kParticles; ++i) {
        auto& p = o->CreateChild("Particle");
        auto& spark = p.CreateChild("Spark");
        auto& s = spark.AddComponent<engine::SpriteRenderer>();
        s.SetSprite("objects/portal_spark");
        s.SetSortingLayerName("Effects");
        s.sortingOrder = 1;
        p.SetActive(false);
        portal.particlesPool.push_back(&p);
    }
    return o;
}

}  // namespace

void ChangeLocationEffects::RegisterTemplates(engine::World& world) {
    world.RegisterTemplate("portal_in", [] { return MakePortal("portal_in", true); });
    world.RegisterTemplate("portal_out", [] { return MakePortal("portal_out", false); });
}

// Refreshes the stored handle whenever the race link has a Bob, and otherwise falls back on the
// last one known. The result can be null, so callers check it.
engine::GameObject* ChangeLocationEffects::Bob() {
    if (engine::GameObject* bob = WorldRaceLink::Get().BobObject()) car = bob;
    return car.Get();
}

void ChangeLocationEffects::OnEnable() {
    SubscribeWhileEnabled(OnLevelFinished, [this] { SpawnPortalIn(); });
    SubscribeWhileEnabled(OnLevelStarted, [this] { StartEffectOnNewLevel(); });
}

void ChangeLocationEffects::Update() {
    const bool dev = world().devMode();
    if (dev)
        if (auto* input = world().GetSystem<engine::Input>(); input && input->GetKeyDown("T"))
            OnLevelStarted.Raise();
    if (fishEyePlaying_) {
        fishEyeTime_ += engine::Time::DeltaTime();
        // A clip without length counts as finished at once, which also avoids dividing by zero.
        // With a target of 0.25 over 1.2 s the bulge reaches 0.25 at 0.6 s and is back near 0 at
        // the end.
        const float t = fishEyeLength_ > 0 ? std::min(1.0f, fishEyeTime_ / fishEyeLength_) : 1.0f;
        if (auto* f = cameraFilter.Get()) {
            // Up and back down: a bulge that swells and settles.
            f->fishEye = fishEyeTarget_ * std::sin(t * 3.14159f);
        }
        if (t >= 1) fishEyePlaying_ = false;
    }
    // Without the development key there is nothing to do until the next bulge (PlayFishEye wakes
    // it). Dev mode is chosen before the first scene and not changed after.
    if (!dev && !fishEyePlaying_) SleepUpdate();
}

// Starting a clip replaces the one in progress. The wake is essential: Update puts itself to sleep
// between bulges, and a Sequence waiting for fishEyePlaying_ to clear would otherwise never go on.
void ChangeLocationEffects::PlayFishEye(float /*from*/, float to, float length) {
    fishEyeTarget_ = to;
    fishEyeTime_ = 0;
    fishEyeLength_ = length;
    fishEyePlaying_ = true;
    WakeUpdate();
}

void ChangeLocationEffects::SpawnPortalIn() {
    if (stopCarTurbo) stopCarTurbo();
    // Saved before the portal exists, because Approach overwrites both values on every frame; the
    // full Sequence writes them back at its end.
    if (followerXOffsetMax) savedXOffsetMax_ = *followerXOffsetMax;
    if (followerActivateSpeed) savedActivateSpeed_ = *followerActivateSpeed;
    engine::GameObject* bob = Bob();
    const engine::Vec3 at = bob ? bob->transform().position() : transform().position();
    engine::World& w = world();
    engine::GameObject* o = w.HasTemplate("portal_in") ? w.Instantiate("portal_in") : nullptr;
    if (!o) return;
    // The 150 to the right becomes the distance that Approach closes. The height lasts only until
    // its first step, which sets the portal by the ground.
    o->transform().SetPosition(at + engine::Vec3(150, 15, 0));
    o->SetActive(true);
    auto* portal = o->GetComponent<PortalItem>();
    currentPortal = portal;
    // The portal keeps this callback for seconds, so it holds a handle and not a bare pointer: if
    // the effects are gone by then, nothing is started.
    engine::Handle<ChangeLocationEffects> self = this;
    portal->Init(
        [self] {
            if (auto* e = self.Get()) e->StartAnimations(false);
        },
        bob, true);
}

void ChangeLocationEffects::StartEffectOnNewLevel() {
    Bob();
    StartAnimations(true);
}

// Stops the previous sequence first, so that two of them never drive the filter and the current
// portal together. Only full sequences are counted.
void ChangeLocationEffects::StartAnimations(bool onlyOut) {
    StopRoutine(sequence_);
    if (!onlyOut) ++sequences;
    sequence_ = StartRoutine(Sequence(onlyOut));
}

void ChangeLocationEffects::SpawnPortalOut(bool onlyOut) {
    engine::World& w = world();
    engine::GameObject* bob = Bob();
    engine::Vec3 at = bob ? bob->transform().position() : transform().position();
    PortalItem* old = currentPortal.Get();
    // In a full sequence the portal out takes the place of the portal in. The position has to be
    // read here, before the old portal is switched off.
    if (!onlyOut && old) at = old->transform().position();
    engine::GameObject* o = w.HasTemplate("portal_out") ? w.Instantiate("portal_out") : nullptr;
    if (old) SwitchOff(old->gameObject());
    if (!o) return;
    o->transform().SetPosition(at);
    o->SetActive(true);
    auto* portal = o->GetComponent<PortalItem>();
    currentPortal = portal;
    // No handler is passed, since Follow, the routine of a portal out, never calls one.
    portal->Init(nullptr, bob, false);
}

// The full run lasts about 3.2 s: 1.2 s of first bulge, 1.0 s of second and 1 s of rest before the
// filter goes off. The short run skips the first bulge and all the events, and takes about 2 s.
engine::Routine ChangeLocationEffects::Sequence(bool onlyOut) {
    if (auto* f = cameraFilter.Get()) f->SetEnabled(true);
    if (!onlyOut) {
        PlayFishEye(0, 0.25f, kFirstFishEye);
        if (auto* f = cameraFilter.Get()) f->Flash(engine::Color::White(), 1.2f);
        OnChangeLocation.Raise();
        while (fishEyePlaying_) co_await engine::WaitFrame();
        SpawnPortalOut(false);
        // Raised only after the portal out has been placed, so listeners that build the next
        // location find it already there.
        OnChangeLocationAnimationStarted.Raise();
        PlayFishEye(0, -0.15f, kSecondFishEye);
        co_await engine::WaitSeconds(0.5);
        // Halfway through the second bulge the portal stops following Bob. The handle is looked up
        // again because the portal may have gone during the wait.
        if (auto* p = currentPortal.Get()) p->GoAway();
        while (fishEyePlaying_) co_await engine::WaitFrame();
        OnChangeLocationAnimationFinished.Raise();
    } else {
        SpawnPortalOut(true);
        PlayFishEye(0, -0.15f, kSecondFishEye);
        co_await engine::WaitSeconds(1.0);
        if (auto* p = currentPortal.Get()) p->GoAway();
        while (fishEyePlaying_) co_await engine::WaitFrame();
    }
    float sum = 0;
    while (sum < 1.0f) {
        co_await engine::WaitFrame();
        sum += engine::Time::DeltaTime();
    }
    // Only the full run follows a SpawnPortalIn that saved these values. Restoring them after the
    // short run could write the initial zeros into the camera follower.
    if (!onlyOut) {
        if (followerXOffsetMax) *followerXOffsetMax = savedXOffsetMax_;
        if (followerActivateSpeed) *followerActivateSpeed = savedActivateSpeed_;
    }
    if (auto* f = cameraFilter.Get()) {
        f->fishEye = 0;
        f->SetEnabled(false);
    }
}

// ---------------- portals ----------------

float PortalItem::ParticleAngle(float r, float maxAngle, bool firstPortal) {
    float angle = maxAngle * std::fabs(r - 0.5f);
    if ((r >= 0.5f && firstPortal) || (r <= 0.5f && !firstPortal)) angle = -angle;
    return angle;
}

// Looks at most 100 down from the portal for ground and puts the centre 8 above it, or at world
// height 8 when none is found. Ground at 3 gives 11, which leaves the lower marker at 5.
float PortalItem::GetHeightAboveGround() const {
    const engine::Vec3 p = transform().position();
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast({p.x, p.y}, {0, -1}, 100, engine::LayerMask::GetMask({"Ground"}));
    return hit ? hit.point.y + 8 : 8;
}

// Approach and Follow read these fields, so the routine is started last.
void PortalItem::Init(std::function<void()> handler, engine::GameObject* bob, bool firstPortal) {
    if (bob) gameObject().SetParent(bob, true);
    haveToLeave = false;
    isFirstPortal = firstPortal;
    car = bob;
    OnCarEnterPortalAct = std::move(handler);
    StartRoutine(firstPortal ? Approach() : Follow());
}

// Streaming needs nothing from Init: the pool, markers and animName were filled in when the portal
// was built.
void PortalItem::OnEnable() { StartRoutine(Stream()); }

// Closes in over 5 s measured from where Bob is now, so his speed does not matter. From 150 away,
// the portal is 82 ahead of him at 2.5 s and 7 ahead at the end. The handler is called once, from
// 3.6 s on; the first bulge then takes 1.2 s, so the portal is normally replaced at about 4.8 s,
// shortly before this loop would end.
engine::Routine PortalItem::Approach() {
    engine::GameObject* bob = car.Get();
    const float bobX0 = bob ? bob->transform().position().x : 0;
    const float distance = transform().position().x - bobX0;
    float elapsed = 0;
    const float total = ChangeLocationEffects::kApproach;
    bool called = false;
    while (elapsed < total) {
        if (elapsed >= ChangeLocationEffects::kEnterAt * total && !called) {
            called = true;
            if (OnCarEnterPortalAct) OnCarEnterPortalAct();
        }
        elapsed += engine::Time::DeltaTime();
        const float t = std::clamp(elapsed / total, 0.0f, 1.0f);
        const float bx = (bob = car.Get()) ? bob->transform().position().x : bobX0;
        transform().SetPosition(engine::Vec3{bx + 7 + distance * (1 - t), GetHeightAboveGround(), 0});
        if (auto* s = ChangeLocationEffects::followerActivateSpeed) *s = 0;
        if (auto* m = ChangeLocationEffects::followerXOffsetMax) *m = std::clamp(*m + 0.012f, 0.0f, 1.0f);
        co_await engine::WaitFrame();
    }
}

// Stays 7 behind Bob until GoAway, then leaves his hierarchy and is put back at its last position,
// so that he drives away from it. It switches itself off 5 s later.
engine::Routine PortalItem::Follow() {
    engine::Vec3 remembered = transform().position();
    while (!haveToLeave) {
        if (engine::GameObject* bob = car.Get())
            transform().SetPosition(
                engine::Vec3{bob->transform().position().x - 7, GetHeightAboveGround(), 0});
        remembered = transform().position();
        co_await engine::WaitFrame();
    }
    gameObject().SetParent(nullptr, true);
    transform().SetPosition(remembered);
    float sum = 0;
    while (sum < 5.0f) {
        co_await engine::WaitFrame();
        sum += engine::Time::DeltaTime();
    }
    SwitchOff(gameObject());
}

engine::Routine PortalItem::Stream() {
    while (true) {
        // The wait keeps an empty pool from turning this endless loop into one that never gives
        // the frame back.
        if (particlesPool.empty()) {
            co_await engine::WaitFrame();
            continue;
        }
        isFirstPortal = animName == "particle_01";
        engine::Handle<engine::GameObject> h = particlesPool.back();
        particlesPool.pop_back();
        engine::GameObject* p = h.Get();
        if (!p) continue;
        p->SetActive(true);
        const float bottom =
            bottomSpawnMarker ? bottomSpawnMarker->transform().position().y : transform().position().y - 6;
        const float top =
            topSpawnMarker ? topSpawnMarker->transform().position().y : transform().position().y + 6;
        const float y = world().random().Range(bottom, top);
        const engine::Vec3 at = transform().position();
        p->transform().SetPosition(engine::Vec3{at.x, y, at.z});
        // Markers at the same height would divide by zero; the middle value gives a spark without
        // tilt.
        const float r = top > bottom ? (y - bottom) / (top - bottom) : 0.5f;
        p->transform().SetRotation(ParticleAngle(r, maxAngleOffset, isFirstPortal));
        StartRoutine(ParticleLife(h));
        co_await engine::WaitSeconds(delay * world().random().Range(0.9f, 1.1f));
    }
}

// The particle stays put while its spark moves along the tilted local axis. At 0.3 s the spark is
// 3 out, at 0.7 of its size and half transparent. The handle is checked after every wait, as the
// particle can vanish in between.
engine::Routine PortalItem::ParticleLife(engine::Handle<engine::GameObject> particle) {
    // The particle's clip: it streams out of the portal, shrinking and fading.
    const float life = 0.6f;
    float t = 0;
    const float dir = isFirstPortal ? -1.0f : 1.0f;
    while (t < life) {
        co_await engine::WaitFrame();
        t += engine::Time::DeltaTime();
        engine::GameObject* p = particle.Get();
        if (!p) co_return;
        const float k = std::min(1.0f, t / life);
        if (auto* spark = p->Find("Spark")) {
            spark->transform().SetLocalPosition({dir * 6 * k, 0, 0});
            spark->transform().SetLocalScale({1 - 0.6f * k, 1 - 0.6f * k, 1});
            if (auto* s = spark->GetComponent<engine::SpriteRenderer>()) s->color.a = 1 - k;
        }
    }
    if (engine::GameObject* p = particle.Get()) {
        // Made inactive before it returns to the pool, where Stream may pick it again.
        p->SetActive(false);
        particlesPool.push_back(particle);
    }
}
