/*
 * Turns elapsed time into a frame number of a named clip and hands that frame's sprite to the
 * SpriteTargets on the same object. Play finds the clip, resets the time and shows frame 0; Update
 * then feeds game or real time to Advance, which picks a frame by the clip's wrap mode and passes
 * it to Show. Targets caches the components to write to until the object's component version
 * changes.
 */
#include "engine/anim/sprite_animation.h"

#include <cmath>
#include <set>

#include "engine/anim/animatable.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/time/frame_clock.h"

namespace engine {

void SpriteAnimation::Play(const std::string& clip) {
    clipName_ = clip;
    clip_ = SpriteLibrary::FindFrameClip(collection, clip);
    time_ = 0;
    // No frame has this index, so Show(0) below isn't skipped as unchanged when a clip is
    // replayed.
    frame_ = -1;
    if (!clip_ || clip_->frames.empty()) {
        static std::set<std::string> reported;
        if (reported.insert(collection + "/" + clip).second)
            Log::Warning("Sprite animation not found: " + collection + "/" + clip +
                         " (a placeholder is shown)");
        clip_ = nullptr;
        playing_ = false;
        for (const auto& c : gameObject().components())
            if (auto* st = dynamic_cast<SpriteTarget*>(c.get())) st->SetSprite(&SpriteLibrary::Placeholder());
        return;
    }
    playing_ = true;
    Show(0);
}

void SpriteAnimation::Stop() { playing_ = false; }

bool SpriteAnimation::IsPlaying(const std::string& clip) const {
    return playing_ && (clip.empty() || clip == clipName_);
}

float SpriteAnimation::Length(const std::string& clip) const {
    const SpriteFrameClip* c = SpriteLibrary::FindFrameClip(collection, clip);
    return c ? c->Length() : 0;
}

void SpriteAnimation::Start() {
    if (!defaultClip.empty() && !playing_) Play(defaultClip);
}

void SpriteAnimation::Update() { Advance(useRealTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void SpriteAnimation::Advance(float delta) {
    if (!playing_ || !clip_) return;
    time_ += delta * speed;
    int n = static_cast<int>(clip_->frames.size());
    // The small addition absorbs rounding: at 10 fps a time of 0.2999999 gives step 3, not 2.
    int step = static_cast<int>(std::floor(time_ * clip_->fps + 1e-4f));
    int frame = 0;
    switch (clip_->wrap) {
        // The second modulo keeps the index in range when a negative speed runs time below 0: with
        // 4 frames, step -1 gives frame 3.
        case SpriteFrameClip::Wrap::Loop: frame = ((step % n) + n) % n; break;
        case SpriteFrameClip::Wrap::PingPong: {
            // The end frames aren't doubled: 4 frames have a period of 6 and show 0 1 2 3 2 1. A
            // single frame gets period 1, as 0 would divide by zero.
            int period = n > 1 ? 2 * (n - 1) : 1;
            int k = ((step % period) + period) % period;
            frame = k < n ? k : period - k;
            break;
        }
        case SpriteFrameClip::Wrap::Once:
            if (step >= n) {
                Show(n - 1);
                // Cleared before the callback, so that onComplete can Play another clip without it
                // being stopped here.
                playing_ = false;
                if (onComplete) onComplete(clipName_);
                return;
            }
            frame = std::max(step, 0);
            break;
    }
    Show(frame);
}

void SpriteAnimation::Show(int frame) {
    if (frame == frame_ || !clip_) return;
    frame_ = frame;
    const Sprite* s = clip_->frames[frame];
    for (SpriteTarget* st : Targets()) st->SetSprite(s);
}

const std::vector<SpriteTarget*>& SpriteAnimation::Targets() {
    const GameObject& o = gameObject();
    // The flag is needed because a version still at 0 would match the initial targetsVersion_
    // before any search.
    if (targetsFound_ && targetsVersion_ == o.componentsVersion()) return targets_;
    targets_.clear();
    for (const auto& c : o.components())
        if (auto* st = dynamic_cast<SpriteTarget*>(c.get())) targets_.push_back(st);
    targetsVersion_ = o.componentsVersion();
    targetsFound_ = true;
    return targets_;
}

}  // namespace engine
