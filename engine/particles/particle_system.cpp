/*
 * Emits, ages, moves and draws particles in world space. Update picks the clock and calls
 * Simulate, which emits and ages at once but only queues each step's motion in pending_; bounds
 * and Render call CatchUp to apply the queue before they read positions. particles_ and lives_
 * must stay the same length and order, because an index names the same particle in both. Steps are
 * numbered from pendingStart_, and each particle remembers the first one it hasn't taken.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/render/render_backend.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"

namespace engine {

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (settings.playOnAwake) Play();
}

// Restarts the clock and the bursts but leaves live particles alone; call Clear first for a fresh
// start. Setting wasAlive_ makes even an effect that emits nothing reach its stop action. The sort
// is needed because Simulate stops at the first burst that isn't due.
void ParticleSystem::Play() {
    WakeUpdate();
    if (sortingLayerName() != settings.sortingLayer) SetSortingLayerName(settings.sortingLayer);
    sortingOrder = settings.sortingOrder;
    playing_ = true;
    wasAlive_ = true;
    time_ = 0;
    emitDebt_ = 0;
    nextBurst_ = 0;
    std::stable_sort(settings.bursts.begin(), settings.bursts.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
    if (count <= 0 || static_cast<int>(particles_.size()) >= settings.maxParticles) return;
    WakeUpdate();
    const Vec2 origin = transform().position().xy();
    const float rotation = transform().rotation();
    for (int i = 0; i < count; ++i) Spawn(origin, rotation);
}

void ParticleSystem::Spawn(Vec2 origin, float rotation) {
    // Checked for each particle because a batch can cross the limit: with 190 alive and a maximum
    // of 200, a burst of 30 adds 10.
    if (static_cast<int>(particles_.size()) >= settings.maxParticles) return;
    const ParticleSettings& s = settings;
    Particle p;
    Life l;
    Vec2 offset = random_.InsideUnitCircle() * s.shapeRadius;
    float angle = (s.direction + rotation + random_.Range(-s.spread / 2, s.spread / 2)) * kDeg2Rad;
    float speed = random_.Range(s.startSpeed.x, s.startSpeed.y);
    p.position = origin + offset;
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    // The minimum keeps Render's age / life from dividing by zero.
    l.life = std::max(0.01f, random_.Range(s.startLifetime.x, s.startLifetime.y));
    p.size = random_.Range(s.startSize.x, s.startSize.y);
    p.rotation = random_.Range(s.startRotation.x, s.startRotation.y);
    p.spin = random_.Range(s.angularVelocity.x, s.angularVelocity.y);
    // Within Simulate the current step is queued after emission, so this number is that step's and
    // a new particle moves in the step that made it. Steps already queued are skipped.
    p.firstUnmoved = nextStep();
    particles_.push_back(p);
    lives_.push_back(l);
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    const ParticleSettings& s = settings;
    // Emission over the duration (again and again when looping).
    if (playing_) {
        float before = time_;
        time_ += dt;
        if (emissionEnabled) {
            while (nextBurst_ < s.bursts.size() && s.bursts[nextBurst_].time <= time_) {
                Emit(s.bursts[nextBurst_].count);
                ++nextBurst_;
            }
            // Only time inside the duration emits: with duration 1, a step from 0.9 to 1.2 counts
            // 0.1 seconds. The fraction of a particle left over is carried, so at rate 10 two
            // steps of 0.25 give 2, then 3.
            float emitTime = std::min(time_, s.duration) - std::min(before, s.duration);
            emitDebt_ += std::max(0.0f, emitTime) * s.rateOverTime;
            int n = static_cast<int>(emitDebt_);
            emitDebt_ -= n;
            Emit(n);
        }
        if (time_ >= s.duration) {
            if (s.looping && s.duration > 0) {
                time_ = std::fmod(time_, s.duration);
                nextBurst_ = 0;
            } else {
                playing_ = false;
            }
        }
    }
    // Drag 2 over 0.1 seconds keeps 0.8 of the speed. The floor at 0 stops a long step from
    // reversing it.
    float keep = s.drag > 0 ? std::max(0.0f, 1 - s.drag * dt) : 1;
    for (size_t i = 0; i < lives_.size();) {
        Life& l = lives_[i];
        l.age += dt;
        if (l.age >= l.life) {
            // The last particle fills the gap in both arrays, and i stays put because the one
            // moved in hasn't been aged yet.
            l = lives_.back();
            lives_.pop_back();
            particles_[i] = particles_.back();
            particles_.pop_back();
            continue;
        }
        ++i;
    }
    // With no particles left, no step number is in use, so numbering can restart at 0.
    if (particles_.empty()) {
        pending_.clear();
        pendingStart_ = 0;
        return;
    }
    pending_.push_back({dt, s.gravity * dt, keep});
    if (pending_.size() >= kMaxPendingSteps) TrimPending();
}

void ParticleSystem::CatchUp() const {
    if (pending_.empty()) return;
    const uint32_t next = nextStep();
    for (Particle& p : particles_) {
        // With pendingStart_ 40 and three steps queued, a particle whose firstUnmoved is 42 starts
        // at k = 2 and takes just the last one. This needs firstUnmoved never to be below
        // pendingStart_.
        for (size_t k = p.firstUnmoved - pendingStart_; k < pending_.size(); ++k) {
            const PendingStep& step = pending_[k];
            p.velocity = (p.velocity + step.pull) * step.keep;
            p.position += p.velocity * step.dt;
            p.rotation += p.spin * step.dt;
        }
        p.firstUnmoved = next;
    }
    pending_.clear();
    pendingStart_ = next;
}

// Keeps the queue short when nobody looks at the particles. Of 128 steps from 0, an oldest need of
// 100 leaves 28 queued; an oldest need of 20 leaves 108, which is enough to catch up at once.
void ParticleSystem::TrimPending() {
    uint32_t oldest = nextStep();
    for (const Particle& p : particles_) oldest = std::min(oldest, p.firstUnmoved);
    pending_.erase(pending_.begin(), pending_.begin() + (oldest - pendingStart_));
    pendingStart_ = oldest;
    // Long-lived particles: moving them now costs what moving them at each step would have.
    if (pending_.size() >= kMaxPendingSteps / 2) CatchUp();
}

void ParticleSystem::Update() {
    if (!wasAlive_ && !IsAlive()) {
        // Stopped and empty (a weather that isn't on): nothing to step until it is played or
        // given particles, so it leaves the walk until then.
        SleepUpdate();
        return;
    }
    float dt = settings.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    Simulate(dt * simulationSpeed);
    bool ended = wasAlive_ && !IsAlive();
    // Updated before the stop action runs, so one ending triggers it once.
    wasAlive_ = IsAlive();
    if (ended) {
        switch (settings.stopAction) {
            case ParticleSettings::StopAction::None: break;
            case ParticleSettings::StopAction::Disable: gameObject().SetActive(false); break;
            case ParticleSettings::StopAction::Destroy: world().Destroy(&gameObject()); break;
        }
    }
}

Rect ParticleSystem::bounds() const {
    Vec2 o = transform().position().xy();
    if (particles_.empty()) return {o.x, o.y, 0, 0};
    CatchUp();
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    // Size runs from 1 to endSize times the start size, so the larger of the two covers a whole
    // life. A square's half diagonal is about 0.707 of its side, which 0.75 covers at every angle.
    float grow = std::max(1.0f, settings.endSize);
    for (const Particle& p : particles_) {
        float h = p.size * grow * 0.75f;  // half a turned square's reach
        minX = std::min(minX, p.position.x - h);
        maxX = std::max(maxX, p.position.x + h);
        minY = std::min(minY, p.position.y - h);
        maxY = std::max(maxY, p.position.y + h);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void ParticleSystem::Render(RenderContext& ctx) {
    if (particles_.empty()) return;
    CatchUp();
    if (spriteName_ != settings.sprite) {
        spriteName_ = settings.sprite;
        sprite_ = spriteName_.empty() ? nullptr : &SpriteLibrary::Get(spriteName_);
    }
    const ParticleSettings& s = settings;
    for (size_t i = 0; i < particles_.size(); ++i) {
        const Particle& p = particles_[i];
        // Stays below 1, since Simulate removes a particle once its age reaches its life.
        float f = lives_[i].age / lives_[i].life;
        Color c = Color::Lerp(s.startColor, s.endColor, f);
        if (c.a <= 0.004f) continue;
        float size = p.size * math::Lerp(1, s.endSize, f) * ctx.pixelsPerUnit;
        Vec2 sp = ctx.ToScreen(p.position);
        Rect dst{sp.x - size / 2, sp.y - size / 2, size, size};
        if (sprite_)
            ctx.backend.DrawSprite(*sprite_, dst, c, false, false, p.rotation, sp);
        else
            ctx.backend.DrawTexture(0, {}, dst, c, p.rotation, sp);
    }
}

}  // namespace engine
