/*
 * Plays small named clips by changing the object's transform and the alpha of it or its children.
 * The rest pose is remembered once, and Apply computes each frame from that pose and the clip
 * time, so errors don't build up. Play and Stop go through Rewind, as does the end of a clip that
 * doesn't loop. Clips must be added before Play can find them.
 */
#include "minigames/fortune/fortune_effect.h"

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"

namespace {
constexpr float kPi = 3.14159265358979f;

void SetAlpha(engine::GameObject& object, float a) {
    if (auto* g = object.GetComponent<engine::Graphic>()) g->SetAlpha(a);
}
}  // namespace

void FortuneEffect::AddClip(const std::string& name, ClipDef def) {
    // The first clip added is the default, used when Play or Length gets an empty name.
    if (clips_.empty()) first_ = name;
    clips_[name] = def;
}

float FortuneEffect::Length(const std::string& name) const {
    auto it = clips_.find(name.empty() ? first_ : name);
    return it == clips_.end() ? 0 : it->second.length;
}

void FortuneEffect::Awake() {
    RememberRest();
    // If Play came first, the object must stay visible.
    if (hiddenAtRest && !playing_) SetAlpha(gameObject(), 0);
}

void FortuneEffect::OnEnable() {
    if (playAutomatically) Play();
}

void FortuneEffect::RememberRest() {
    // Capturing again during a clip would take a moved or scaled pose for the rest pose.
    if (restKnown_) return;
    restKnown_ = true;
    restPosition_ = transform().localPosition();
    restScale_ = transform().localScale();
    restRotation_ = transform().localRotation();
}

void FortuneEffect::Play(const std::string& name) {
    std::string clip = name.empty() ? first_ : name;
    if (!clips_.count(clip)) return;
    RememberRest();
    // An interrupted clip may have left its own changes behind, such as a scale that the next clip
    // never touches.
    Rewind();
    current_ = clip;
    time_ = 0;
    playing_ = true;
    // This has to follow Rewind, which makes an object with hiddenAtRest transparent.
    SetAlpha(gameObject(), 1);
    Apply();
}

void FortuneEffect::Stop() {
    playing_ = false;
    Rewind();
}

void FortuneEffect::Rewind() {
    if (!restKnown_) return;
    transform().SetLocalPosition(restPosition_);
    transform().SetLocalScale(restScale_);
    transform().SetLocalRotation(restRotation_);
    for (const auto& child : gameObject().children()) SetAlpha(*child, 1);
    SetAlpha(gameObject(), hiddenAtRest ? 0.0f : 1.0f);
    time_ = 0;
}

void FortuneEffect::Update() {
    if (playing_) Advance(world().clock().unscaledDeltaTime);
}

void FortuneEffect::Advance(float dt) {
    if (!playing_) return;
    const ClipDef& c = clips_[current_];
    time_ += dt;
    if (time_ >= c.length) {
        if (c.loop && c.length > 0) {
            // The excess time carries over, so a loop keeps its rhythm: at length 0.5, a time of
            // 0.6 becomes 0.1. A clip of length zero can't loop and ends on its first advance.
            time_ = std::fmod(time_, c.length);
        } else {
            playing_ = false;
            Rewind();
            return;
        }
    }
    Apply();
}

void FortuneEffect::Apply() {
    const ClipDef& c = clips_[current_];
    float f = c.length > 0 ? time_ / c.length : 1;  // 0..1 through the clip
    switch (c.kind) {
        case Kind::Pulse: {
            // Half a sine wave, so the scale starts and ends at rest; an amount of 0.2 peaks at
            // 1.2 halfway.
            float s = 1 + c.amount * std::sin(f * kPi);
            transform().SetLocalScale(engine::Vec3(restScale_.x * s, restScale_.y * s, restScale_.z));
            break;
        }
        case Kind::Wobble:
            // Two full swings that fade out. With amount 10 the first peak, an eighth of the way
            // in, is 10 × 0.875 = 8.75 degrees.
            transform().SetLocalRotation(restRotation_ + c.amount * std::sin(f * 2 * kPi * 2) * (1 - f));
            break;
        // The amount is degrees per second. A looping clip joins without a jump when amount times
        // length is a multiple of 360.
        case Kind::Spin: transform().SetLocalRotation(restRotation_ - c.amount * time_); break;
        case Kind::Orbit: {
            // The amount is degrees per second and offset.x the radius, so the object jumps from
            // its rest position to the circle when the clip starts.
            float a = time_ * c.amount * kPi / 180;
            transform().SetLocalPosition(restPosition_ +
                                         engine::Vec3(c.offset.x * std::cos(a), c.offset.x * std::sin(a), 0));
            break;
        }
        case Kind::MoveTo: {
            // Eases in and out: a quarter of the way through the clip, the object has covered
            // about 0.16 of the distance.
            float e = f * f * (3 - 2 * f);
            transform().SetLocalPosition(restPosition_ + engine::Vec3(c.offset.x * e, c.offset.y * e, 0));
            float s = 1 - 0.75f * e;  // small, not gone, as it reaches the mouth
            transform().SetLocalScale(engine::Vec3(restScale_.x * s, restScale_.y * s, restScale_.z));
            break;
        }
        case Kind::Blink: {
            const auto& kids = gameObject().children();
            if (kids.empty()) break;
            // Even and odd children take turns, swapping amount times per second. With amount 4 at
            // 0.3 seconds, 1.2 truncates to 1 and the odd ones are lit.
            int lit = static_cast<int>(time_ * c.amount) % 2;
            for (size_t i = 0; i < kids.size(); ++i)
                SetAlpha(*kids[i], static_cast<int>(i % 2) == lit ? 1.0f : 0.25f);
            break;
        }
        case Kind::BlinkAll: {
            // The factor 2 makes amount count full on-and-off cycles per second.
            bool on = static_cast<int>(time_ * c.amount * 2) % 2 == 0;
            for (const auto& child : gameObject().children()) SetAlpha(*child, on ? 1.0f : 0.25f);
            break;
        }
    }
}
