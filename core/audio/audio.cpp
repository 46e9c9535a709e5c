/*
 * Turns static calls into calls on the current AudioManager, looked up anew each time, and gives
 * an empty or false result when there is none. A cue takes a longer path: its name finds a
 * template in the cue table, the template is cloned, the manager adopts the clone, and the clone
 * then starts its own clips.
 */
#include "core/audio/audio.h"

#include "core/audio/audio_action.h"
#include "core/audio/audio_action_manager.h"
#include "core/audio/audio_manager.h"
#include "engine/core/random.h"

engine::Handle<AudioAction> Audio::PlayAction(Action action) {
    // The name table does have a row for None, so without this return an entry called "None" in
    // the cue table would be played.
    if (action == Action::None) return {};
    // A copy, because a started action records its own sources and routine; two plays of one cue
    // would otherwise share them and stop each other.
    std::unique_ptr<AudioAction> copy = GetAction(action);
    if (!copy) return {};
    AudioManager* manager = AudioManager::instance();
    if (!manager) return {};
    // Ownership moves to the manager before the start. An in-turn cue gives its routine a handle
    // to itself and has to live on after this function returns.
    AudioAction* started = manager->Adopt(std::move(copy));
    started->InvokeAction();
    return engine::Handle<AudioAction>(started);
}

std::unique_ptr<AudioAction> Audio::GetAction(Action action) {
    // The lookup goes by name, not by number, so the enum value and the table entry are tied
    // together by spelling alone.
    const AudioAction* entry = AudioActionManager::instance().Find(AudioCueName(action));
    return entry ? entry->Clone() : nullptr;
}

namespace {
// Nothing is cached here, so a manager that has gone since the last call is noticed.
AudioManager* M() { return AudioManager::instance(); }
// The result is used as an index, so callers rule out an empty list first.
int Pick(size_t n) { return engine::Random::Global().Range(0, static_cast<int>(n)); }
}  // namespace

SoundSource Audio::PlayClip(const std::string& clip) {
    AudioManager* m = M();
    // Without a volume argument the manager's sound volume at this moment is used; the overloads
    // below pass the given volume on as it is.
    return m ? m->Play(clip, m->soundVolume(), false) : SoundSource{};
}
SoundSource Audio::PlayClip(const std::string& clip, float volume) {
    AudioManager* m = M();
    return m ? m->Play(clip, volume, false) : SoundSource{};
}
// The last argument has no effect; the call is the same for true and false.
SoundSource Audio::PlayClip(const std::string& clip, float volume, bool loop, bool /*async*/) {
    AudioManager* m = M();
    return m ? m->Play(clip, volume, loop) : SoundSource{};
}
SoundSource Audio::PlayRandom(const std::vector<std::string>& clips) {
    AudioManager* m = M();
    // Both tests come before Pick, which needs at least one clip to choose from.
    if (!m || clips.empty()) return {};
    return m->Play(clips[Pick(clips.size())], m->soundVolume(), false);
}
SoundSource Audio::PlayBackgroundMusic(const std::string& clip) {
    AudioManager* m = M();
    return m ? m->PlayBackgroundMusic(clip, m->musicVolume(), true) : SoundSource{};
}
SoundSource Audio::PlayBackgroundMusic(const std::string& clip, float volume, bool loop) {
    AudioManager* m = M();
    return m ? m->PlayBackgroundMusic(clip, volume, loop) : SoundSource{};
}
SoundSource Audio::PlayBackgroundMusicRandom(const std::vector<std::string>& clips) {
    AudioManager* m = M();
    if (!m || clips.empty()) return {};
    return m->PlayBackgroundMusic(clips[Pick(clips.size())], m->musicVolume(), true);
}

void Audio::Pause() {
    if (AudioManager* m = M()) m->Pause();
}
void Audio::Resume() {
    if (AudioManager* m = M()) m->Resume();
}
void Audio::Stop() {
    if (AudioManager* m = M()) m->Stop();
}
void Audio::PauseBackgroundMusic() {
    if (AudioManager* m = M()) m->PauseBackgroundMusic();
}
void Audio::ResumeBackgroundMusic() {
    if (AudioManager* m = M()) m->ResumeBackgroundMusic();
}
void Audio::StopBackgroundMusic() {
    if (AudioManager* m = M()) m->StopBackgroundMusic();
}

bool Audio::soundEnabled() {
    // No manager reads as switched off, so a caller can't tell the two apart from this result.
    AudioManager* m = M();
    return m && m->soundEnabled();
}
void Audio::soundEnabled(bool on) {
    if (AudioManager* m = M()) m->soundEnabled(on);
}
bool Audio::musicEnabled() {
    AudioManager* m = M();
    return m && m->musicEnabled();
}
void Audio::musicEnabled(bool on) {
    if (AudioManager* m = M()) m->musicEnabled(on);
}
bool Audio::paused() {
    AudioManager* m = M();
    return m && m->paused();
}
bool Audio::pausedBackground() {
    AudioManager* m = M();
    return m && m->pausedBackground();
}
float Audio::soundVolume() {
    AudioManager* m = M();
    // Zero stands for a missing manager as well as for a volume turned down to nothing.
    return m ? m->soundVolume() : 0.0f;
}
bool Audio::isBackgroundMusicPlaying() {
    AudioManager* m = M();
    return m && m->isBackgroundMusicPlaying();
}
