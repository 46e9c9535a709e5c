#include "race/player/bob_figure.h"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/frame_clock.h"
#include "race/player/player_controller.h"

namespace {
constexpr float kTriggerSeconds = 0.35f;
constexpr float kPi = 3.14159265f;

void Pose(engine::GameObject* o, float degrees) {
    if (o) o->transform().SetLocalRotation(degrees);
}
}  // namespace

void BobFigure::SetBool(std::string_view name, bool v) {
    if (name == "Jump")
        jump_ = v;
    else if (name == "Shock")
        shock_ = v;
    else if (auto it = bools_.find(name); it != bools_.end())
        it->second = v;
    else
        bools_.emplace(name, v);
}

bool BobFigure::GetBool(std::string_view name) const {
    if (name == "Jump") return jump_;
    if (name == "Shock") return shock_;
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

float BobFigure::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0 : it->second;
}

void BobFigure::Trigger(const std::string& name) {
    float length = kTriggerSeconds;
    if (name == "Recharge") length = 0.8f;
    if (name == "Death" || name == "final") length = 1e9f;  // held to the end
    playing_[name] = length;
}

bool BobFigure::Pending(std::string_view name) const { return playing_.find(name) != playing_.end(); }

void BobFigure::Start() {
    bob_ = gameObject().GetComponentInParent<PlayerController>();
    if (PlayerController* b = bob_.Get())
        b->OnShoot.Add([h = engine::Handle<BobFigure>(this)] {
            if (BobFigure* f = h.Get()) f->Recoil();
        });
}

void BobFigure::Tint(engine::Color c) {
    // Most frames he is plain white, as last time: the figure is only walked when the tint changes.
    if (tinted_ && c == tint_) return;
    tinted_ = true;
    tint_ = c;
    gameObject().Walk([&](engine::GameObject& o) {
        if (auto* r = o.GetComponent<engine::SpriteRenderer>()) {
            // Sprites keep their own tint in alpha-free channels: only flashes change it.
            r->SetColor(c);
        }
    });
}

void BobFigure::Update() {
    const float dt = engine::Time::DeltaTime();
    for (auto it = playing_.begin(); it != playing_.end();) {
        it->second -= dt;
        it = it->second <= 0 ? playing_.erase(it) : std::next(it);
    }
    PlayerController* b = bob_.Get();
    const bool inCar = !b || b->IsInCar;
    const bool dead = b && b->isDie;
    const bool air = jump_;
    float speed = 0;
    if (b && !inCar)
        if (auto* rb = b->OwnBody()) speed = std::fabs(rb->velocity().x);

    // Health drops flash the figure red; a shock flickers it blue.
    if (b) {
        const float h = b->HealthRatio();
        if (lastHealth_ >= 0 && h < lastHealth_ - 1e-4f) Hit();
        lastHealth_ = h;
    }
    engine::Color tint = engine::Color::White();
    if (hit_ > 0) {
        hit_ = std::max(0.0f, hit_ - dt * 5);
        tint = engine::Color{1, 1 - 0.6f * hit_, 1 - 0.6f * hit_, 1};
    }
    if (shock_ && std::fmod(engine::Time::GameTime(), 0.2) < 0.1) tint = engine::Color{0.6f, 0.8f, 1, 1};
    Tint(tint);

    recoil_ = std::max(0.0f, recoil_ - dt * 8);
    float legA = 0, legB = 0, bodyLean = 0, armExtra = 0, bob = 0;
    if (dead) {
        deathT_ = std::min(1.0f, deathT_ + dt * 2.5f);
        transform().SetLocalRotation(80 * deathT_);
        transform().SetLocalPosition({-0.4f * deathT_, -1.2f * deathT_, 0});
        Pose(legBack.Get(), 20);
        Pose(legFront.Get(), -10);
        Pose(arm.Get(), 60);
        return;
    }
    deathT_ = 0;
    transform().SetLocalRotation(0);
    if (inCar) {
        legA = 70, legB = 80;  // sitting
        bob = 0.05f * std::sin(static_cast<float>(engine::Time::GameTime()) * 9);
    } else if (air) {
        legA = 45, legB = -35;
        bodyLean = -5;
    } else {
        phase_ += dt * std::max(speed, 4.0f) * 0.45f;
        legA = 35 * std::sin(phase_);
        legB = -legA;
        bodyLean = -6;
        bob = 0.12f * std::fabs(std::sin(phase_));
    }
    if (!playing_.empty()) {  // most frames nothing is playing
        if (Pending("Out") || Pending("In")) bob += 0.4f;
        if (Pending("Recharge")) armExtra = -35;
        if (Pending("final")) armExtra = 110;
    }
    transform().SetLocalPosition({0, bob, 0});
    Pose(legBack.Get(), legA);
    Pose(legFront.Get(), legB);
    Pose(body.Get(), bodyLean);
    if (engine::GameObject* a = arm.Get()) {
        // The gun turns the arm's child; the arm itself kicks back and drops to reload.
        a->transform().SetLocalPosition({-0.25f * recoil_ + 0.3f, 1.55f, 0});
        a->transform().SetLocalRotation(armExtra + 12 * recoil_);
    }
    (void)kPi;
}
