// Reading recipes: strict, so that a typo in a recipe stops the build with a message naming
// the file, the field and what is wrong, instead of silently making a different sound.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/synth/synth_internal.h"

namespace synth {
namespace {

using json = nlohmann::json;

// One JSON value together with its path, so that each check can name the exact field, as in
// "jump.json: layers[0].volume: expected a number". It keeps references to the value and the
// source text rather than copies, so the parsed document and that string must outlive each Node
// made from them.
class Node {
public:
    Node(const json& value, std::string path, const std::string& source)
        : value_(value), path_(std::move(path)), source_(source) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw SynthError(source_ + ": " + (path_.empty() ? "" : path_ + ": ") + what);
    }

    const json& Value() const { return value_; }
    const std::string& Path() const { return path_; }

    void RequireObject() const {
        if (!value_.is_object()) Fail("expected an object");
    }

    // Turns a misspelt key into an error that lists the valid ones: "volum" in a layer fails
    // instead of leaving the volume at its default. The parse functions call it first, so it also
    // rejects values that are not objects.
    void AllowOnly(std::initializer_list<const char*> keys) const {
        RequireObject();
        for (auto it = value_.begin(); it != value_.end(); ++it) {
            bool known = std::any_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; });
            if (!known) {
                std::string list;
                for (const char* k : keys) list += (list.empty() ? "" : ", ") + std::string(k);
                Child(it.key()).Fail("unknown field (known fields: " + list + ")");
            }
        }
    }

    // False for anything that is not an object, so it can be asked of any value; Child, by
    // contrast, needs the key to exist.
    bool Has(const std::string& key) const { return value_.is_object() && value_.contains(key); }

    Node Child(const std::string& key) const {
        return Node(value_.at(key), path_.empty() ? key : path_ + "." + key, source_);
    }

    // The items refer to the document, not to this Node, so looping over n.Child("steps").Items()
    // works although the Node that Child returned is already gone.
    std::vector<Node> Items() const {
        if (!value_.is_array()) Fail("expected a list");
        std::vector<Node> items;
        for (std::size_t i = 0; i < value_.size(); ++i)
            items.emplace_back(value_[i], path_ + "[" + std::to_string(i) + "]", source_);
        return items;
    }

    double AsNumber(double lo, double hi) const {
        if (!value_.is_number()) Fail("expected a number");
        double v = value_.get<double>();
        if (!std::isfinite(v) || v < lo || v > hi) {
            std::ostringstream os;
            os << "value " << v << " is out of range (" << lo << " to " << hi << ")";
            Fail(os.str());
        }
        return v;
    }

    int AsInt(int lo, int hi) const {
        // A value written as 8.0 is stored as floating point and rejected here, although it is
        // whole.
        if (!value_.is_number_integer()) Fail("expected a whole number");
        long long v = value_.get<long long>();
        if (v < lo || v > hi)
            Fail("value " + std::to_string(v) + " is out of range (" + std::to_string(lo) + " to " +
                 std::to_string(hi) + ")");
        return int(v);
    }

    std::string AsString() const {
        if (!value_.is_string()) Fail("expected a text");
        return value_.get<std::string>();
    }

    bool AsBool() const {
        if (!value_.is_boolean()) Fail("expected true or false");
        return value_.get<bool>();
    }

    // The fallback is returned without a range check. Callers depend on this for markers such as
    // -1: a layer's duration accepts 0.001 to 120 from the recipe, yet stays at -1 when left out.
    double Number(const std::string& key, double fallback, double lo, double hi) const {
        return Has(key) ? Child(key).AsNumber(lo, hi) : fallback;
    }
    int Int(const std::string& key, int fallback, int lo, int hi) const {
        return Has(key) ? Child(key).AsInt(lo, hi) : fallback;
    }
    bool Bool(const std::string& key, bool fallback) const {
        return Has(key) ? Child(key).AsBool() : fallback;
    }

private:
    const json& value_;
    std::string path_;
    const std::string& source_;
};

