#pragma once

namespace engine {

struct AudioClip;

// What actually makes the sound: the SDL2_mixer backend in a window, or the null backend
// (headless runs, tests, a machine without an audio device). Playback time is kept by the
// AudioSystem from the frame clock, the same with either, so a backend only starts, pauses,
// resumes and stops voices.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual bool IsNull() const = 0;
    // A voice id above 0, or 0 when the sound can't be started (the clip still "plays" silently).
    virtual int Start(const AudioClip& clip, float volume, bool loop) = 0;
    // Reads the clip's samples now, so its first Start doesn't (a backend may read them then).
    virtual void Preload(const AudioClip& /*clip*/) {}
    virtual void Stop(int voice) = 0;
    // The clip played to its end by the frame clock: the voice is given up without cutting
    // what the device still has buffered.
    virtual void Finished(int voice) { Stop(voice); }
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
};

}  // namespace engine
