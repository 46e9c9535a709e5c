/*
 * Plays sounds through a pool of audio sources addressed by index; sources_ and serials_ run in
 * parallel, and free_ is a stack of idle indices. An index in use is held either in allClips_, for
 * effects, or in music_. Taking an index stamps it with a new serial, and the ticket handed out
 * carries both, so it stops resolving once the index is taken again. Update returns ended effects
 * to the stack, drops finished cues and goes to sleep when neither is left, which is why Play and
 * Adopt have to wake it.
 */
#include "core/audio/audio_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"

AudioManager* AudioManager::instance() {
    engine::World* world = engine::World::CurrentOrNull();
    // The marker is checked before the component is asked for, because that request would make a
    // new player during shutdown.
    if (!world || world->FindService<ShutDown>()) return nullptr;
    return &world->KnownPersistentComponent<AudioManager>(kObjectName);
}

void AudioManager::Awake() {
    if (!world().GetSystem<engine::AudioSystem>()) world().AddSystem<engine::AudioSystem>();
    stackObj_ = &gameObject().CreateChild(kSourcesName);
    // Indices are pushed in rising order and taken from the back, so the first play gets index 49.
    for (int i = 0; i < kInitialSources; ++i) {
        auto& s = stackObj_->AddComponent<engine::AudioSource>();
        s.SetEnabled(false);
        sources_.push_back(&s);
        serials_.push_back(0);
        free_.push_back(i);
    }
}

void AudioManager::OnDestroy() {
    // Only a quitting World gets the marker; after a removal at another time instance() can still
    // make a new player.
    if (world().quitRequested()) world().Service<ShutDown>();
    actions_.clear();
}

// Grows the pool by one when no index is idle: with 50 sources in use the new one gets index 50,
// which is pushed and popped in the same call.
int AudioManager::TakeFree() {
    if (free_.empty()) {
        auto& s = stackObj_->AddComponent<engine::AudioSource>();
        s.SetEnabled(false);
        sources_.push_back(&s);
        serials_.push_back(0);
        free_.push_back(static_cast<int>(sources_.size()) - 1);
    }
    int index = free_.back();
    free_.pop_back();
    // One counter serves all sources and is raised before use, so the first play gets serial 1 and
    // no two plays share a number.
    serials_[index] = ++nextSerial_;
    return index;
}

// Callers take the index out of allClips_ or music_ first. The serial stays, so the old ticket
// still resolves until TakeFree stamps the index again.
void AudioManager::Release(int index) {
    engine::AudioSource* s = sources_[index];
    s->Stop();
    s->SetEnabled(false);
    // An index listed twice would be handed to two plays at once, each overwriting the other's
    // clip.
    if (std::find(free_.begin(), free_.end(), index) == free_.end()) free_.push_back(index);
}

SoundSource AudioManager::Play(const std::string& clip, float volume, bool loop) {
    if (!_enabledSound) return {};
    int index = TakeFree();
    engine::AudioSource* s = sources_[index];
    s->SetClip(clip);
    s->volume = volume;
    s->loop = loop;
    s->channel = engine::AudioChannel::Effects;
    s->SetEnabled(true);
    allClips_.push_back(index);
    WakeUpdate();
    s->Play();
    return {index, serials_[index]};
}

SoundSource AudioManager::PlayBackgroundMusic(const std::string& clip, float volume, bool loop) {
    p_pausedBackground = false;
    // Asking for the clip already held keeps its source and ticket; the volume and loop of this
    // call are not applied.
    if (music_ >= 0 && sources_[music_]->clipName() == clip) return {music_, serials_[music_]};
    StopBackgroundMusic();
    int index = TakeFree();
    engine::AudioSource* s = sources_[index];
    s->SetClip(clip);
    s->volume = volume;
    s->loop = loop;
    s->channel = engine::AudioChannel::Music;
    s->SetEnabled(true);
    music_ = index;
    // With the music off the source is still taken and set up, so musicEnabled(true) can start it
    // later.
    if (_enabledMusic) s->Play();
    return {index, serials_[index]};
}

void AudioManager::StopBackgroundMusic() {
    if (music_ < 0) return;
    int index = music_;
    music_ = -1;
    p_pausedBackground = false;
    Release(index);
}

