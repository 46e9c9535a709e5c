/*
 * Moves a playing time along the current clip and writes the clip's tracks onto the object and its
 * children. Play and PlayBackward set the clip, direction and starting time and pose the object at
 * once; Update then calls Advance, which fires the events it passes before it applies the new
 * pose. Event handlers may destroy the player or start another clip, so Advance checks for this
 * after firing events and before it touches its state. Clips come by name from ClipLibrary, which
 * owns them.
 */
#include "engine/anim/animation_player.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animatable.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/time/frame_clock.h"

namespace engine {

// The lookup is made for its effect: the library loads the clip now, so an unreadable file is
// logged here and not in the middle of play. Empty and repeated names are ignored.
void AnimationPlayer::AddClip(const std::string& name) {
    if (name.empty() || HasClip(name)) return;
    ClipLibrary::Get(name);
    names_.push_back(name);
}

bool AnimationPlayer::HasClip(const std::string& name) const {
    return std::find(names_.begin(), names_.end(), name) != names_.end();
}

const Clip& AnimationPlayer::ClipNamed(const std::string& name) const { return ClipLibrary::Get(name); }

// An empty name means the current clip, or the default one before anything has played; with
// neither the length is 0.
float AnimationPlayer::Length(const std::string& name) const {
    const std::string& n = name.empty() ? (current_.empty() ? defaultClip : current_) : name;
    if (n.empty()) return 0;
    return ClipNamed(n).length;
}

void AnimationPlayer::Play(const std::string& name) {
    std::string n = name.empty() ? defaultClip : name;
    if (n.empty()) return;
    AddClip(n);
    current_ = n;
    backward_ = false;
    time_ = 0;
    playing_ = true;
    // Makes the first Advance include events at the starting time, such as one at 0; later steps
    // leave their starting point out because the step before has fired it.
    firstStep_ = true;
    Apply(ClipNamed(n), time_);
}

void AnimationPlayer::PlayBackward(const std::string& name) {
    std::string n = name.empty() ? defaultClip : name;
    if (n.empty()) return;
    AddClip(n);
    current_ = n;
    backward_ = true;
    time_ = ClipNamed(n).length;
    playing_ = true;
    firstStep_ = true;
    Apply(ClipNamed(n), time_);
}

void AnimationPlayer::Stop() { playing_ = false; }

bool AnimationPlayer::IsPlaying(const std::string& name) const {
    return playing_ && (name.empty() || name == current_);
}

void AnimationPlayer::SetTime(float seconds) {
    time_ = std::max(0.0f, seconds);
    // An event exactly at the new time counts as passed, so the next step doesn't fire it.
    firstStep_ = false;
}

void AnimationPlayer::Sample() {
    if (!current_.empty()) Apply(ClipNamed(current_), time_);
}

void AnimationPlayer::SampleAt(const std::string& name, float seconds) { Apply(ClipNamed(name), seconds); }

void AnimationPlayer::Start() {
    if (!defaultClip.empty()) AddClip(defaultClip);
    // A clip started before Start ran isn't replaced by the default one.
    if (playAutomatically && !defaultClip.empty() && !playing_) Play(defaultClip);
}

void AnimationPlayer::Update() {
    if (!playing_) return;
    Advance(useRealTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void AnimationPlayer::FireEvents(const Clip& clip, float from, float to, bool includeFrom) {
    if (clip.events.empty()) return;
    // Events between from and to, in the direction of play; includeFrom counts the starting time too.
    std::vector<const ClipEvent*> due;
    float lo = std::min(from, to), hi = std::max(from, to);
    bool forward = to >= from;
    for (const ClipEvent& e : clip.events) {
        bool inside = e.time > lo && e.time < hi;
        // Needs real movement: a ClampForever clip resting at its end steps from len to len and
        // must not fire the event there every frame.
        bool atTo = e.time == to && to != from;
        bool atFrom = includeFrom && e.time == from;
        if (inside || atTo || atFrom) due.push_back(&e);
    }
    if (!forward) std::reverse(due.begin(), due.end());
    Handle<AnimationPlayer> self(this);
    for (const ClipEvent* e : due) {
        gameObject().SendMessage(e->function, e->argument);
        if (!self.Alive() || current_ != clip.name) return;  // a handler ended us or started another clip
    }
}

void AnimationPlayer::Advance(float delta) {
    if (!playing_ || current_.empty()) return;
    const Clip& clip = ClipNamed(current_);
    std::string name = current_;
    float step = delta * speed * (backward_ ? -1.0f : 1.0f);
    float len = clip.length;
    bool include = firstStep_;
    // Cleared before events fire, so that a handler calling Play can set it again for its own
    // first step.
    firstStep_ = false;
    float from = time_;
    float to = from + step;
    Handle<AnimationPlayer> self(this);

    bool loops = clip.wrap == ClipWrap::Loop || clip.wrap == ClipWrap::PingPong;
    // Without a length the wrap loops below would never use up their step. Such a clip fires
    // events at 0 on its first step and then either ends or, for the other wraps, keeps playing.
    if (len <= 0) {
        FireEvents(clip, 0, 0, include);
        if (!self.Alive() || current_ != name) return;
        Apply(clip, 0);
        if (!loops && clip.wrap != ClipWrap::ClampForever) {
            playing_ = false;
            finished.Raise(name);
        }
        return;
    }
    bool back = step < 0 || (step == 0 && backward_);  // backward play, or a negative speed
    if (!loops) {
        float end = back ? 0.0f : len;
        bool done = back ? to <= 0 : to >= len;
        if (done) to = end;
        FireEvents(clip, from, to, include);
        if (!self.Alive() || current_ != name || !playing_) return;
        time_ = to;
        Apply(clip, time_);
        if (done && clip.wrap != ClipWrap::ClampForever) {
            // Set before finished is raised, so that a handler that plays the next clip isn't
            // stopped again afterwards.
            playing_ = false;
            finished.Raise(name);
        }
        return;
    }
    if (clip.wrap == ClipWrap::Loop) {
        // Walk through every wrap this frame crosses, firing the events of each pass.
        int guard = 0;
        // With len 1, from 0.9 and a step of 0.3, to is 1.2: the first pass fires events after 0.9
        // up to 1, the second those from 0 up to 0.2, both ends included. The bound of 64 passes
        // keeps a very long frame on a very short clip from holding up the game.
        while (guard++ < 64) {
            if (!back && to >= len) {
                FireEvents(clip, from, len, include);
                include = true;
                from = 0;
                to -= len;
            } else if (back && to <= 0) {
                FireEvents(clip, from, 0, include);
                include = true;
                from = len;
                to += len;
            } else {
                FireEvents(clip, from, to, include);
                break;
            }
            if (!self.Alive() || current_ != name || !playing_) return;
        }
        // The break above skips the check inside the loop, so it is repeated here before the state
        // is written.
        if (!self.Alive() || current_ != name || !playing_) return;
        time_ = std::clamp(to, 0.0f, len);
        Apply(clip, time_);
        return;
    }
    // Ping-pong: bounce at the ends.
    int guard = 0;
    while (guard++ < 64) {
        if (to > len) {
            FireEvents(clip, from, len, include);
            // Reflects the overshoot: with len 1, a to of 1.2 becomes 0.8, played back from 1.
            // include turns off because the event at the turning point has just fired.
            to = 2 * len - to;
            from = len;
            backward_ = true;
            include = false;
        } else if (to < 0) {
            FireEvents(clip, from, 0, include);
            to = -to;
            from = 0;
            backward_ = false;
            include = false;
        } else {
            FireEvents(clip, from, to, include);
            break;
        }
        if (!self.Alive() || current_ != name || !playing_) return;
    }
    if (!self.Alive() || current_ != name || !playing_) return;
    time_ = std::clamp(to, 0.0f, len);
    Apply(clip, time_);
}

// A live cached object is used without a new search; once it has been destroyed, the path is
// looked up again and its old entry replaced. A path that finds nothing isn't cached, so an object
// added later is picked up.
GameObject* AnimationPlayer::Target(const std::string& path) {
    if (path.empty()) return &gameObject();
    for (auto& [p, h] : targets_)
        if (p == path) {
            if (GameObject* o = h.Get()) return o;
            break;
        }
    GameObject* o = gameObject().Find(path);
    targets_.erase(
        std::remove_if(targets_.begin(), targets_.end(), [&](const auto& t) { return t.first == path; }),
        targets_.end());
    if (o) targets_.emplace_back(path, Handle<GameObject>(o));
    return o;
}

void AnimationPlayer::Apply(const Clip& clip, float t) {
    for (const ClipTrack& track : clip.tracks) {
        GameObject* o = Target(track.path);
        if (!o) continue;  // a path that names nothing animates nothing
        float v[4];
        track.Evaluate(t, v);
        Transform& tr = o->transform();
        switch (track.property) {
            case ClipProperty::Active: o->SetActive(v[0] > 0.5f); break;
            case ClipProperty::Position: {
                Vec3 p = tr.localPosition();
                tr.SetLocalPosition({v[0], v[1], track.components >= 3 ? v[2] : p.z});
                break;
            }
            case ClipProperty::PositionX: {
                Vec3 p = tr.localPosition();
                tr.SetLocalPosition({v[0], p.y, p.z});
                break;
            }
            case ClipProperty::PositionY: {
                Vec3 p = tr.localPosition();
                tr.SetLocalPosition({p.x, v[0], p.z});
                break;
            }
            case ClipProperty::Rotation: tr.SetLocalRotation(v[0]); break;
            case ClipProperty::Scale: tr.SetLocalScale({v[0], v[1], tr.localScale().z}); break;
            case ClipProperty::AnchoredPosition:
                for (const auto& c : o->components())
                    if (auto* a = dynamic_cast<AnchoredPositionTarget*>(c.get()))
                        a->SetAnchoredPosition({v[0], v[1]});
                break;
            case ClipProperty::Color:
                for (const auto& c : o->components())
                    if (auto* ct = dynamic_cast<ColorTarget*>(c.get()))
                        ct->SetColor({v[0], v[1], v[2], v[3]});
                break;
            case ClipProperty::Alpha:
                // Reads the colour first so that the fade keeps red, green and blue.
                for (const auto& c : o->components())
                    if (auto* ct = dynamic_cast<ColorTarget*>(c.get())) {
                        Color col = ct->GetColor();
                        col.a = v[0];
                        ct->SetColor(col);
                    }
                break;
            case ClipProperty::Sprite: {
                const std::string& name = track.TextAt(t);
                if (name.empty()) break;
                const Sprite* s = &SpriteLibrary::Get(name);
                for (const auto& c : o->components())
                    if (auto* st = dynamic_cast<SpriteTarget*>(c.get())) st->SetSprite(s);
                break;
            }
        }
    }
}

}  // namespace engine
