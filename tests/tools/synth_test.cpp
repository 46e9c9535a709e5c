/*
 * Tests the sound synthesizer from recipe text to WAV bytes, through its functions and its command
 * line, and then checks the recipes shipped with the game. Most tests send inline JSON through
 * RenderText, which parses and renders it, and measure the resulting samples. The WAV header is
 * decoded here by separate code, so an encoding mistake can't hide behind a matching reader. The
 * content tests read the source tree directly, so a cue added without a recipe, or a recipe that
 * is too loud or too quiet, fails them.
 */
#include "tools/synth/synth.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using synth::Audio;
using synth::Recipe;
using synth::SynthError;

namespace {

const fs::path kRecipeDir = fs::path(DROVIK_SOURCE_DIR) / "content/audio/recipes";

struct WavInfo {
    bool valid = false;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    std::size_t frames = 0;
};

// Reads a little-endian number by starting at its highest byte: 44 AC 00 00 in hex gives 0xAC44,
// which is 44100. The cast keeps bytes above 127 from being extended with sign bits where char is
// signed. The caller makes sure that four bytes are there.
std::uint32_t Read32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// Accepts the plain layout alone, with a 44-byte header and the data chunk at byte 36. Anything
// else comes back with valid still false.
WavInfo ReadWavHeader(const std::string& bytes) {
    WavInfo w;
    // compare gives 0 for equal text, so a nonzero result means a tag does not match. The size is
    // tested first so that the reads below stay inside the string.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") || bytes.compare(8, 8, "WAVEfmt ") ||
        bytes.compare(36, 4, "data"))
        return w;
    // The 16-bit fields are read as 32 bits and masked, because the upper half already belongs to
    // the next field.
    if ((Read32(bytes, 20) & 0xffff) != 1) return w;  // PCM
    w.channels = int(Read32(bytes, 22) & 0xffff);
    w.sampleRate = int(Read32(bytes, 24));
    w.bits = int(Read32(bytes, 34) & 0xffff);
    std::uint32_t data = Read32(bytes, 40);
    // The size stored at byte 4 leaves out the first 8 bytes of the file, hence 36 and not 44 plus
    // the data. Requiring a channel also protects the division below.
    w.valid = Read32(bytes, 4) == 36 + data && bytes.size() == 44 + data && w.channels > 0;
    // Counts two bytes per sample, so 44100 bytes of mono are 22050 frames. The bit depth is not
    // part of valid; the caller checks it.
    if (w.valid) w.frames = data / (2 * w.channels);
    return w;
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

Audio RenderText(const std::string& json, const std::string& name = "test") {
    return synth::Render(synth::ParseRecipe(json, name, name + ".json"));
}

// The jump from the last frame back to the first, against the largest jump inside the sound:
// a seamless loop never jumps more at its loop point than it does anywhere else.
void ExpectSeamless(const Audio& a, const std::string& name) {
    const std::size_t frames = a.Frames();
    ASSERT_GT(frames, 2u);
    for (int c = 0; c < a.channels; ++c) {
        // Channels are interleaved: in stereo, frame 3 of channel 1 is sample 3 * 2 + 1 = 7.
        auto at = [&](std::size_t f) { return a.samples[f * a.channels + c]; };
        float inner = 0;
        for (std::size_t f = 1; f < frames; ++f) inner = std::max(inner, std::fabs(at(f) - at(f - 1)));
        EXPECT_LE(std::fabs(at(0) - at(frames - 1)), inner) << name << " channel " << c;
    }
}

// A scratch folder named after the process, so test programs running side by side don't meet. Two
// of them alive in one process would share the folder, and the second would empty it. Leftovers of
// an earlier run with the same process number are removed first.
class TempDir {
public:
    TempDir() : path_(fs::temp_directory_path() / ("drovik_synth_" + std::to_string(::getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }
    fs::path Write(const std::string& file, const std::string& text) const {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // when its path is returned.
        std::ofstream(path_ / file, std::ios::binary) << text;
        return path_ / file;
    }

private:
    fs::path path_;
};

const char* kBlip = R"({
  "type": "effect",
  "duration": 0.5,
  "layers": [
    {"wave": "square", "freq": 440, "freq_end": 880, "envelope": {"attack": 0.01, "decay": 0.1, "sustain": 0.5, "release": 0.1}},
    {"wave": "noise", "volume": 0.3, "lowpass": 3000, "duration": 0.2}
  ],
  "delay": {"time": 0.1, "feedback": 0.3, "mix": 0.3}
})";

}  // namespace

