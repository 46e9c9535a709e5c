#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

// Makes no sound. It remembers its voices (clip, volume, loop, paused) so tests can look.
class NullAudioBackend : public AudioBackend {
public:
    struct Voice {
        std::string clip;
        float volume = 1;
        bool loop = false;
        bool paused = false;
    };

    bool IsNull() const override { return true; }
    int Start(const AudioClip& clip, float volume, bool loop) override;
    void Preload(const AudioClip& clip) override;
    void Stop(int voice) override { voices_.erase(voice); }
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;

    const std::map<int, Voice>& voices() const { return voices_; }
    int startCount() const { return started_; }
    const std::vector<std::string>& preloaded() const { return preloaded_; }  // in order asked

private:
    std::map<int, Voice> voices_;
    std::vector<std::string> preloaded_;
    int next_ = 1;
    int started_ = 0;
};

}  // namespace engine
