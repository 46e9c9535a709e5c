#pragma once
// One playable cue: its clips and how they are played (one after another, all at once, or one
// at random), and the sources it started.
#include <memory>
#include <string>
#include <vector>

#include "core/audio/sound_source.h"
#include "engine/core/handle.h"
#include "engine/time/routine.h"

struct AudioActionClip {
    std::string clip;  // clip name
    bool loop = false;
    float volume = 1;
};

class AudioManager;

class AudioAction : public engine::Tracked {
public:
    enum class PlayType { InTurn = 0, AllInOnce = 1, Random = 2 };

    bool isBackground = false;
    PlayType playType = PlayType::InTurn;
    std::vector<AudioActionClip> clips;

    // Starts the cue; returns itself.
    AudioAction* InvokeAction();
    // Ends the in-turn sequence and every sound this cue started (and only those).
    void Stop();
    AudioAction* StopAndPlay();
    std::unique_ptr<AudioAction> Clone() const;

    const std::vector<SoundSource>& sources() const { return sources_; }
    bool IsSequenceRunning() const;
    // Nothing of it plays any more.
    bool Finished() const;
    // The same, judged by this manager (the World's AudioManager, or null when there is none):
    // spares the lookup when the manager goes through its own actions.
    bool Finished(const AudioManager* manager) const;

private:
    friend class AudioManager;
    static engine::Routine InTurn(engine::Handle<AudioAction> self, std::vector<AudioActionClip> list);
    std::vector<SoundSource> sources_;
    engine::RoutineHandle routine_;
};
