#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/scene/world_system.h"

namespace engine {

class AudioBackend;
class GameObject;

// The sound of the world: every playing source, a music channel, a pool of one-shot sources,
// channel volumes and pause of everything. It follows the app: everything pauses while the app
// is paused (focus lost, minimised) and continues after. Time is counted from the frame clock's
// real time, identically with the SDL2_mixer backend and the null one.
class AudioSystem : public WorldSystem {
public:
    // A null backend is used when none is given.
    explicit AudioSystem(AudioBackend* backend = nullptr);
    ~AudioSystem() override;

    static AudioSystem* Current();  // of the current world, or nullptr
    AudioBackend& backend() { return *backend_; }

    void BeginFrame(World& world) override;
    void EndFrame(World& world) override;
    // Moves every playing source on by this many seconds (EndFrame does, with the frame's real time).
    void Advance(double seconds);

    // ---- everything ----
    void PauseAll();
    void ResumeAll();
    bool allPaused() const { return pausedAll_; }
    bool appPaused() const { return appPaused_; }
    void SetAppPaused(bool paused);
    float masterVolume() const { return master_; }
    void SetMasterVolume(float v);

    // ---- channels ----
    float channelVolume(AudioChannel c) const { return volume_[Index(c)]; }
    void SetChannelVolume(AudioChannel c, float v);
    bool channelPaused(AudioChannel c) const { return paused_[Index(c)]; }
    void SetChannelPaused(AudioChannel c, bool paused);
    // Stops every source of a channel.
    void StopChannel(AudioChannel c);

    // ---- music: one source on the music channel ----
    // The same clip already playing (or paused) as music is left as it is; another one replaces it.
    AudioSource* PlayMusic(const std::string& clip, float volume = 1, bool loop = true);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    bool isMusicPlaying() const;
    AudioSource& music() { return *music_; }

    // ---- one-shot effects from a pool that grows on demand ----
    // Nullptr (nothing plays) when the clip is missing.
    AudioSource* PlayClip(const std::string& clip, float volume = 1, bool loop = false);
    size_t poolSize() const { return pool_.size(); }
    // Has the backend read the clip now, so its first play costs no file read. False (one log
    // line per name) when the clip is missing.
    bool Preload(const std::string& clip);

    // Sources playing or paused now.
    const std::vector<AudioSource*>& activeSources() const { return active_; }
    float EffectiveVolume(const AudioSource& s) const;
    bool Audible(const AudioSource& s) const;

private:
    friend class AudioSource;
    static int Index(AudioChannel c) { return c == AudioChannel::Music ? 1 : 0; }
    void Register(AudioSource* s);
    void Unregister(AudioSource* s);
    void SyncAll();

    std::unique_ptr<AudioBackend> ownBackend_;
    AudioBackend* backend_ = nullptr;
    std::vector<AudioSource*> active_;
    // The sources an Advance goes through (as they were when it began), kept from frame to frame.
    std::vector<AudioSource*> advancing_;
    bool advancingInUse_ = false;
    float volume_[2] = {1, 1};
    bool paused_[2] = {false, false};
    float master_ = 1;
    bool pausedAll_ = false;
    bool appPaused_ = false;
    std::unique_ptr<GameObject> holder_;  // detached: owns the music source and the pool
    AudioSource* music_ = nullptr;
    std::vector<AudioSource*> pool_;
    Subscription appPauseSubscription_;
    bool subscribed_ = false;
};

}  // namespace engine
