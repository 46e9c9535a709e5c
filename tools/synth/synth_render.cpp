// Turning a recipe into samples: effects mix their layers through a small master chain;
// music renders each track's notes onto a circular bar grid, so every tail wraps into the
// start and the loop is seamless.
#include <algorithm>
#include <cmath>

#include "tools/synth/synth_internal.h"

namespace synth {
namespace {

constexpr double kPi = 3.141592653589793;

std::size_t Frames(double seconds) { return std::size_t(std::max(0.0, std::round(seconds * kSampleRate))); }

// One-pole filter coefficient, 1 - exp(-2 pi fc / fs). The clamp keeps it above 0, where the
// filter would stand still, and at most about 0.94 for a cutoff near half the sample rate.
double Coefficient(double cutoff) {
    cutoff = std::clamp(cutoff, 1.0, kSampleRate * 0.45);
    return 1.0 - std::exp(-2.0 * kPi * cutoff / kSampleRate);
}

// Scales so that the largest absolute sample lands on peakDb; -6 dB means a peak of about 0.5. The
// silence check also keeps the division away from zero.
void Normalise(std::vector<float>& s, double peakDb, const std::string& source) {
    double peak = 0;
    for (float v : s) peak = std::max(peak, double(std::fabs(v)));
    if (peak < 1e-6) throw SynthError(source + ": the recipe renders silence");
    double gain = std::pow(10.0, peakDb / 20.0) / peak;
    for (float& v : s) v = float(v * gain);
}

// Echoes; on a loop the line runs over the buffer twice so the echoes of the end reach the start.
void ApplyDelay(std::vector<float>& s, std::size_t delayFrames, double feedback, double mix, bool circular) {
    // A zero-length line has no slot to read, and pos % 0 is undefined.
    if (delayFrames == 0 || s.empty()) return;
    std::vector<float> dry = s;
    std::vector<double> line(delayFrames, 0.0);
    std::size_t pos = 0;
    // Pass 0 only charges the line and pass 1 writes the output. pos carries over: with 10 frames
    // and a delay of 3, pass 1 starts at slot 1, which frame 7 filled, exactly 3 frames before the
    // wrap.
    for (int pass = circular ? 0 : 1; pass < 2; ++pass) {
        for (std::size_t n = 0; n < dry.size(); ++n) {
            double wet = line[pos];
            line[pos] = dry[n] + feedback * wet;
            pos = (pos + 1) % delayFrames;
            if (pass == 1) s[n] = float(dry[n] + mix * wet);
        }
    }
}

void Distort(std::vector<float>& s, double amount) {
    if (amount <= 0) return;
    // amount 0.5 gives a drive of 13. Dividing by tanh(drive) maps an input of 1 back to 1, so
    // only the curve between changes.
    double drive = 1.0 + amount * 24.0, norm = std::tanh(drive);
    for (float& v : s) v = float(std::tanh(drive * v) / norm);
}

void Filter(std::vector<float>& s, double lowpass, double highpass) {
    if (lowpass > 0) {
        double a = Coefficient(lowpass), y = 0;
        for (float& v : s) v = float(y += a * (v - y));
    }
    if (highpass > 0) {
        double a = Coefficient(highpass), y = 0;
        for (float& v : s) {
            // y follows the slow part of the signal; taking it away leaves what lies above the
            // cutoff.
            y += a * (v - y);
            v = float(v - y);
        }
    }
}

Audio RenderEffect(const Effect& e, const std::string& name, const std::string& source) {
    const std::uint64_t seed = HashName(name);
    double end = 0;
    for (std::size_t i = 0; i < e.layers.size(); ++i) {
        const Layer& l = e.layers[i];
        // A negative layer duration means "until the sound ends", so such a layer needs an effect
        // duration: with start 0 and duration 0, dur is 0 and this throws.
        double dur = l.duration >= 0 ? l.duration : e.duration - l.start;
        if (dur <= 0)
            throw SynthError(source + ": layers[" + std::to_string(i) + "] starts after the sound ends");
        end = std::max(end, l.start + dur);
    }
    double tail = 0;
    if (e.delay.time > 0) {
        // Number of echoes until feedback^n falls to 1%. Feedback 0.5 gives 6.6, rounded up to 7,
        // so a 0.2 s delay adds 0.2 * 8 = 1.6 s. The floor of 0.05 avoids log(0).
        double repeats = std::log(0.01) / std::log(std::max(0.05, e.delay.feedback));
        tail = std::min(3.0, e.delay.time * (1.0 + std::ceil(repeats)));
    }
    const double duration = e.duration > 0 ? e.duration : end + (e.loop ? 0 : tail);
    const double crossfade = e.loop ? std::min(e.loopCrossfade, duration / 2) : 0;
    const std::size_t loopFrames = Frames(duration);
    // A loop renders extra frames past its end, which are blended into the start below and then
    // cut off.
    std::vector<float> mix(loopFrames + Frames(crossfade), 0.0f);

    for (std::size_t i = 0; i < e.layers.size(); ++i) {
        const Layer& l = e.layers[i];
        // An open-ended layer of a loop also fills the crossfade: duration 2, crossfade 0.5 and
        // start 0 give 2.5 s.
        double total = l.duration >= 0 ? l.duration : duration + crossfade - l.start;
        double gate = std::max(0.0, total - l.env.release);
        if (e.loop && l.duration < 0) gate = total;  // held through the loop point
        // The seed comes from the recipe name and the layer index, so renaming the effect or
        // reordering its layers changes the seeds.
        std::vector<float> s = RenderLayer(l, 0, gate, total, MixSeed(seed, i));
        std::size_t at = Frames(l.start);
        for (std::size_t k = 0; k < s.size() && at + k < mix.size(); ++k) mix[at + k] += s[k];
    }

    Filter(mix, e.lowpass, e.highpass);
    Distort(mix, e.distortion);
    // Echo comes after distortion, so the repeats are copies of the distorted sound and are not
    // driven again themselves.
    ApplyDelay(mix, Frames(e.delay.time), e.delay.feedback, e.delay.mix, false);
    Filter(mix, 0, 18.0);  // keeps low noise and sweeps from leaving an offset

    if (e.loop) {
        // The start fades in from what would have followed the end, so end -> start is continuous.
        std::size_t x = mix.size() - loopFrames;
        for (std::size_t k = 0; k < x; ++k) {
            // At k = 0 the sample is wholly mix[loopFrames], the one that followed the last kept
            // frame. The weight then shifts to the start's own samples.
            double u = double(k) / double(x);
            mix[k] = float(mix[k] * u + mix[loopFrames + k] * (1.0 - u));
        }
        mix.resize(loopFrames);
    } else {
        // Echo and release tails end where they fall below hearing, not where the arithmetic ends.
        double peak = 0;
        for (float v : mix) peak = std::max(peak, double(std::fabs(v)));
        // The threshold of 0.0005 is about 66 dB below the peak.
        std::size_t last = mix.size();
        while (last > 1 && std::fabs(mix[last - 1]) < peak * 0.0005) --last;
        // Only a sound without a set duration is shortened, keeping 10 ms after the last audible
        // frame and at least one frame.
        if (e.duration <= 0) mix.resize(std::max<std::size_t>(1, std::min(mix.size(), last + Frames(0.01))));
        std::size_t fade = std::min(mix.size(), Frames(0.004));
        // Counts back from the end: the last sample is multiplied by 0, which avoids a click.
        for (std::size_t k = 0; k < fade; ++k) mix[mix.size() - 1 - k] *= float(double(k) / double(fade));
    }
    Normalise(mix, e.peakDb, source);
    Audio a;
    a.channels = 1;
    a.samples = std::move(mix);
    return a;
}

// Rounded to whole frames once; bars and note positions are multiples of this, so rounding errors
// can't build up along the loop. Tempo 120 with 4 steps per beat gives 0.125 s.
std::size_t StepFrames(const Music& m) { return Frames(60.0 / m.tempo / m.stepsPerBeat); }

// In a buffer of 100 frames, a sound placed at 98 puts its third sample at 0. Sounds longer than
// the buffer wrap repeatedly; buf must not be empty.
void AddWrapped(std::vector<float>& buf, std::size_t at, const std::vector<float>& s, double gain) {
    const std::size_t n = buf.size();
    for (std::size_t k = 0; k < s.size(); ++k) buf[(at + k) % n] += float(s[k] * gain);
}

std::vector<float> RenderTrack(const Track& t, const Music& m, std::size_t frames, std::uint64_t seed) {
    std::vector<float> buf(frames, 0.0f);
    const std::size_t stepFrames = StepFrames(m);
    const std::size_t barFrames = BarFrames(m);
    for (int bar = 0; bar < m.bars; ++bar) {
        // Without a sequence the patterns play in order and repeat, which needs at least one
        // pattern. A sequence of 3 over 8 bars reads entries 0 1 2 0 1 2 0 1. Transpose cycles by
        // its own length.
        int pat = t.sequence.empty() ? bar % int(t.patterns.size()) : t.sequence[bar % t.sequence.size()];
        int transpose = t.transpose.empty() ? 0 : t.transpose[bar % t.transpose.size()];
        for (const NoteEvent& ev : t.patterns[pat]) {
            const std::size_t at = bar * barFrames + ev.step * stepFrames;
            const double noteSeconds = double(ev.length * stepFrames) / kSampleRate;
            for (std::size_t ni = 0; ni < ev.notes.size(); ++ni) {
                // bar * 1000 + step is unique while steps stay below 1000; ni separates the notes
                // of a chord.
                std::uint64_t noteSeed = MixSeed(MixSeed(seed, bar * 1000 + ev.step), ni);
                // For drums the note number selects a Drum. Length comes from the drum's layers,
                // so transpose, note length and track gate have no effect.
                if (t.isDrums) {
                    auto layers = DrumLayers(Drum(ev.notes[ni]));
                    for (std::size_t li = 0; li < layers.size(); ++li) {
                        const Layer& l = layers[li];
                        auto s =
                            RenderLayer(l, 0, l.duration - l.env.release, l.duration, MixSeed(noteSeed, li));
                        AddWrapped(buf, at, s, 1.0);
                    }
                    continue;
                }
                // Note 69 is 440 Hz and 12 notes make an octave, so 81 gives 880 Hz.
                const double freq = 440.0 * std::pow(2.0, (ev.notes[ni] + transpose - 69) / 12.0);
                const double gate = noteSeconds * t.gate;
                for (std::size_t li = 0; li < t.voice.size(); ++li) {
                    const Layer& l = t.voice[li];
                    // A layer with its own duration ignores the note length. Otherwise the release
                    // follows the gate: gate 0.25 and release 0.1 give 0.35 s.
                    double total = l.duration > 0 ? l.duration : gate + l.env.release;
                    double layerGate = l.duration > 0 ? std::max(0.0, total - l.env.release) : gate;
                    auto s = RenderLayer(l, freq, layerGate, total, MixSeed(noteSeed, li));
                    AddWrapped(buf, at + Frames(l.start), s, 1.0);
                }
            }
        }
    }
    const Delay& d = t.delay;
    std::size_t delayFrames =
        d.beats > 0 ? std::size_t(std::llround(d.beats * m.stepsPerBeat * stepFrames)) : Frames(d.time);
    if (delayFrames > 0 && delayFrames < frames) ApplyDelay(buf, delayFrames, d.feedback, d.mix, true);
    return buf;
}

Audio RenderMusic(const Music& m, const std::string& name, const std::string& source) {
    const std::size_t frames = BarFrames(m) * m.bars;
    const std::uint64_t seed = HashName(name);
    Audio a;
    a.channels = m.channels;
    a.samples.assign(frames * m.channels, 0.0f);
    for (std::size_t ti = 0; ti < m.tracks.size(); ++ti) {
        const Track& t = m.tracks[ti];
        std::vector<float> buf = RenderTrack(t, m, frames, MixSeed(seed, ti));
        double angle = (t.pan + 1.0) * kPi / 4.0;  // constant-power pan
        // Pan -1 gives left 1.41 and right 0; the centre gives 1 on both sides, so a centred track
        // keeps its level.
        double left = std::cos(angle) * std::sqrt(2.0), right = std::sin(angle) * std::sqrt(2.0);
        for (std::size_t k = 0; k < frames; ++k) {
            double v = buf[k] * t.volume;
            // Mono ignores pan. The other branch writes interleaved pairs and so relies on two
            // channels.
            if (m.channels == 1) {
                a.samples[k] += float(v);
            } else {
                a.samples[2 * k] += float(v * left);
                a.samples[2 * k + 1] += float(v * right);
            }
        }
    }
    // Remove any offset without a filter, which would break the loop point.
    for (int c = 0; c < m.channels; ++c) {
        double sum = 0;
        for (std::size_t k = 0; k < frames; ++k) sum += a.samples[k * m.channels + c];
        float mean = float(sum / double(std::max<std::size_t>(1, frames)));
        for (std::size_t k = 0; k < frames; ++k) a.samples[k * m.channels + c] -= mean;
    }
    // Runs after the mean is removed, because that shift changes the peak.
    Normalise(a.samples, m.peakDb, source);
    return a;
}

}  // namespace

std::uint64_t HashName(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    // unsigned char matters: a negative char would be sign-extended and disturb the high bits of
    // the hash.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Derives a child seed as the first output of a generator started from both inputs. The added
// constant makes value 0 change the seed too. Nested calls give each track, note and layer its own
// stream.
std::uint64_t MixSeed(std::uint64_t seed, std::uint64_t value) {
    Rng r(seed ^ (value * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull));
    return r.Next();
}

std::size_t BarFrames(const Music& m) { return StepFrames(m) * std::size_t(m.beatsPerBar * m.stepsPerBeat); }

Audio Render(const Recipe& recipe) {
    // Used only to label errors, falling back to the name.
    const std::string& source = recipe.source.empty() ? recipe.name : recipe.source;
    if (const Effect* e = std::get_if<Effect>(&recipe.body)) return RenderEffect(*e, recipe.name, source);
    return RenderMusic(std::get<Music>(recipe.body), recipe.name, source);
}

// RMS runs over all samples of all channels together; empty audio keeps the default Stats.
Stats Measure(const Audio& audio) {
    Stats s;
    double sum = 0;
    for (float v : audio.samples) {
        s.peak = std::max(s.peak, double(std::fabs(v)));
        sum += double(v) * v;
    }
    if (!audio.samples.empty()) s.rms = std::sqrt(sum / double(audio.samples.size()));
    return s;
}

}  // namespace synth
