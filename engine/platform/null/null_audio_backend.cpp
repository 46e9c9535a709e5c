/*
 * Keeps a book of voices instead of playing them: Start stores one under a new id, and the other
 * voice calls change that entry, doing nothing when the id is unknown.
 */
#include "engine/platform/null/null_audio_backend.h"

#include "engine/audio/audio_clip.h"

namespace engine {

int NullAudioBackend::Start(const AudioClip& clip, float volume, bool loop) {
    // Ids count up and aren't reused, so an id kept after Stop finds no voice.
    int id = next_++;
    voices_[id] = Voice{clip.name, volume, loop, false};
    ++started_;
    return id;
}

void NullAudioBackend::Preload(const AudioClip& clip) { preloaded_.push_back(clip.name); }

void NullAudioBackend::Pause(int voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}

void NullAudioBackend::Resume(int voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
}

void NullAudioBackend::SetVolume(int voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

}  // namespace engine
