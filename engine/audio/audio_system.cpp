/*
 * Owns the music source and the effect pool, and drives the playing sources from the frame clock.
 * Sources enter active_ when they play and leave it when they stop; EndFrame passes the unscaled
 * frame time to Advance, which moves them on. Volume and pause setters store a shared setting and
 * then call SyncAll, which has the active sources push the result to the backend. Loops that may
 * stop sources walk a copy, since stopping one edits active_.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/game_object.h"
#include "engine/platform/null/null_audio_backend.h"
#include "engine/scene/world.h"

namespace engine {

// A backend passed in is not owned and must outlive this system, whose destructor may still stop
// voices on it.
AudioSystem::AudioSystem(AudioBackend* backend) : backend_(backend) {
    if (!backend_) {
        ownBackend_ = std::make_unique<NullAudioBackend>();
        backend_ = ownBackend_.get();
    }
    holder_ = GameObject::Make("_audio");
    music_ = &holder_->AddComponent<AudioSource>();
    music_->channel = AudioChannel::Music;
    music_->loop = true;
    // Set by hand because the source would otherwise look up the current world's system, which
    // need not be this one yet.
    music_->system_ = this;
}

AudioSystem::~AudioSystem() {
    // Sources in this list may belong to objects that outlive the system. Detach clears their
    // pointer to it, so their own destructors won't call back here.
    for (AudioSource* s : active_) {
        if (s->voiceState_ != AudioSource::Voice::None && s->voice_ > 0) backend_->Stop(s->voice_);
        s->Detach();
    }
    active_.clear();
    // The holder's sources are detached now; destroying them touches nothing of ours.
    for (auto& c : holder_->components())
        if (auto* s = dynamic_cast<AudioSource*>(c.get())) s->Detach();
    for (auto& child : holder_->children())
        for (auto& c : child->components())
            if (auto* s = dynamic_cast<AudioSource*>(c.get())) s->Detach();
    holder_.reset();
}

AudioSystem* AudioSystem::Current() {
    World* w = World::CurrentOrNull();
    return w ? w->GetSystem<AudioSystem>() : nullptr;
}

// Subscribes on the first frame, when a world is at hand. The handler holds this; the Subscription
// member removes it on destruction, so the world's event must still exist then.
void AudioSystem::BeginFrame(World& world) {
    if (subscribed_) return;
    subscribed_ = true;
    appPauseSubscription_ =
        Subscription(world.applicationPaused, [this](bool paused) { SetAppPaused(paused); });
}

void AudioSystem::EndFrame(World& world) { Advance(world.clock().unscaledDeltaTime); }

void AudioSystem::Advance(double seconds) {
    if (seconds <= 0) return;
    // The sources as they were when it began: one may start or stop others. An Advance from inside
    // one (none does) takes its own copy.
    std::vector<AudioSource*> own;
    std::vector<AudioSource*>& snapshot = advancingInUse_ ? own : advancing_;
    snapshot.assign(active_.begin(), active_.end());
    const bool outer = !advancingInUse_;
    advancingInUse_ = true;
    // A source stopped by an earlier one may already be destroyed, so its pointer is looked up in
    // active_ before it is used.
    for (AudioSource* s : snapshot)
        if (std::find(active_.begin(), active_.end(), s) != active_.end()) s->Advance(seconds);
    if (outer) advancingInUse_ = false;
}

void AudioSystem::Register(AudioSource* s) {
    s->system_ = this;
    if (s->registered_) return;
    s->registered_ = true;
    active_.push_back(s);
}

void AudioSystem::Unregister(AudioSource* s) {
    if (!s->registered_) return;
    s->registered_ = false;
    active_.erase(std::remove(active_.begin(), active_.end(), s), active_.end());
}

// The pauses are separate flags and one is enough to silence a source, so ResumeAll doesn't wake a
// source whose channel or app is still paused. Mute is not counted here: a muted source stays
// audible in this sense and its time runs on.
bool AudioSystem::Audible(const AudioSource& s) const {
    return !s.paused_ && !pausedAll_ && !appPaused_ && !paused_[Index(s.channel)];
}

float AudioSystem::EffectiveVolume(const AudioSource& s) const {
    if (s.mute) return 0;
    // The three factors multiply: 0.5 on a channel at 0.8 with master at 0.5 gives 0.2. The
    // source's volume is a public field, so it is clamped here rather than when set.
    return std::clamp(s.volume, 0.0f, 1.0f) * volume_[Index(s.channel)] * master_;
}

void AudioSystem::SyncAll() {
    auto snapshot = active_;
    for (AudioSource* s : snapshot) s->Sync();
}

void AudioSystem::PauseAll() {
    pausedAll_ = true;
    SyncAll();
}

void AudioSystem::ResumeAll() {
    pausedAll_ = false;
    SyncAll();
}

void AudioSystem::SetAppPaused(bool paused) {
    appPaused_ = paused;
    SyncAll();
}

void AudioSystem::SetMasterVolume(float v) {
    master_ = std::clamp(v, 0.0f, 1.0f);
    SyncAll();
}

void AudioSystem::SetChannelVolume(AudioChannel c, float v) {
    volume_[Index(c)] = std::clamp(v, 0.0f, 1.0f);
    SyncAll();
}

void AudioSystem::SetChannelPaused(AudioChannel c, bool paused) {
    paused_[Index(c)] = paused;
    SyncAll();
}

void AudioSystem::StopChannel(AudioChannel c) {
    // Stop unregisters the source, which would shift active_ under the loop.
    auto snapshot = active_;
    for (AudioSource* s : snapshot)
        if (s->channel == c) s->Stop();
}

AudioSource* AudioSystem::PlayMusic(const std::string& clip, float volume, bool loop) {
    const AudioClip* c = AudioClips::Get(clip);
    if (!c) return nullptr;
    // The volume and loop arguments are ignored in this case, and paused music stays paused.
    if (music_->clip() == c && (music_->isPlaying() || music_->isPaused())) return music_;
    music_->SetClip(c);
    music_->volume = volume;
    music_->loop = loop;
    music_->Play();
    return music_;
}

void AudioSystem::StopMusic() { music_->Stop(); }
void AudioSystem::PauseMusic() { music_->Pause(); }
void AudioSystem::ResumeMusic() { music_->UnPause(); }
bool AudioSystem::isMusicPlaying() const { return music_->isPlaying(); }

bool AudioSystem::Preload(const std::string& clip) {
    const AudioClip* c = AudioClips::Get(clip);
    if (!c) return false;
    backend_->Preload(*c);
    return true;
}

AudioSource* AudioSystem::PlayClip(const std::string& clip, float volume, bool loop) {
    const AudioClip* c = AudioClips::Get(clip);
    if (!c) return nullptr;
    AudioSource* free = nullptr;
    // Reuses the first source that has stopped or finished; a paused one counts as busy because it
    // may resume. A pointer returned earlier can therefore come to stand for another sound once
    // its own has ended.
    for (AudioSource* s : pool_)
        if (!s->isPlaying() && !s->isPaused()) {
            free = s;
            break;
        }
    if (!free) {
        GameObject& o = holder_->CreateChild("source " + std::to_string(pool_.size()));
        free = &o.AddComponent<AudioSource>();
        free->system_ = this;
        pool_.push_back(free);
    }
    free->SetClip(c);
    // Volume and loop are set before Play because its Sync passes them to the backend's Start, and
    // loop is not sent again later.
    free->volume = volume;
    free->loop = loop;
    free->Play();
    return free;
}

}  // namespace engine