TEST(Synth, EffectRendersToItsLengthAsMono16BitAt44100) {
    Audio a = RenderText(kBlip);
    EXPECT_EQ(a.channels, 1);
    EXPECT_EQ(a.sampleRate, 44100);
    EXPECT_EQ(a.Frames(), 22050u);  // the duration given wins over the echo tail

    WavInfo w = ReadWavHeader(synth::EncodeWav(a));
    ASSERT_TRUE(w.valid);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.sampleRate, 44100);
    EXPECT_EQ(w.bits, 16);
    EXPECT_EQ(w.frames, 22050u);

    synth::Stats s = synth::Measure(a);
    // Effects are brought to a peak of -3 dB, about 0.708 of full scale.
    EXPECT_NEAR(20 * std::log10(s.peak), -3.0, 0.05);
    EXPECT_GT(s.rms, 0.05);
}

TEST(Synth, EffectWithoutDurationEndsWithItsLayersAndTails) {
    Audio a = RenderText(R"({"type": "effect", "layers": [
        {"wave": "sine", "freq": "A4", "duration": 0.2, "envelope": {"release": 0.05}}]})");
    // The release lies inside the layer's duration: added on top it would make 0.25 seconds,
    // outside the tolerance.
    EXPECT_NEAR(a.Seconds(), 0.2, 0.02);
    Audio echoed =
        RenderText(R"({"type": "effect", "delay": {"time": 0.1, "feedback": 0.3, "mix": 0.5}, "layers": [
        {"wave": "sine", "freq": "A4", "duration": 0.2, "envelope": {"release": 0.05}}]})");
    // With a delay the sound outlasts its layer by the echoes. Each repeat is 0.3 of the one
    // before, so they die away and the length stays under a second.
    EXPECT_GT(echoed.Seconds(), 0.35);
    EXPECT_LT(echoed.Seconds(), 1.0);
}

TEST(Synth, SameRecipeGivesTheSameBytes) {
    EXPECT_EQ(synth::EncodeWav(RenderText(kBlip)), synth::EncodeWav(RenderText(kBlip)));

    // Also through the command line, in two separate runs.
    TempDir dir;
    fs::path recipe = dir.Write("Blip.json", kBlip);
    std::ostringstream out, err;
    ASSERT_EQ(synth::RunCli({"-o", (dir.path() / "a.wav").string(), recipe.string()}, out, err), 0)
        << err.str();
    // The folder "sub" does not exist yet, so the run has to make it. The output takes the
    // recipe's file name with the extension .wav.
    ASSERT_EQ(synth::RunCli({"--out-dir", (dir.path() / "sub").string(), recipe.string()}, out, err), 0)
        << err.str();
    std::string first = ReadAll(dir.path() / "a.wav");
    // ReadAll gives an empty string for a file it can't open, so without this check two missing
    // files would count as equal.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, ReadAll(dir.path() / "sub" / "Blip.wav"));
}

