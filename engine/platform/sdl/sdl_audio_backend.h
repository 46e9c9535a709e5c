#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL2_mixer: every voice is a mixer channel of its own (more are allocated when
// all are taken), clips are loaded once per file. SDL_AUDIODRIVER=dummy is honoured by SDL.
class SdlAudioBackend : public AudioBackend {
public:
    // Nullptr, with the reason in error, when no audio device opens.
    static std::unique_ptr<SdlAudioBackend> Create(std::string& error);
    ~SdlAudioBackend() override;

    bool IsNull() const override { return false; }
    int Start(const AudioClip& clip, float volume, bool loop) override;
    void Preload(const AudioClip& clip) override { Chunk(clip); }
    void Stop(int voice) override;
    void Finished(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;

private:
    SdlAudioBackend() = default;
    int Channel(int voice) const;
    // The clip's samples, loaded on first use; nullptr (one log line) when the file can't be read.
    Mix_Chunk* Chunk(const AudioClip& clip);
    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<int> owner_;  // voice playing on each channel, 0 when free
    int nextVoice_ = 1;
};

}  // namespace engine
