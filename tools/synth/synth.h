#pragma once
// The build-time sound synthesiser: recipes (small JSON files) in, 16-bit PCM WAV out.
// Effects are layered oscillators with envelopes, sweeps, filters and a delay; music loops come
// from a small step sequencer whose loop length is always a whole number of bars.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;

// Every problem with a recipe: the message names the file and what is wrong.
class SynthError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Wave { Sine, Square, Saw, Triangle, Noise };

struct Envelope {
    double attack = 0.005;
    double decay = 0.0;
    double sustain = 1.0;
    double release = 0.02;
    double curve = 1.0;  // > 1 bends decay and release towards a faster, more percussive fall
};

struct Modulation {
    double rate = 0.0;   // Hz
    double depth = 0.0;  // vibrato: semitones; tremolo: 0..1 of the amplitude
    double delay = 0.0;  // seconds before it starts (fades in over the same time)
};

struct Layer {
    Wave wave = Wave::Sine;
    double start = 0.0;       // seconds from the start of the sound
    double duration = -1.0;   // seconds; < 0: until the end of the sound
    double freq = 440.0;      // Hz (for instruments: a ratio to the note's frequency)
    double freqEnd = -1.0;    // < 0: no sweep
    double sweepTime = -1.0;  // seconds the sweep takes; < 0: the whole layer
    bool linearSweep = false;
    double duty = 0.5;  // square only
    double volume = 1.0;
    double detuneCents = 0.0;
    Envelope env;
    Modulation vibrato;
    Modulation tremolo;
    double fmRatio = 0.0;  // phase modulation by a sine at freq * ratio
    double fmIndex = 0.0;
    double fmIndexEnd = -1.0;
    std::vector<double> steps;  // semitone offsets, one per stepTime (arpeggios, jingles)
    double stepTime = 0.0;
    bool stepRetrigger = false;  // each step restarts the envelope
    bool stepLoop = false;       // steps repeat instead of holding the last one
    double lowpass = 0.0;        // Hz, 0: off
    double lowpassEnd = -1.0;
    double highpass = 0.0;
    int filterOrder = 1;      // one-pole stages per filter
    double distortion = 0.0;  // 0..1
    double crush = 0.0;       // sample-and-hold rate in Hz, 0: off
};

struct Delay {
    double time = 0.0;   // seconds
    double beats = 0.0;  // music only: the time in beats (wins over time)
    double feedback = 0.3;
    double mix = 0.3;
};

struct Effect {
    double duration = -1.0;  // < 0: the end of the longest layer (plus the delay's tail)
    std::vector<Layer> layers;
    double lowpass = 0.0;
    double highpass = 0.0;
    double distortion = 0.0;
    Delay delay;
    bool loop = false;  // the end runs seamlessly into the start
    double loopCrossfade = 0.05;
    double peakDb = -3.0;
};

struct NoteEvent {
    int step = 0;
    int length = 1;          // steps
    std::vector<int> notes;  // MIDI note numbers, or drum ids for a kit
};

enum class Drum { Kick, Snare, HatClosed, HatOpen, Crash, Tom, Clap };

struct Track {
    std::string instrument;
    bool isDrums = false;
    std::vector<Layer> voice;  // the instrument's layers (freq is a ratio)
    double volume = 1.0;
    double pan = 0.0;                              // -1 left .. 1 right
    double gate = 0.9;                             // fraction of the note's length before the release
    std::vector<std::vector<NoteEvent>> patterns;  // one bar each
    std::vector<int> sequence;                     // pattern per bar, repeated
    std::vector<int> transpose;                    // semitones per bar, repeated
    Delay delay;
};

struct Music {
    double tempo = 120.0;
    int bars = 8;
    int beatsPerBar = 4;
    int stepsPerBeat = 4;
    int channels = 2;
    std::vector<Track> tracks;
    double peakDb = -7.0;
};

struct Recipe {
    std::string name;    // the clip name: the recipe's file name without extension
    std::string source;  // where it came from, for messages (usually its path)
    std::variant<Effect, Music> body;
    bool IsMusic() const { return std::holds_alternative<Music>(body); }
};

// Rendered sound: interleaved float samples in -1..1.
struct Audio {
    int sampleRate = kSampleRate;
    int channels = 1;
    std::vector<float> samples;
    std::size_t Frames() const { return channels ? samples.size() / channels : 0; }
    double Seconds() const { return double(Frames()) / sampleRate; }
};

struct Stats {
    double peak = 0.0;
    double rms = 0.0;
};

// Parsing. `source` names the recipe in error messages (usually its path).
Recipe ParseRecipe(const std::string& jsonText, const std::string& name, const std::string& source);
Recipe LoadRecipe(const std::filesystem::path& path);

// Rendering.
Audio Render(const Recipe& recipe);
// Frames in one bar of a music recipe; a rendered loop is exactly bars x this.
std::size_t BarFrames(const Music& music);
Stats Measure(const Audio& audio);

// 16-bit PCM WAV.
std::string EncodeWav(const Audio& audio);
bool WriteWav(const std::filesystem::path& path, const Audio& audio);

// The command line: drovik_synth [--out-dir DIR | -o FILE] [--stats] recipe.json...
// Returns the exit code; every message goes to `out` or `err`, nothing throws.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace synth
