#pragma once
// The static face of the sound player: cues by name, plain clips, music, pause and the switches.
// Every call goes to the persistent player (AudioManager) and does nothing once it is gone.
#include <memory>
#include <string>
#include <vector>

#include "core/audio/audio_cue.h"
#include "engine/core/handle.h"

class AudioAction;
struct SoundSource;

class Audio {
public:
    using Action = AudioCue;

    // Starts a cue; the started copy, or an empty handle when the cue has no entry (or is None).
    // Keep the handle only to stop the sound later; it goes dead when the cue has ended.
    static engine::Handle<AudioAction> PlayAction(Action action);
    // A fresh copy of the cue's entry, not started (nullptr when there is none).
    static std::unique_ptr<AudioAction> GetAction(Action action);

    // Plain clips by name. Each returns the source it used, or an empty ticket while sound is off.
    static SoundSource PlayClip(const std::string& clip);
    static SoundSource PlayClip(const std::string& clip, float volume);
    static SoundSource PlayClip(const std::string& clip, float volume, bool loop, bool async);
    static SoundSource PlayRandom(const std::vector<std::string>& clips);
    static SoundSource PlayBackgroundMusic(const std::string& clip);
    static SoundSource PlayBackgroundMusic(const std::string& clip, float volume, bool loop);
    static SoundSource PlayBackgroundMusicRandom(const std::vector<std::string>& clips);

    static void Pause();
    static void Resume();
    static void Stop();
    static void PauseBackgroundMusic();
    static void ResumeBackgroundMusic();
    static void StopBackgroundMusic();

    static bool soundEnabled();
    static void soundEnabled(bool on);
    static bool musicEnabled();
    static void musicEnabled(bool on);
    static bool paused();
    static bool pausedBackground();
    static float soundVolume();
    static bool isBackgroundMusicPlaying();
};
