#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/particles/particle_settings.h"
#include "engine/render/renderer.h"

namespace engine {

struct Sprite;

// Emits particles by rate and in bursts over its duration, simulates them in world space and draws
// them as sprites. When it has stopped and its last particle is gone it runs its stop action
// (by default it deactivates its object, which is how pooled one-shot effects come back).
class ParticleSystem : public Renderer {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings s) : settings(std::move(s)) {}

    ParticleSettings settings;
    bool emissionEnabled = true;
    float simulationSpeed = 1;

    void Play();
    // Stops emitting; live particles finish their lives (clear: they go at once).
    void Stop(bool clear = false);
    void Clear() {
        particles_.clear();
        lives_.clear();
    }
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emissionEnabled; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }

    // Steps the simulation (Update does this each frame with the right clock).
    void Simulate(float delta);

    void OnEnable() override;
    void Update() override;
    Rect bounds() const override;
    void Render(RenderContext& context) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float size = 0.1f, rotation = 0, spin = 0;
        uint32_t firstUnmoved = 0;  // the first of the simulated steps not yet in its motion
    };
    // A particle's age and life sit apart from the rest, at the same index: each step ages every
    // particle and reads nothing else of it, so it walks a short packed array.
    struct Life {
        float age = 0, life = 1;
    };
    // A simulated step's motion, kept until someone looks at where the particles are: only the
    // drawing and the bounds do, so particles that die unseen are never moved.
    struct PendingStep {
        float dt;
        Vec2 pull;  // gravity times dt
        float keep;
    };
    static constexpr size_t kMaxPendingSteps = 128;
    // One particle from this world position and rotation (an emission's are looked up once).
    void Spawn(Vec2 origin, float rotation);
    // Moves every particle through the steps it hasn't taken yet (the same sums, in the same order,
    // as moving it at each step).
    void CatchUp() const;
    // Drops the steps every live particle has taken; catches up if that leaves many.
    void TrimPending();
    uint32_t nextStep() const { return pendingStart_ + static_cast<uint32_t>(pending_.size()); }
    mutable std::vector<Particle> particles_;
    std::vector<Life> lives_;  // particles_[i]'s age and life
    mutable std::vector<PendingStep> pending_;
    mutable uint32_t pendingStart_ = 0;  // the index of pending_'s first step
    bool playing_ = false;
    bool wasAlive_ = false;  // at the end of the last update: ending runs the stop action once
    float time_ = 0;
    float emitDebt_ = 0;
    size_t nextBurst_ = 0;
    Random random_{0x5eed};
    const Sprite* sprite_ = nullptr;
    std::string spriteName_;
};

}  // namespace engine
