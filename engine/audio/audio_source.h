#pragma once
#include <string>

#include "engine/object/component.h"

namespace engine {

struct AudioClip;
class AudioSystem;

// Which group of sounds a source belongs to: each channel has its own volume and pause.
enum class AudioChannel { Effects, Music };

// Plays one clip at a time. Time runs on real (unscaled) frame time, so sounds go on while game
// time is stopped; a source that is not looping stops by itself at the end of its clip. A paused
// source keeps its position (time() > 0) until it is resumed or stopped.
class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    const AudioClip* clip() const { return clip_; }
    // A clip change stops what was playing.
    void SetClip(const AudioClip* clip);
    // By name; a missing clip logs once and leaves no clip.
    void SetClip(const std::string& name);
    const std::string& clipName() const;

    float volume = 1;  // 0..1
    bool loop = false;
    bool mute = false;
    AudioChannel channel = AudioChannel::Effects;

    // From the start; a paused source continues where it was.
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    double time() const { return time_; }
    void SetTime(double seconds);

    void OnDisable() override { Stop(); }

private:
    friend class AudioSystem;
    enum class Voice { None, Playing, Paused };
    AudioSystem* System();
    void Advance(double seconds);
    void Sync();
    void Finish();  // played to its end
    void Detach();  // the system goes away first

    const AudioClip* clip_ = nullptr;
    AudioSystem* system_ = nullptr;
    bool playing_ = false;
    bool paused_ = false;
    bool registered_ = false;
    double time_ = 0;
    Voice voiceState_ = Voice::None;
    int voice_ = 0;
    float sentVolume_ = -1;
};

}  // namespace engine
