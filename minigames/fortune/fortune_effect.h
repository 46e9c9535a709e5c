#pragma once
// The wheel screen's small animations, made in code: named clips of a few kinds that pulse, blink,
// wobble or move their object (and its children), once or looping, in real time (the wheel runs
// while the game is stopped). Stopping rewinds the object to its rest pose.
#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/object/component.h"

class FortuneEffect : public engine::Component {
public:
    enum class Kind {
        Pulse,     // scale 1 → 1 + amount → 1
        Wobble,    // rotation ± amount degrees
        Blink,     // children take turns to light (alpha), amount = steps per second
        BlinkAll,  // every child flashes together, amount = flashes per second
        MoveTo,    // moves by `offset` and shrinks to nothing (eaten)
        Spin,      // turns amount degrees per second
        Orbit,     // circles its rest point at radius offset.x, amount degrees per second
    };
    struct ClipDef {
        Kind kind = Kind::Pulse;
        float length = 1;
        bool loop = false;
        float amount = 0.1f;
        engine::Vec2 offset{};
    };

    // Its own picture shows only while a clip plays (a highlight, a spark).
    bool hiddenAtRest = false;
    // Plays the first clip whenever the object is switched on.
    bool playAutomatically = false;

    void AddClip(const std::string& name, ClipDef def);
    // Plays a clip (the first one added when the name is empty) from its start.
    void Play(const std::string& name = "");
    void Stop();
    void Rewind();
    bool IsPlaying() const { return playing_; }
    bool HasClip(const std::string& name) const { return clips_.count(name) > 0; }
    float Length(const std::string& name = "") const;
    float time() const { return time_; }
    const std::string& currentClip() const { return current_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { Stop(); }
    void Advance(float dt);

private:
    void Apply();
    void RememberRest();

    std::map<std::string, ClipDef> clips_;
    std::string first_;
    std::string current_;
    float time_ = 0;
    bool playing_ = false;
    bool restKnown_ = false;
    engine::Vec3 restPosition_{};
    engine::Vec3 restScale_{1, 1, 1};
    float restRotation_ = 0;
};