void AudioManager::PauseBackgroundMusic() {
    if (music_ < 0) return;
    if (sources_[music_]->isPlaying()) sources_[music_]->Pause();
    p_pausedBackground = true;
}

void AudioManager::ResumeBackgroundMusic() {
    // Cleared even with the music off, so no pause stays latched for the next race state.
    p_pausedBackground = false;
    if (!_enabledMusic || music_ < 0) return;
    if (!sources_[music_]->isPlaying()) sources_[music_]->Play();
}

void AudioManager::Pause() {
    if (!_enabledSound) return;
    p_paused = true;
    for (int i : allClips_) sources_[i]->Pause();
}

void AudioManager::Resume() {
    if (!_enabledSound) return;
    for (int i : allClips_) sources_[i]->Play();
    p_paused = false;
}

void AudioManager::Stop() {
    std::vector<int> used;
    // The list is emptied before the releases, so no index is in allClips_ and free_ together. The
    // music is not in the list and plays on.
    used.swap(allClips_);
    for (int i : used) Release(i);
    p_paused = false;
}

void AudioManager::soundEnabled(bool on) {
    _enabledSound = on;
    // The effects are released, not paused, so switching the sound on again doesn't bring them
    // back.
    if (!on) Stop();
}

void AudioManager::musicEnabled(bool on) {
    // Set before the call below, since ResumeBackgroundMusic does nothing while this flag is off.
    _enabledMusic = on;
    if (on)
        ResumeBackgroundMusic();
    else
        PauseBackgroundMusic();
}

void AudioManager::soundVolume(float v) {
    p_soundVolume = v;
    // Replaces the volume each effect was given in Play.
    for (int i : allClips_) sources_[i]->volume = v;
}

void AudioManager::musicVolume(float v) {
    p_musicVolume = v;
    if (music_ >= 0) sources_[music_]->volume = v;
}

bool AudioManager::isBackgroundMusicPlaying() const { return music_ >= 0 && sources_[music_]->isPlaying(); }

engine::AudioSource* AudioManager::Resolve(const SoundSource& ticket) const {
    if (ticket.index < 0 || ticket.index >= static_cast<int>(sources_.size())) return nullptr;
    // If index 49 was played with serial 1 and then taken again with serial 2, the ticket {49, 1}
    // ends here.
    if (serials_[ticket.index] != ticket.serial) return nullptr;
    return sources_[ticket.index];
}

bool AudioManager::IsPlayingOrPaused(const SoundSource& ticket) const {
    engine::AudioSource* s = Resolve(ticket);
    return s && (s->isPlaying() || s->isPaused());
}

void AudioManager::StopTicket(const SoundSource& ticket) {
    // Only the sound stops here; an effect's index goes back to the stack in a later Reclaim.
    if (engine::AudioSource* s = Resolve(ticket)) s->Stop();
}

SoundSource AudioManager::musicTicket() const {
    return music_ >= 0 ? SoundSource{music_, serials_[music_]} : SoundSource{};
}

AudioAction* AudioManager::Adopt(std::unique_ptr<AudioAction> action) {
    actions_.push_back(std::move(action));
    WakeUpdate();
    // The list keeps ownership, so the pointer is good only until Update finds the cue finished or
    // OnDestroy clears the list.
    return actions_.back().get();
}

void AudioManager::Reclaim() {
    // Sources are judged by what they say they are doing: a paused one stays in use.
    auto inUse = [this](int i) { return sources_[i]->isPlaying() || sources_[i]->isPaused(); };
    if (std::all_of(allClips_.begin(), allClips_.end(), inUse)) return;  // most frames: nothing ended
    // The loop erases from allClips_, which would invalidate iterators into it, so it walks a
    // copy.
    std::vector<int> snapshot = allClips_;
    for (int i : snapshot) {
        engine::AudioSource* s = sources_[i];
        if (s->isPlaying() || s->isPaused()) continue;
        allClips_.erase(std::find(allClips_.begin(), allClips_.end(), i));
        Release(i);
    }
}

void AudioManager::Update() {
    Reclaim();
    if (!actions_.empty()) {
        const AudioManager* manager = instance();
        actions_.remove_if([manager](const std::unique_ptr<AudioAction>& a) { return a->Finished(manager); });
    }
    // No effect playing and no cue kept: nothing to watch until the next Play or Adopt.
    if (allClips_.empty() && actions_.empty()) SleepUpdate();
}
