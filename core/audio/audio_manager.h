#pragma once
// The one sound player ("_audio controller", persistent): a pool of sources on its child
// "_sounds" (50 made up front, more on demand), one of which plays the music; the sound and music
// switches, the pause flags and the volumes. The cues it starts live here until they end.
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/audio/audio_action.h"
#include "core/audio/sound_source.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class AudioSource;
}

class AudioManager : public engine::Component {
public:
    static constexpr const char* kObjectName = "_audio controller";
    static constexpr const char* kSourcesName = "_sounds";
    static constexpr int kInitialSources = 50;

    // The player, made on first use; nullptr once it was destroyed (shutdown) or with no world.
    static AudioManager* instance();

    SoundSource Play(const std::string& clip, float volume, bool loop);
    SoundSource PlayBackgroundMusic(const std::string& clip, float volume, bool loop);
    void Pause();
    void Resume();
    void Stop();
    void PauseBackgroundMusic();
    void ResumeBackgroundMusic();
    void StopBackgroundMusic();

    bool soundEnabled() const { return _enabledSound; }
    void soundEnabled(bool on);
    bool musicEnabled() const { return _enabledMusic; }
    void musicEnabled(bool on);
    bool paused() const { return p_paused; }
    void paused(bool on) { on ? Pause() : Resume(); }
    bool pausedBackground() const { return p_pausedBackground; }
    void pausedBackground(bool on) { on ? PauseBackgroundMusic() : ResumeBackgroundMusic(); }
    float soundVolume() const { return p_soundVolume; }
    void soundVolume(float v);
    float musicVolume() const { return p_musicVolume; }
    void musicVolume(float v);
    bool isBackgroundMusicPlaying() const;

    // ---- tickets ----
    // The source behind a ticket while the ticket's play is its current one, else nullptr.
    engine::AudioSource* Resolve(const SoundSource& ticket) const;
    bool IsPlayingOrPaused(const SoundSource& ticket) const;
    void StopTicket(const SoundSource& ticket);
    SoundSource musicTicket() const;

    // ---- cues ----
    // Keeps a started copy of a cue until nothing of it plays any more.
    AudioAction* Adopt(std::unique_ptr<AudioAction> action);

    // ---- state, for tests and the debug panel ----
    size_t sourceCount() const { return sources_.size(); }
    size_t freeCount() const { return free_.size(); }
    const std::vector<int>& allClips() const { return allClips_; }
    int backgroundMusic() const { return music_; }
    size_t liveActions() const { return actions_.size(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Returns every effect source that has ended to the free stack (Update does, every frame).
    void Reclaim();

private:
    int TakeFree();
    void Release(int index);

    std::vector<engine::AudioSource*> sources_;  // owned by the child "_sounds"
    std::vector<uint64_t> serials_;
    std::vector<int> free_;
    std::vector<int> allClips_;
    int music_ = -1;
    uint64_t nextSerial_ = 0;
    engine::GameObject* stackObj_ = nullptr;
    std::list<std::unique_ptr<AudioAction>> actions_;

    bool p_paused = false;
    bool p_pausedBackground = false;
    float p_soundVolume = 1;
    float p_musicVolume = 1;
    bool _enabledSound = true;
    bool _enabledMusic = true;

    // Put in its World when the player went at shutdown: no new one is made after that.
    struct ShutDown {};
};