TEST(Synth, MusicLoopIsAWholeNumberOfBarsAndSeamless) {
    // Tempo 150 gives exactly 4410 frames per step and 140 gives 4725, while 97 and 121 give
    // fractions, about 6819.6 and 10933.9, and so test the rounding.
    struct Case {
        double tempo;
        int bars, beats, steps, channels;
    } cases[] = {{150, 4, 4, 4, 2}, {97, 3, 4, 4, 1}, {140, 2, 3, 4, 2}, {121, 2, 6, 2, 2}};
    for (const Case& c : cases) {
        int stepsPerBar = c.beats * c.steps;
        std::string lead, drums;
        for (int i = 0; i < stepsPerBar; ++i) {
            // C5 is held through the bar and G5 starts on its last step, so its tail and echoes
            // have to wrap round to the beginning.
            lead += i == 0 ? "C5 " : i == stepsPerBar - 1 ? "G5 " : "- ";  // rings over the loop point
            drums += i % c.steps == 0 ? "k+h " : "h ";
        }
        std::ostringstream json;
        json << R"({"type": "music", "tempo": )" << c.tempo << R"(, "bars": )" << c.bars
             << R"(, "beats_per_bar": )" << c.beats << R"(, "steps_per_beat": )" << c.steps
             << R"(, "channels": )" << c.channels << R"(, "tracks": [
                 {"instrument": "pad", "gate": 1.0, "patterns": [")"
             << lead << R"("],
                  "delay": {"beats": 0.75, "feedback": 0.4, "mix": 0.4}},
                 {"instrument": "drums", "pan": 0.5, "patterns": [")"
             << drums << R"("]}]})";
        Recipe r = synth::ParseRecipe(json.str(), "loop", "loop.json");
        const auto& m = std::get<synth::Music>(r.body);
        Audio a = synth::Render(r);
        std::size_t bar = synth::BarFrames(m);
        SCOPED_TRACE("tempo " + std::to_string(c.tempo));
        EXPECT_EQ(a.channels, c.channels);
        EXPECT_EQ(a.Frames(), bar * c.bars);
        EXPECT_EQ(bar % stepsPerBar, 0u);
        // At tempo 97 an exact bar is 109113.4 frames. Sixteen steps of 6820 frames make 109120,
        // which is 6.6 off and within the 16 allowed.
        EXPECT_NEAR(double(bar), 44100.0 * 60.0 / c.tempo * c.beats,
                    stepsPerBar);                // tempo kept within a sample per step
        EXPECT_LE(synth::Measure(a).peak, 0.5);  // music sits below the effects
        ExpectSeamless(a, "loop");
    }
}

TEST(Synth, LoopingEffectIsSeamless) {
    // The saw makes 97 whole cycles in the second and the tremolo 7, so both end where they began.
    // Noise has no period, so its ends meet just when the renderer joins them.
    Audio a = RenderText(R"({"type": "effect", "duration": 1.0, "loop": true, "layers": [
        {"wave": "saw", "freq": 97, "distortion": 0.4, "tremolo": {"rate": 7, "depth": 0.5}},
        {"wave": "noise", "volume": 0.4, "lowpass": 2000}]})");
    EXPECT_EQ(a.Frames(), 44100u);
    ExpectSeamless(a, "loop effect");
}

