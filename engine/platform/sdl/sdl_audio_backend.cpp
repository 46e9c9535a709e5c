/*
 * Plays clips on mixer channels and hands the caller voice numbers instead of channel numbers.
 * Start picks a channel, writes the new voice into owner_ and returns it; the other calls look the
 * voice up there again and do nothing once its entry is gone. Samples are kept per file path until
 * the destructor, so voices of one file share them.
 */
#include "engine/platform/sdl/sdl_audio_backend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine {
namespace {
constexpr int kStartChannels = 32;
// Rounds to the nearest step of the mixer's 0 to 128: 0.7 gives 89.6, plus 0.5 is 90.1, so 90.
// Values outside 0 to 1 are clamped first.
int ToMixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Create(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto b = std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
    // Sized by what the mixer really allocated, so an index in owner_ is a channel number.
    b->owner_.assign(Mix_AllocateChannels(kStartChannels), 0);
    return b;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Playback stops before the samples it reads are freed, and they are freed while the mixer is
    // still open.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioBackend::Channel(int voice) const {
    auto it = std::find(owner_.begin(), owner_.end(), voice);
    // Free channels hold 0, so without the test voice 0, which Start returns on failure, would
    // find a free channel.
    return voice > 0 && it != owner_.end() ? static_cast<int>(it - owner_.begin()) : -1;
}

Mix_Chunk* SdlAudioBackend::Chunk(const AudioClip& clip) {
    std::string file = clip.file.string();
    auto [it, fresh] = chunks_.try_emplace(file, nullptr);
    // A failed load stays in the map as null, so the file is neither tried nor logged again.
    if (fresh) {
        it->second = Mix_LoadWAV(file.c_str());
        if (!it->second) Log::Warning("Can't load the sound " + file + ": " + Mix_GetError());
    }
    return it->second;
}

int SdlAudioBackend::Start(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return 0;
    // Channels are handed out by us, never by the mixer, so a stop can't hit another voice.
    // A free channel that is quiet by now, else any free one (cutting a finished sound's tail).
    auto freeIt = owner_.end();
    for (size_t ch = 0; ch < owner_.size(); ++ch) {
        if (owner_[ch] != 0) continue;
        if (freeIt == owner_.end()) freeIt = owner_.begin() + static_cast<long>(ch);
        if (!Mix_Playing(static_cast<int>(ch))) {
            freeIt = owner_.begin() + static_cast<long>(ch);
            break;
        }
    }
    // With 32 channels taken the mixer is asked for 64, and the voice gets the first new one, 32.
    if (freeIt == owner_.end()) {
        size_t old = owner_.size();
        owner_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(old * 2))), 0);
        if (owner_.size() <= old) return 0;
        freeIt = owner_.begin() + static_cast<long>(old);
    }
    int channel = static_cast<int>(freeIt - owner_.begin());
    Mix_Volume(channel, ToMixVolume(volume));
    // On failure owner_ is still 0 here, so the channel stays free.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
    int voice = nextVoice_++;
    owner_[static_cast<size_t>(channel)] = voice;
    return voice;
}

void SdlAudioBackend::Stop(int voice) {
    int ch = Channel(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    owner_[static_cast<size_t>(ch)] = 0;
}

void SdlAudioBackend::Finished(int voice) {
    // The mixer plays out its last buffer; the channel is ours to hand out again.
    int ch = Channel(voice);
    if (ch >= 0) owner_[static_cast<size_t>(ch)] = 0;
}

void SdlAudioBackend::Pause(int voice) {
    if (int ch = Channel(voice); ch >= 0) Mix_Pause(ch);
}

void SdlAudioBackend::Resume(int voice) {
    if (int ch = Channel(voice); ch >= 0) Mix_Resume(ch);
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
    if (int ch = Channel(voice); ch >= 0) Mix_Volume(ch, ToMixVolume(volume));
}

}  // namespace engine
