/*
 * Checks clip loading, audio sources and the audio system. The AudioTest fixture gives its tests a
 * World with an AudioSystem on a NullAudioBackend, one source and a temporary folder with two
 * silent WAV files. Time advances through world.Step in frames of 1/60 s, so lengths can be
 * checked as frame counts, and the backend's voices and start count show what would be heard. The
 * last two tests stand outside the fixture: they use the built sounds and the SDL backend, and
 * skip themselves when these are not available.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/platform/null/null_audio_backend.h"
#include "engine/platform/sdl/sdl_audio_backend.h"
#include "engine/scene/world.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Writes the bytes in memory order, which fits WAV's little-endian fields on a little-endian
// machine.
void Put32(std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); }
void Put16(std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); }

// A 16-bit mono WAV of the given length (silence), with an extra chunk before the data.
void WriteWav(const fs::path& path, double seconds, int rate = 22050) {
    uint32_t frames = static_cast<uint32_t>(seconds * rate);
    std::ofstream o(path, std::ios::binary);
    o.write("RIFF", 4);
    // The RIFF size counts what follows this field: 36 bytes of tags and format, 12 for the extra
    // chunk and 2 per frame. Half a second at 22050 Hz is 11025 frames, so the value is 36 + 12 +
    // 22050 = 22098.
    Put32(o, 36 + 12 + frames * 2);
    o.write("WAVE", 4);
    o.write("fmt ", 4);
    Put32(o, 16);
    // Format 1 is PCM, followed by one channel. One frame is then a single 16-bit sample, hence 2
    // bytes per frame and a byte rate of rate * 2.
    Put16(o, 1);
    Put16(o, 1);
    Put32(o, static_cast<uint32_t>(rate));
    Put32(o, static_cast<uint32_t>(rate * 2));
    Put16(o, 2);
    Put16(o, 16);
    // A reader has to skip this chunk by its size. The samples start at byte 56 here, not at 44 as
    // in a file without it.
    o.write("LIST", 4);
    Put32(o, 4);
    o.write("INFO", 4);
    o.write("data", 4);
    Put32(o, frames * 2);
    std::string zeros(frames * 2, '\0');
    o.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

class AudioTest : public ::testing::Test {
protected:
    // The process id keeps test programs running at the same time out of one another's folder.
    fs::path dir = fs::temp_directory_path() / ("drovik_audio_" + std::to_string(::getpid()));
    NullAudioBackend backend;  // outlives the world that plays on it
    World world;
    // The members from here on refer to objects inside world and are initialised in the order of
    // declaration, so world must stay above them and source below object.
    AudioSystem& audio = world.AddSystem<AudioSystem>(&backend);
    GameObject& object = world.CreateObject("Speaker");
    AudioSource& source = object.AddComponent<AudioSource>();

    void SetUp() override {
        fs::create_directories(dir);
        WriteWav(dir / "beep.wav", 0.5);
        WriteWav(dir / "tune.wav", 1.0);
        AudioClips::SetSearchFolders({dir});
    }
    void TearDown() override {
        // Clips are kept between lookups, so they are dropped here along with the folder they came
        // from.
        AudioClips::Clear();
        std::error_code ec;
        // The error_code form reports a failed removal without throwing, so leftovers do not fail
        // the test.
        fs::remove_all(dir, ec);
    }
    // Frames of 1/60 s until the source stops (at most a limit).
    int FramesUntilStopped(AudioSource& s, int limit = 1000) {
        // The limit keeps a source that never stops from hanging the test; the returned count then
        // equals the limit.
        int n = 0;
        while (s.isPlaying() && n < limit) {
            world.Step(1.0 / 60);
            ++n;
        }
        return n;
    }
};

}  // namespace

TEST_F(AudioTest, ClipLengthComesFromTheHeader) {
    const AudioClip* c = AudioClips::Get("beep");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->sampleRate, 22050);
    EXPECT_EQ(c->channels, 1);
    EXPECT_NEAR(c->length, 0.5, 1e-4);
    EXPECT_EQ(AudioClips::Get("beep"), c);  // loaded once
}

TEST_F(AudioTest, NullBackendPlaysAClipForItsLengthAndHonoursPause) {
    source.SetClip("beep");
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    ASSERT_EQ(backend.voices().size(), 1u);
    EXPECT_EQ(backend.voices().begin()->second.clip, "beep");
    world.Step(1.0 / 60);
    // Paused for a while: time stands, and it still counts as not finished.
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    EXPECT_TRUE(backend.voices().begin()->second.paused);
    // Two seconds go by, four times the clip's length, so a pause that let time run on would be
    // noticed.
    for (int i = 0; i < 120; ++i) world.Step(1.0 / 60);
    EXPECT_NEAR(source.time(), 1.0 / 60, 1e-6);
    source.Play();  // continues where it was
    EXPECT_TRUE(source.isPlaying());
    int frames = FramesUntilStopped(source);
    // The clip lasts 0.5 × 60 = 30 frames and one was played before the pause.
    EXPECT_EQ(frames, 29);  // 30 frames of 1/60 s in all
    EXPECT_EQ(source.time(), 0);
    EXPECT_TRUE(backend.voices().empty());

    // Pause of everything (and of the app) holds every source the same way.
    source.Play();
    audio.PauseAll();
    for (int i = 0; i < 60; ++i) world.Step(1.0 / 60);
    // Unlike the source's own Pause, PauseAll leaves isPlaying true while the time stands still.
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
    audio.ResumeAll();
    world.NotifyPause(true);
    world.Step(1.0 / 60);
    EXPECT_EQ(source.time(), 0);
    world.NotifyPause(false);
    // The full 30 frames remain, as neither kind of pause used up any of the clip.
    EXPECT_EQ(FramesUntilStopped(source), 30);
}

TEST_F(AudioTest, LoopingKeepsPlayingAndStopEndsIt) {
    source.SetClip("beep");
    source.loop = true;
    source.Play();
    // 100 frames are about 1.67 s, more than three times the clip. The time must have wrapped to
    // stay below 0.5, and a start count of 1 shows that one voice loops instead of being started
    // again.
    for (int i = 0; i < 100; ++i) world.Step(1.0 / 60);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_LT(source.time(), 0.5);
    EXPECT_EQ(backend.startCount(), 1);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(backend.voices().empty());
}

TEST_F(AudioTest, AMissingClipLogsOnceAndPlaysNothing) {
    LogCapture log;
    source.SetClip("no_such_sound");
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(audio.PlayClip("no_such_sound"), nullptr);
    EXPECT_EQ(audio.PlayMusic("no_such_sound"), nullptr);
    // The source, the one-shot call and the music call all asked for the same name, yet it is
    // logged once.
    EXPECT_EQ(log.Count("no_such_sound"), 1);
    EXPECT_EQ(backend.startCount(), 0);
    // Names that would leave the sound folders are refused the same way.
    EXPECT_EQ(AudioClips::Get("../beep"), nullptr);
}

TEST_F(AudioTest, AFileThatIsNoWavLogsAndPlaysNothing) {
    { std::ofstream(dir / "broken.wav") << "not a sound"; }
    LogCapture log;
    EXPECT_EQ(AudioClips::Get("broken"), nullptr);
    // The failure is remembered: the second lookup gives null again without another log line.
    EXPECT_EQ(AudioClips::Get("broken"), nullptr);
    EXPECT_EQ(log.Count("broken"), 1);
    std::string error;
    // ReadWav takes a path and reports the reason through its string argument.
    EXPECT_FALSE(AudioClips::ReadWav(dir / "broken.wav", error));
    EXPECT_FALSE(error.empty());
}

TEST_F(AudioTest, MusicChannelKeepsOneTuneAndFollowsItsVolume) {
    AudioSource* m = audio.PlayMusic("tune", 0.5f);
    ASSERT_NE(m, nullptr);
    // Brings the one-second tune to about its middle, so a restart would show as a changed time
    // below.
    for (int i = 0; i < 30; ++i) world.Step(1.0 / 60);
    double t = m->time();
    EXPECT_EQ(audio.PlayMusic("tune"), m);  // the same tune goes on, not from the start
    EXPECT_EQ(m->time(), t);
    audio.SetChannelVolume(AudioChannel::Music, 0.5f);
    // The tune's own 0.5 times the channel's 0.5.
    EXPECT_NEAR(backend.voices().begin()->second.volume, 0.25f, 1e-6f);
    // Two more seconds take the tune well past its end, so it can still be playing only by
    // looping.
    for (int i = 0; i < 120; ++i) world.Step(1.0 / 60);
    EXPECT_TRUE(audio.isMusicPlaying());  // music loops
    audio.PauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.ResumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.PlayMusic("beep");
    // Another tune takes over the same source, so the earlier pointer stays usable and one voice
    // is left.
    EXPECT_EQ(m->clipName(), "beep");
    EXPECT_EQ(backend.voices().size(), 1u);
}

TEST_F(AudioTest, OneShotPoolGrowsAndReusesFinishedSources) {
    // All five start before any time passes, so none can reuse another's source and the pool has
    // to grow to five.
    for (int i = 0; i < 5; ++i) ASSERT_NE(audio.PlayClip("beep"), nullptr);
    EXPECT_EQ(audio.poolSize(), 5u);
    EXPECT_EQ(audio.activeSources().size(), 5u);
    // 40 frames are about 0.67 s, enough for the 0.5 s clips to end; the next play then finds a
    // free source and the pool stays at five.
    for (int i = 0; i < 40; ++i) world.Step(1.0 / 60);
    EXPECT_TRUE(audio.activeSources().empty());
    audio.PlayClip("beep");
    EXPECT_EQ(audio.poolSize(), 5u);
}

TEST_F(AudioTest, DestroyingAPlayingSourceStopsItsVoice) {
    source.SetClip("tune");
    source.Play();
    world.Destroy(&object);
    // One frame cannot finish the one-second tune, so the voice must have ended because its object
    // was destroyed.
    world.Step(1.0 / 60);
    EXPECT_TRUE(backend.voices().empty());
    EXPECT_TRUE(audio.activeSources().empty());
}

TEST(AudioBuild, TheSynthesisedClipsAreReadable) {
    AudioClips::Clear();
    fs::path folder = fs::path(DROVIK_GENERATED_DIR) / "audio";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) GTEST_SKIP() << "no sounds built yet";
    int n = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".wav") continue;
        // Clips are looked up by file name without folder or extension.
        const AudioClip* c = AudioClips::Get(entry.path().stem().string());
        ASSERT_NE(c, nullptr) << entry.path();
        EXPECT_GT(c->length, 0) << entry.path();
        ++n;
    }
    // A folder without WAV files would otherwise pass with nothing checked.
    if (n == 0) GTEST_SKIP() << "no sounds built yet";
}

TEST(SdlAudioBackend, PlaysPausesAndStopsOnTheDummyDriver) {
    // SDL reads this variable when its audio starts, so it must be set before Create. The dummy
    // driver needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto backend = SdlAudioBackend::Create(error);
    if (!backend) GTEST_SKIP() << "no SDL audio here: " << error;
    fs::path dir = fs::temp_directory_path() / ("drovik_sdl_audio_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    WriteWav(dir / "beep.wav", 0.2);
    std::string why;
    auto clip = AudioClips::ReadWav(dir / "beep.wav", why);
    ASSERT_TRUE(clip) << why;
    // ReadWav was given a path, so the clip's name is filled in by hand.
    clip->name = "beep";
    // More voices than the mixer starts with: it grows, and each voice stops only itself.
    std::vector<int> voices;
    for (int i = 0; i < 40; ++i) {
        // Voices with an even index loop, so voice 0 cannot run out before it is paused and
        // resumed below.
        int v = backend->Start(*clip, 0.5f, i % 2 == 0);
        EXPECT_GT(v, 0);
        voices.push_back(v);
    }
    backend->Pause(voices[0]);
    backend->SetVolume(voices[1], 0.1f);
    backend->Resume(voices[0]);
    for (int v : voices) backend->Stop(v);
    backend->Stop(voices[0]);  // twice: nothing happens
    backend.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
}