TEST(Synth, MalformedRecipeGivesAClearError) {
    // Each message names the place of the mistake, such as layers[0].wave. The pattern of 3 steps
    // is measured against the default bar of 16; with beats_per_bar 1 a bar has 4 steps, so those
    // patterns fail for their contents and not their length. The last recipe would last 200 * 4 *
    // 60 / 40 = 1200 seconds.
    struct Case {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"type": "effect", "layers": [)", "not valid JSON"},
        {R"([1, 2])", "expected an object"},
        {R"({"layers": []})", "missing 'type'"},
        {R"({"type": "song"})", "unknown type 'song'"},
        {R"({"type": "effect", "duration": 1})", "needs 'layers'"},
        {R"({"type": "effect", "duration": 1, "layers": [{"wave": "sinx"}]})",
         "layers[0].wave: unknown wave 'sinx'"},
        {R"({"type": "effect", "duration": 1, "layers": [{"wave": "sine", "frq": 3}]})",
         "layers[0].frq: unknown field"},
        {R"({"type": "effect", "duration": 1, "layers": [{"wave": "sine", "freq": "H4"}]})",
         "'H4' is not a note name"},
        {R"({"type": "effect", "duration": 1, "layers": [{"wave": "sine", "volume": 9}]})",
         "layers[0].volume: value 9 is out of range"},
        {R"({"type": "effect", "duration": 1, "layers": [{"wave": "sine", "envelope": {"attack": "slow"}}]})",
         "layers[0].envelope.attack: expected a number"},
        {R"({"type": "effect", "layers": [{"wave": "sine"}]})", "give this layer a duration"},
        {R"({"type": "effect", "duration": 1, "layers": [{"wave": "sine", "volume": 0}]})",
         "renders silence"},
        {R"({"type": "effect", "duration": 1, "layers": [{"wave": "sine", "start": 2}]})",
         "starts after the sound ends"},
        {R"({"type": "music", "tracks": [{"instrument": "kazoo", "patterns": ["C4"]}]})",
         "unknown instrument 'kazoo'"},
        {R"({"type": "music", "tracks": [{"instrument": "bass", "patterns": ["C4 . ."]}]})",
         "tracks[0].patterns[0]: has 3 steps, a bar has 16"},
        {R"({"type": "music", "beats_per_bar": 1, "tracks": [{"instrument": "bass", "patterns": ["- C4 . ."]}]})",
         "step 1: '-' holds nothing"},
        {R"({"type": "music", "beats_per_bar": 1, "tracks": [{"instrument": "drums", "patterns": ["k x . ."]}]})",
         "step 2: 'x' is not a drum"},
        {R"({"type": "music", "beats_per_bar": 1, "tracks": [{"instrument": "lead", "patterns": ["C4 . . ."], "sequence": [0, 1]}]})",
         "tracks[0].sequence[1]: pattern 1 does not exist"},
        {R"({"type": "music", "tempo": 40, "bars": 200, "tracks": []})", "more than 120 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            (void)RenderText(c.json, "Broken");
            ADD_FAILURE() << "no error";
        } catch (const SynthError& e) {
            // An exception of another type is not caught here and fails the test, so bad input
            // must end in a SynthError.
            std::string what = e.what();
            EXPECT_EQ(what.rfind("Broken", 0), 0u) << what;  // names the recipe first
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
}

TEST(Synth, CommandLineReportsBadRecipesAndKeepsGoing) {
    TempDir dir;
    fs::path bad =
        dir.Write("Bad.json", R"({"type": "effect", "duration": 1, "layers": [{"wave": "sinx"}]})");
    fs::path good = dir.Write("Good.json", kBlip);
    fs::path missing = dir.path() / "Missing.json";
    std::ostringstream out, err;
    // The good recipe comes last on purpose: its file appears only if the run goes on after the
    // unknown wave and the missing file. The result is still 1, and the bad recipe leaves no
    // output behind.
    int rc = synth::RunCli({"--out-dir", dir.path().string(), bad.string(), missing.string(), good.string()},
                           out, err);
    EXPECT_EQ(rc, 1);
    EXPECT_NE(err.str().find(bad.string() + ": layers[0].wave: unknown wave 'sinx'"), std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find(missing.string() + ": cannot be read"), std::string::npos) << err.str();
    EXPECT_FALSE(fs::exists(dir.path() / "Bad.wav"));
    EXPECT_TRUE(fs::exists(dir.path() / "Good.wav"));

    std::ostringstream out2, err2;
    // Wrong usage gives 2, apart from the 1 for a failing recipe. An unknown option counts as
    // wrong usage even with a good recipe beside it.
    EXPECT_EQ(synth::RunCli({}, out2, err2), 2);
    EXPECT_NE(err2.str().find("usage"), std::string::npos);
    EXPECT_EQ(synth::RunCli({"--bogus", good.string()}, out2, err2), 2);
}

// The shipped content: every cue of the audio asset has its recipe, and every recipe renders well.
TEST(SynthContent, EveryCueOfTheAudioAssetHasARecipe) {
    std::string text = ReadAll(fs::path(DROVIK_SOURCE_DIR) / "content/Audio/AudioActionManager.json");
    // With exceptions switched off, bad JSON gives a discarded value. A missing file reads as
    // empty text and ends the same way, at the assertion below.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    ASSERT_FALSE(doc.is_discarded());
    ASSERT_TRUE(doc["actions"].is_array());
    std::set<std::string> names;
    for (const auto& action : doc["actions"]) {
        std::string name = action.value("name", "");
        EXPECT_TRUE(names.insert(name).second) << "twice: " << name;
        // A recipe is needed under the cue's own name and, further down, under the name of each of
        // its clips.
        EXPECT_TRUE(fs::exists(kRecipeDir / (name + ".json"))) << name;
        ASSERT_TRUE(action["clips"].is_array()) << name;
        EXPECT_FALSE(action["clips"].empty()) << name;
        for (const auto& clip : action["clips"]) {
            std::string file = clip.value("clip", "");
            EXPECT_TRUE(fs::exists(kRecipeDir / (file + ".json"))) << name << " -> " << file;
            // The default of -1 makes a clip without a volume fail the range check instead of
            // passing unnoticed.
            double volume = clip.value("volume", -1.0);
            EXPECT_TRUE(volume > 0 && volume <= 1) << name;
            // A background cue has to repeat, so its clips must be marked as looping and be made
            // from music recipes.
            if (action.value("isBackground", false)) {
                EXPECT_TRUE(clip.value("loop", false)) << name;
                Recipe r = synth::LoadRecipe(kRecipeDir / (file + ".json"));
                EXPECT_TRUE(r.IsMusic()) << name;
            }
        }
    }
    // An exact count, so adding or removing a cue means changing this number. The names below must
    // stay out of the asset.
    EXPECT_EQ(names.size(), 96u);
    for (const char* absent : {"None", "OnBuyMagnet", "OnBuyTurbo", "OnBuyTripleRockets"})
        EXPECT_EQ(names.count(absent), 0u);
}

TEST(SynthContent, EveryRecipeRendersAudibleAndInRange) {
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(kRecipeDir)) {
        if (entry.path().extension() != ".json") continue;
        ++count;
        std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        Recipe r = synth::LoadRecipe(entry.path());
        Audio a = synth::Render(r);
        synth::Stats s = synth::Measure(a);
        double peakDb = 20 * std::log10(s.peak);
        if (r.IsMusic()) {
            const auto& m = std::get<synth::Music>(r.body);
            // Music lasts a whole number of bars, with no tail behind the last one, so that it can
            // repeat in time.
            EXPECT_EQ(a.Frames(), synth::BarFrames(m) * m.bars);
            // Music has to peak at least 2.5 dB below the -3 dB of the effects, so that they are
            // heard over it.
            EXPECT_LE(peakDb, -5.5);
            EXPECT_GT(a.Seconds(), 5.0);
            ExpectSeamless(a, name);
        } else {
            EXPECT_EQ(a.channels, 1);
            EXPECT_NEAR(peakDb, -3.0, 0.1);
            EXPECT_LT(a.Seconds(), 4.0);
            // A one-shot effect may end anywhere; the loop point is compared just for those marked
            // as loops.
            if (std::get<synth::Effect>(r.body).loop) ExpectSeamless(a, name);
        }
        // -40 dB is a hundredth of full scale. A silent sound would give minus infinity and fail
        // as well.
        EXPECT_GT(20 * std::log10(s.rms), -40.0) << "too quiet to hear";
    }
    // A lower bound, since clips may have recipes of their own besides the 96 cues. It also fails
    // the test if the folder turns out empty, when the loop above would have checked nothing.
    EXPECT_GE(count, 96u);
}