constexpr double kMaxSeconds = 120.0;
constexpr double kMaxFreq = 20000.0;

// "A4" = 69, "C#5", "Bb2"; -1 when the text is not a note name.
int ParseNoteName(const std::string& text) {
    // Bb2 goes: B is 11 semitones above C, the flat makes it 10, and (2 + 1) * 12 + 10 = 46. The
    // letter may be lower case, so b4 is the note B, while the second b in bb2 is the flat.
    // Accidentals may cross the octave: Cb4 is 59, the same as B3.
    if (text.size() < 2) return -1;
    static const int pitch[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    char letter = char(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter < 'A' || letter > 'G') return -1;
    int pc = pitch[letter - 'A'];
    std::size_t i = 1;
    if (text[i] == '#') {
        ++pc;
        ++i;
    } else if (text[i] == 'b') {
        --pc;
        ++i;
    }
    if (i >= text.size()) return -1;
    bool negative = text[i] == '-';
    if (negative) ++i;
    if (i >= text.size() || i + 1 < text.size() || !std::isdigit(static_cast<unsigned char>(text[i])))
        return -1;
    int octave = (text[i] - '0') * (negative ? -1 : 1);
    return (octave + 1) * 12 + pc;
}

double MidiToFreq(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A frequency in Hz, or a note name such as "C5".
double ParseFreq(const Node& n, double lo, double hi) {
    // A note name skips the lo..hi check. The names reach from 0 (8.2 Hz) to 132 for B#9 (about
    // 16744 Hz), which lies inside the limits ParseLayer passes.
    if (n.Value().is_string()) {
        int note = ParseNoteName(n.AsString());
        if (note < 0) n.Fail("'" + n.AsString() + "' is not a note name (like A4, C#5, Bb2)");
        return MidiToFreq(note);
    }
    return n.AsNumber(lo, hi);
}

Wave ParseWave(const Node& n) {
    std::string w = n.AsString();
    if (w == "sine") return Wave::Sine;
    if (w == "square") return Wave::Square;
    if (w == "saw") return Wave::Saw;
    if (w == "triangle") return Wave::Triangle;
    if (w == "noise") return Wave::Noise;
    n.Fail("unknown wave '" + w + "' (expected sine, square, saw, triangle or noise)");
}

// Each fallback is the value already in e, so fields left out keep what the Layer default or the
// instrument preset put there. Giving only release on the bass preset keeps its 0.004 s attack.
void ParseEnvelope(const Node& n, Envelope& e) {
    n.AllowOnly({"attack", "decay", "sustain", "release", "curve"});
    e.attack = n.Number("attack", e.attack, 0, kMaxSeconds);
    e.decay = n.Number("decay", e.decay, 0, kMaxSeconds);
    e.sustain = n.Number("sustain", e.sustain, 0, 1);
    e.release = n.Number("release", e.release, 0, kMaxSeconds);
    e.curve = n.Number("curve", e.curve, 0.1, 10);
}

void ParseModulation(const Node& n, Modulation& m, double maxDepth) {
    n.AllowOnly({"rate", "depth", "delay"});
    m.rate = n.Number("rate", m.rate, 0, 1000);
    m.depth = n.Number("depth", m.depth, 0, maxDepth);
    m.delay = n.Number("delay", m.delay, 0, kMaxSeconds);
}

void ParseDelay(const Node& n, Delay& d, bool music) {
    if (music)
        n.AllowOnly({"time", "beats", "feedback", "mix"});
    else
        n.AllowOnly({"time", "feedback", "mix"});
    d.time = n.Number("time", d.time, 0, 2);
    if (music) d.beats = n.Number("beats", d.beats, 0, 8);
    d.feedback = n.Number("feedback", d.feedback, 0, 0.95);
    d.mix = n.Number("mix", d.mix, 0, 1);
    // For an effect beats was never read and is still 0, so time alone decides.
    if (d.time <= 0 && d.beats <= 0) n.Fail("a delay needs a time" + std::string(music ? " or beats" : ""));
}

// `ratio`: frequencies are ratios to the note (instrument layers) rather than Hz.
void ParseLayer(const Node& n, Layer& l, bool ratio) {
    n.AllowOnly({"wave",    "start",       "duration", "freq",         "freq_end",   "sweep_time",
                 "sweep",   "duty",        "volume",   "detune",       "envelope",   "vibrato",
                 "tremolo", "fm",          "steps",    "step_time",    "retrigger",  "step_loop",
                 "lowpass", "lowpass_end", "highpass", "filter_order", "distortion", "crush"});
    // The wave has to be read first: it decides the default frequency and the lowest one allowed.
    if (n.Has("wave")) l.wave = ParseWave(n.Child("wave"));
    if (l.wave == Wave::Noise && !ratio) l.freq = 0;  // white noise unless a rate is given
    l.start = n.Number("start", l.start, 0, kMaxSeconds);
    l.duration = n.Number("duration", l.duration, 0.001, kMaxSeconds);
    // Only noise in an effect may have a frequency of 0; instrument layers hold ratios, where 1 is
    // the note itself and 64 is six octaves above.
    double lo = ratio ? 0.01 : (l.wave == Wave::Noise ? 0 : 1);
    double hi = ratio ? 64 : kMaxFreq;
    if (n.Has("freq")) l.freq = ratio ? n.Child("freq").AsNumber(lo, hi) : ParseFreq(n.Child("freq"), lo, hi);
    if (n.Has("freq_end"))
        l.freqEnd = ratio ? n.Child("freq_end").AsNumber(lo, hi) : ParseFreq(n.Child("freq_end"), lo, hi);
    if (l.wave != Wave::Noise && l.freq <= 0) n.Fail("freq: a tone needs a frequency above 0");
    l.sweepTime = n.Number("sweep_time", l.sweepTime, 0.001, kMaxSeconds);
    if (n.Has("sweep")) {
        std::string s = n.Child("sweep").AsString();
        if (s == "linear")
            l.linearSweep = true;
        else if (s == "exp")
            l.linearSweep = false;
        else
            n.Child("sweep").Fail("unknown sweep '" + s + "' (expected exp or linear)");
    }
    // RenderLayer computes the logarithm of freq_end / freq, so a start at 0, the default for
    // noise, would divide by zero.
    if (n.Has("freq_end") && l.freq <= 0 && !l.linearSweep)
        n.Fail("freq: an exponential sweep needs a start frequency above 0");
    l.duty = n.Number("duty", l.duty, 0.01, 0.99);
    l.volume = n.Number("volume", l.volume, 0, 4);
    l.detuneCents = n.Number("detune", l.detuneCents, -2400, 2400);
    if (n.Has("envelope")) ParseEnvelope(n.Child("envelope"), l.env);
    if (n.Has("vibrato")) ParseModulation(n.Child("vibrato"), l.vibrato, 24);
    if (n.Has("tremolo")) ParseModulation(n.Child("tremolo"), l.tremolo, 1);
    if (n.Has("fm")) {
        Node fm = n.Child("fm");
        fm.AllowOnly({"ratio", "index", "index_end"});
        // An empty fm object already switches modulation on with ratio 1 and index 1. Leaving
        // index_end out stores -1, which keeps the index constant.
        l.fmRatio = fm.Number("ratio", 1, 0.01, 32);
        l.fmIndex = fm.Number("index", 1, 0, 50);
        l.fmIndexEnd = fm.Number("index_end", -1, 0, 50);
    }
    if (n.Has("steps")) {
        for (const Node& s : n.Child("steps").Items()) l.steps.push_back(s.AsNumber(-96, 96));
        if (l.steps.empty()) n.Child("steps").Fail("the list is empty");
        // Without a step_time it would stay 0, and RenderLayer would silently ignore the steps.
        if (!n.Has("step_time")) n.Fail("steps need a step_time");
    }
    l.stepTime = n.Number("step_time", l.stepTime, 0.001, kMaxSeconds);
    l.stepRetrigger = n.Bool("retrigger", l.stepRetrigger);
    l.stepLoop = n.Bool("step_loop", l.stepLoop);
    l.lowpass = n.Number("lowpass", l.lowpass, 0, kMaxFreq);
    l.lowpassEnd = n.Number("lowpass_end", l.lowpassEnd, 1, kMaxFreq);
    if (l.lowpassEnd > 0 && l.lowpass <= 0) n.Fail("lowpass_end needs a lowpass to start from");
    l.highpass = n.Number("highpass", l.highpass, 0, kMaxFreq);
    l.filterOrder = n.Int("filter_order", l.filterOrder, 1, 4);
    l.distortion = n.Number("distortion", l.distortion, 0, 1);
    l.crush = n.Number("crush", l.crush, 0, kSampleRate);
}

Effect ParseEffect(const Node& root) {
    // ParseRecipe has already read type, and about is accepted but not used; both must be listed
    // or AllowOnly would refuse them.
    root.AllowOnly({"type", "about", "duration", "layers", "lowpass", "highpass", "distortion", "delay",
                    "loop", "loop_crossfade", "peak_db"});
    Effect e;
    e.duration = root.Number("duration", e.duration, 0.005, kMaxSeconds);
    if (!root.Has("layers")) root.Fail("an effect needs 'layers'");
    for (const Node& ln : root.Child("layers").Items()) {
        Layer l;
        ParseLayer(ln, l, false);
        // A layer without a duration lasts until the effect ends, and an effect without one ends
        // with its longest layer. If both are missing, neither length can be worked out.
        if (l.duration < 0 && e.duration < 0) ln.Fail("give this layer a duration, or the effect one");
        e.layers.push_back(std::move(l));
    }
    if (e.layers.empty()) root.Child("layers").Fail("an effect needs at least one layer");
    e.lowpass = root.Number("lowpass", e.lowpass, 0, kMaxFreq);
    e.highpass = root.Number("highpass", e.highpass, 0, kMaxFreq);
    e.distortion = root.Number("distortion", e.distortion, 0, 1);
    if (root.Has("delay")) ParseDelay(root.Child("delay"), e.delay, false);
    e.loop = root.Bool("loop", e.loop);
    e.loopCrossfade = root.Number("loop_crossfade", e.loopCrossfade, 0.001, 2);
    e.peakDb = root.Number("peak_db", e.peakDb, -40, 0);
    return e;
}

int ParseDrumToken(const std::string& t) {
    if (t == "k") return int(Drum::Kick);
    if (t == "s") return int(Drum::Snare);
    if (t == "h") return int(Drum::HatClosed);
    if (t == "o") return int(Drum::HatOpen);
    if (t == "c") return int(Drum::Crash);
    if (t == "t") return int(Drum::Tom);
    if (t == "p") return int(Drum::Clap);
    return -1;
}

// One bar: one token per step, separated by spaces ("|" ignored). "." rests, "-" holds the
// note before it, "C4+E4" plays a chord; for drums k kick, s snare, h hat, o open hat,
// c crash, t tom, p clap ("k+h" together).
std::vector<NoteEvent> ParsePattern(const Node& n, bool drums, int stepsPerBar) {
    // With four steps to a bar, "C4 - . E4" becomes two events: note 60 at step 0 with length 2,
    // and note 64 at step 3 with length 1.
    std::istringstream in(n.AsString());
    std::vector<std::string> tokens;
    for (std::string t; in >> t;)
        if (t != "|") tokens.push_back(t);
    // This count also guarantees that tokens[step] exists for each step below.
    if (int(tokens.size()) != stepsPerBar)
        n.Fail("has " + std::to_string(tokens.size()) + " steps, a bar has " + std::to_string(stepsPerBar));
    std::vector<NoteEvent> events;
    bool holding = false;
    for (int step = 0; step < stepsPerBar; ++step) {
        const std::string& t = tokens[step];
        if (t == ".") {
            holding = false;
            continue;
        }
        if (t == "-") {
            // holding starts false in every pattern, so a bar cannot begin with '-' and continue a
            // note from the bar before. When it is true, events has at least one entry to
            // lengthen.
            if (!holding)
                n.Fail("step " + std::to_string(step + 1) + ": '-' holds nothing (no note before it)");
            ++events.back().length;
            continue;
        }
        NoteEvent ev;
        ev.step = step;
        std::size_t pos = 0;
        // The <= matters for a trailing plus: "k+" leaves an empty part at the end, which must be
        // looked at and refused rather than dropped.
        while (pos <= t.size()) {
            std::size_t plus = t.find('+', pos);
            std::string part = t.substr(pos, plus == std::string::npos ? std::string::npos : plus - pos);
            int id = drums ? ParseDrumToken(part) : ParseNoteName(part);
            // Notes are limited to C0 (12) up to C9 (120); drum ids start at 0 and only have to be
            // known.
            if (id < 0 || (!drums && (id < 12 || id > 120)))
                n.Fail("step " + std::to_string(step + 1) + ": '" + part + "' is not " +
                       (drums ? "a drum (k, s, h, o, c, t, p)" : "a note name (like A4, C#5, Bb2)"));
            ev.notes.push_back(id);
            if (plus == std::string::npos) break;
            pos = plus + 1;
        }
        events.push_back(std::move(ev));
        // Drum hits have their own fixed length, so '-' after one is an error.
        holding = !drums;
    }
    return events;
}

// Takes its voice from the track's own layers or from a preset, then applies the track-wide
// overrides. m must already hold the beats per bar and steps per beat, since they fix how many
// tokens a pattern needs.
Track ParseTrack(const Node& n, const Music& m) {
    n.AllowOnly({"instrument", "layers", "volume", "pan", "gate", "patterns", "sequence", "transpose",
                 "delay", "wave", "duty", "envelope", "lowpass", "vibrato"});
    Track t;
    if (n.Has("layers")) {
        t.instrument = "custom";
        for (const Node& ln : n.Child("layers").Items()) {
            Layer l;
            // The Layer default of 440 is meant in Hz; as a ratio it would play 440 times the
            // note's frequency.
            l.freq = 1.0;
            ParseLayer(ln, l, true);
            t.voice.push_back(std::move(l));
        }
        if (t.voice.empty()) n.Child("layers").Fail("the list is empty");
    } else {
        if (!n.Has("instrument")) n.Fail("a track needs an 'instrument' (or its own 'layers')");
        t.instrument = n.Child("instrument").AsString();
        // The drum kit has no entry among the presets, so voice stays empty and the overrides
        // below have no layer to act on.
        t.isDrums = t.instrument == "drums";
        if (!t.isDrums && !InstrumentPreset(t.instrument, t.voice)) {
            std::string list = "drums";
            for (const auto& name : InstrumentNames()) list += ", " + name;
            n.Child("instrument").Fail("unknown instrument '" + t.instrument + "' (known: " + list + ")");
        }
    }
    for (Layer& l : t.voice) {
        // The override reaches every layer: wave set to sine on bass turns both its saw and its
        // square into sines, while the volume and detune of each stay.
        if (n.Has("wave")) l.wave = ParseWave(n.Child("wave"));
        l.duty = n.Number("duty", l.duty, 0.01, 0.99);
        if (n.Has("envelope")) ParseEnvelope(n.Child("envelope"), l.env);
        if (n.Has("lowpass")) l.lowpass = n.Child("lowpass").AsNumber(0, kMaxFreq);
        if (n.Has("vibrato")) ParseModulation(n.Child("vibrato"), l.vibrato, 24);
    }
    t.volume = n.Number("volume", t.volume, 0, 4);
    t.pan = n.Number("pan", t.pan, -1, 1);
    t.gate = n.Number("gate", t.gate, 0.05, 1);
    if (!n.Has("patterns")) n.Fail("a track needs 'patterns'");
    int stepsPerBar = m.beatsPerBar * m.stepsPerBeat;
    for (const Node& p : n.Child("patterns").Items())
        t.patterns.push_back(ParsePattern(p, t.isDrums, stepsPerBar));
    if (t.patterns.empty()) n.Child("patterns").Fail("the list is empty");
    if (n.Has("sequence")) {
        for (const Node& s : n.Child("sequence").Items()) {
            int idx = s.AsInt(0, 1000);
            if (idx >= int(t.patterns.size()))
                s.Fail("pattern " + std::to_string(idx) + " does not exist (there are " +
                       std::to_string(t.patterns.size()) + ", counted from 0)");
            t.sequence.push_back(idx);
        }
        if (t.sequence.empty()) n.Child("sequence").Fail("the list is empty");
    }
    if (n.Has("transpose")) {
        Node tr = n.Child("transpose");
        // A single number is stored as a one-entry list, which repeats for each bar: 5 raises the
        // whole loop by 5 semitones.
        if (tr.Value().is_array()) {
            for (const Node& s : tr.Items()) t.transpose.push_back(s.AsInt(-48, 48));
            if (t.transpose.empty()) tr.Fail("the list is empty");
        } else {
            t.transpose.push_back(tr.AsInt(-48, 48));
        }
    }
    if (n.Has("delay")) ParseDelay(n.Child("delay"), t.delay, true);
    return t;
}

Music ParseMusic(const Node& root) {
    root.AllowOnly({"type", "about", "tempo", "bars", "beats_per_bar", "steps_per_beat", "channels", "tracks",
                    "peak_db"});
    Music m;
    m.tempo = root.Number("tempo", m.tempo, 30, 300);
    m.bars = root.Int("bars", m.bars, 1, 256);
    m.beatsPerBar = root.Int("beats_per_bar", m.beatsPerBar, 1, 16);
    m.stepsPerBeat = root.Int("steps_per_beat", m.stepsPerBeat, 1, 12);
    m.channels = root.Int("channels", m.channels, 1, 2);
    m.peakDb = root.Number("peak_db", m.peakDb, -40, 0);
    // 8 bars of 4 beats at tempo 120 last 8 * 4 * 60 / 120 = 16 s. The limits on the single fields
    // are not enough: 256 bars of 16 beats at tempo 30 would last 8192 s.
    double seconds = m.bars * m.beatsPerBar * 60.0 / m.tempo;
    if (seconds > kMaxSeconds)
        root.Fail("the loop would last " + std::to_string(int(seconds)) + " s, more than 120 s");
    if (!root.Has("tracks")) root.Fail("music needs 'tracks'");
    // The tracks come last because ParseTrack reads the bar layout from m.
    for (const Node& tn : root.Child("tracks").Items()) m.tracks.push_back(ParseTrack(tn, m));
    if (m.tracks.empty()) root.Child("tracks").Fail("music needs at least one track");
    return m;
}

}  // namespace

Recipe ParseRecipe(const std::string& jsonText, const std::string& name, const std::string& source) {
    // doc must live until the recipe is complete, since the Nodes refer into it; the Recipe itself
    // holds copies only.
    json doc;
    try {
        doc = json::parse(jsonText);
    } catch (const json::exception& e) { throw SynthError(source + ": not valid JSON: " + e.what()); }
    Node root(doc, "", source);
    // Checked before Has, which answers false for a list or a number and would report a missing
    // type instead.
    root.RequireObject();
    if (!root.Has("type")) root.Fail("missing 'type' (effect or music)");
    std::string type = root.Child("type").AsString();
    Recipe r;
    r.name = name;
    r.source = source;
    if (type == "effect")
        r.body = ParseEffect(root);
    else if (type == "music")
        r.body = ParseMusic(root);
    else
        root.Child("type").Fail("unknown type '" + type + "' (expected effect or music)");
    return r;
}

// The clip takes its name from the file: sounds/jump.json becomes jump, and RunCli by default
// writes jump.wav. An empty file gives empty text, which ParseRecipe refuses as invalid JSON.
Recipe LoadRecipe(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SynthError(path.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseRecipe(text.str(), path.stem().string(), path.string());
}

}  // namespace synth
