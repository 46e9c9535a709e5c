/*
 * Keeps a source's play state and position, and mirrors them to a backend voice. Play, Pause,
 * UnPause and Stop change the flags and then call Sync, which compares what is wanted with what
 * the voice was last told and sends the difference. Advance, called by the system, moves the
 * position and either wraps it or finishes the clip.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"

namespace engine {

// Gives up the voice and leaves the system's list, which would otherwise keep a dangling pointer.
// After Detach there is no system and nothing to do.
AudioSource::~AudioSource() {
    if (system_ && registered_) {
        playing_ = false;
        Sync();
        system_->Unregister(this);
    }
}

AudioSystem* AudioSource::System() {
    if (!system_) system_ = AudioSystem::Current();
    return system_;
}

void AudioSource::SetClip(const AudioClip* clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = clip;
}

void AudioSource::SetClip(const std::string& name) {
    SetClip(name.empty() ? nullptr : AudioClips::Get(name));
}

const std::string& AudioSource::clipName() const {
    static const std::string none;
    return clip_ ? clip_->name : none;
}

void AudioSource::Play() {
    if (!clip_) return;  // a missing clip plays nothing
    AudioSystem* sys = System();
    if (!sys) return;
    if (playing_ && paused_) {
        UnPause();
        return;
    }
    if (playing_) {  // restart from the top
        playing_ = false;
        // Syncing while not playing drops the old voice, so the Sync below finds none and starts
        // afresh.
        Sync();
    }
    playing_ = true;
    paused_ = false;
    time_ = 0;
    sys->Register(this);
    Sync();
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    Sync();
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    Sync();
}

void AudioSource::Stop() {
    if (!playing_ && voiceState_ == Voice::None) {
        time_ = 0;
        return;
    }
    playing_ = false;
    paused_ = false;
    time_ = 0;
    Sync();
    if (system_) system_->Unregister(this);
}

// Hands the voice back and forgets it before calling Stop; otherwise Stop's Sync would cut the
// sound still buffered.
void AudioSource::Finish() {
    if (system_ && voiceState_ != Voice::None && voice_ > 0) system_->backend().Finished(voice_);
    voiceState_ = Voice::None;
    voice_ = 0;
    sentVolume_ = -1;
    Stop();
}

void AudioSource::SetTime(double seconds) {
    double length = clip_ ? clip_->length : 0;
    time_ = std::max(0.0, std::min(seconds, length));
}

void AudioSource::Advance(double seconds) {
    if (!playing_ || !system_ || !system_->Audible(*this)) return;
    time_ += seconds;
    double length = clip_ ? clip_->length : 0;
    // The small margin lets a sum of frame times that rounding left just short of the length count
    // as the end.
    if (time_ + 1e-9 >= length) {
        if (loop && length > 0) {
            // Keeps the overshoot, so loops don't drift: 2.25 s into a 2 s clip becomes 0.25.
            time_ = std::fmod(time_, length);
        } else {
            Finish();
            return;
        }
    }
    Sync();
}

void AudioSource::Sync() {
    if (!system_) return;
    AudioBackend& b = system_->backend();
    bool want = playing_ && clip_ && system_->Audible(*this);
    if (!playing_ || !clip_) {
        if (voiceState_ != Voice::None && voice_ > 0) b.Stop(voice_);
        voiceState_ = Voice::None;
        voice_ = 0;
        sentVolume_ = -1;
        return;
    }
    float vol = system_->EffectiveVolume(*this);
    if (want) {
        // A source that began while inaudible, say on a paused channel, gets its voice here once
        // it can be heard. The state becomes Playing even if Start returned 0, so a failed start
        // isn't retried each frame.
        if (voiceState_ == Voice::None) {
            voice_ = b.Start(*clip_, vol, loop);
            sentVolume_ = vol;
            voiceState_ = Voice::Playing;
        } else if (voiceState_ == Voice::Paused) {
            if (voice_ > 0) b.Resume(voice_);
            voiceState_ = Voice::Playing;
        }
    } else if (voiceState_ == Voice::Playing) {
        if (voice_ > 0) b.Pause(voice_);
        voiceState_ = Voice::Paused;
    }
    // Runs for paused voices too. As Advance ends in Sync, a direct write to volume or mute
    // reaches the backend on the next frame in which the source advances.
    if (voiceState_ != Voice::None && vol != sentVolume_) {
        if (voice_ > 0) b.SetVolume(voice_, vol);
        sentVolume_ = vol;
    }
}

// Tells the backend nothing: the system stops the voice before it calls this.
void AudioSource::Detach() {
    playing_ = false;
    paused_ = false;
    voiceState_ = Voice::None;
    voice_ = 0;
    registered_ = false;
    system_ = nullptr;
}

}  // namespace engine
