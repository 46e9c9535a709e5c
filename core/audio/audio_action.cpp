/*
 * Plays the clips of one cue and remembers the sources it started, so that Stop and Finished
 * concern just this cue. Random and all-at-once cues start their sounds inside InvokeAction; an
 * in-turn cue leaves that to a routine run by the AudioManager, which polls every frame until the
 * current clip has ended. Stop ends the routine first and the sources after it.
 */
#include "core/audio/audio_action.h"

#include "core/audio/audio.h"
#include "core/audio/audio_manager.h"
#include "engine/core/random.h"

namespace {
int PickIndex(size_t count) { return engine::Random::Global().Range(0, static_cast<int>(count)); }
}  // namespace

AudioAction* AudioAction::InvokeAction() {
    AudioManager* manager = AudioManager::instance();
    if (!manager || clips.empty()) return this;
    if (isBackground) {
        // Music plays at the music volume and loops, whatever the entry says; it is not this
        // cue's to stop.
        const AudioActionClip& c = clips[PickIndex(clips.size())];
        // The returned source is not stored, so a background cue counts as finished at once while
        // the music plays on.
        manager->PlayBackgroundMusic(c.clip, manager->musicVolume(), true);
        return this;
    }
    switch (playType) {
        case PlayType::Random: {
            const AudioActionClip& c = clips[PickIndex(clips.size())];
            // A source that tests false means nothing was started, so there is nothing to
            // remember.
            if (SoundSource s = manager->Play(c.clip, c.volume, c.loop)) sources_.push_back(s);
            break;
        }
        case PlayType::AllInOnce:
            for (const AudioActionClip& c : clips)
                if (SoundSource s = manager->Play(c.clip, c.volume, c.loop)) sources_.push_back(s);
            break;
        case PlayType::InTurn:
            // A second start replaces the running sequence. Sources already started stay in the
            // list and keep sounding; StopAndPlay is the call that silences them first.
            if (routine_) manager->StopRoutine(routine_);
            routine_ = manager->StartRoutine(InTurn(engine::Handle<AudioAction>(this), clips));
            break;
    }
    return this;
}

// Static, with both arguments by value: the routine outlives the call that made it, and a
// reference or a this pointer could dangle between frames. The handle tells it when the action is
// gone.
engine::Routine AudioAction::InTurn(engine::Handle<AudioAction> self, std::vector<AudioActionClip> list) {
    size_t next = 0;
    while (next < list.size()) {
        AudioManager* manager = AudioManager::instance();
        AudioAction* action = self.Get();
        if (!manager || !action) co_return;
        const AudioActionClip& c = list[next];
        SoundSource s = manager->Play(c.clip, c.volume, c.loop);
        // A clip that didn't start is passed over without waiting a frame, so a list where none
        // starts runs to its end in one go.
        if (!s) {
            ++next;
            continue;
        }
        action->sources_.push_back(s);
        // A paused clip is still this cue's turn: the next one waits until it has really ended.
        while (true) {
            // Looked up again after every wait, because the manager or the action may have gone in
            // the meantime.
            manager = AudioManager::instance();
            if (!manager || !self.Get()) co_return;
            if (!manager->IsPlayingOrPaused(s)) break;
            co_await engine::WaitFrame();
        }
        ++next;
    }
}

void AudioAction::Stop() {
    AudioManager* manager = AudioManager::instance();
    if (!manager) {
        sources_.clear();
        return;
    }
    // The routine goes before the sources: left running, it would take the stopped clip for one
    // that had ended and start the next.
    if (routine_) {
        manager->StopRoutine(routine_);
        routine_ = {};
    }
    for (const SoundSource& s : sources_) manager->StopTicket(s);
    sources_.clear();
}

AudioAction* AudioAction::StopAndPlay() {
    Stop();
    return InvokeAction();
}

// Copies the settings but not the sources or the routine, so the clone starts out idle. A new
// setting has to be added here or played copies will lack it.
std::unique_ptr<AudioAction> AudioAction::Clone() const {
    auto copy = std::make_unique<AudioAction>();
    copy->isBackground = isBackground;
    copy->playType = playType;
    copy->clips = clips;
    return copy;
}

bool AudioAction::IsSequenceRunning() const {
    AudioManager* manager = AudioManager::instance();
    return manager && routine_ && manager->IsRunning(routine_);
}

bool AudioAction::Finished() const { return Finished(AudioManager::instance()); }

bool AudioAction::Finished(const AudioManager* manager) const {
    if (!manager) return true;
    // Between two clips of a sequence nothing may be sounding, so a running routine alone counts
    // as unfinished.
    if (routine_ && manager->IsRunning(routine_)) return false;
    for (const SoundSource& s : sources_)
        if (manager->IsPlayingOrPaused(s)) return false;
    return true;
}
