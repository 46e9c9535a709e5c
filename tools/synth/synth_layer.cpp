// One oscillator layer: pitch (sweep, steps, vibrato), waveform, distortion, filters, envelope.
#include <algorithm>
#include <cmath>

#include "tools/synth/synth_internal.h"

namespace synth {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Band-limited step correction for the square and saw edges.
double PolyBlep(double t, double dt) {
    if (dt <= 0) return 0;
    // Just after an edge the correction runs from -1 to 0, just before it from 0 to +1. Added to a
    // jump from -1 to 1, it makes both sides meet at 0 within one sample of the edge.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0;
}

double Wrap(double p) { return p - std::floor(p); }

double Shape(double x, double curve) {
    if (curve == 1.0) return x;
    if (curve == 2.0) return x * x;
    return std::pow(x, curve);
}

// The release starts from the level reached when the gate closes, not from sustain, so a note cut
// short does not jump. With attack 0.1 and gate 0.05 the level is 0.5, and the fade begins there.
double EnvelopeAt(const Envelope& e, double t, double gate) {
    auto held = [&](double u) {  // level while the gate is open
        if (u < e.attack) return e.attack > 0 ? u / e.attack : 1.0;
        u -= e.attack;
        if (u < e.decay) {
            double k = Shape(1.0 - u / e.decay, e.curve);
            return e.sustain + (1.0 - e.sustain) * k;
        }
        return e.sustain;
    };
    if (t < 0) return 0;
    if (t < gate) return held(t);
    double level = held(gate);
    if (e.release <= 0) return 0;
    double u = (t - gate) / e.release;
    if (u >= 1) return 0;
    return level * Shape(1.0 - u, e.curve);
}

double Ramp(const Modulation& m, double t) {
    if (m.delay <= 0) return 1;
    if (t < m.delay) return 0;
    return std::min(1.0, (t - m.delay) / m.delay);
}

struct OnePole {
    double y = 0;
    double Low(double x, double a) { return y += a * (x - y); }
};

// The clamp, from 1 Hz to 19845 Hz, keeps the result above 0 and below 1; 1100 Hz gives about
// 0.145. A higher cutoff moves the filter closer to its input at each sample.
double Coefficient(double cutoff) {
    cutoff = std::clamp(cutoff, 1.0, kSampleRate * 0.45);
    return 1.0 - std::exp(-kTwoPi * cutoff / kSampleRate);
}

}  // namespace

std::vector<float> RenderLayer(const Layer& L, double baseFreq, double gate, double total,
                               std::uint64_t seed) {
    const std::size_t n = std::size_t(std::max(0.0, std::round(total * kSampleRate)));
    std::vector<float> out(n);
    Rng rng(seed);
    const double scale = baseFreq > 0 ? baseFreq : 1.0;
    const double f0 = L.freq * scale;
    const double f1 = (L.freqEnd >= 0 ? L.freqEnd : L.freq) * scale;
    const bool sweeping = L.freqEnd >= 0 && f1 != f0;
    const double sweepTime = L.sweepTime > 0 ? L.sweepTime : total;
    const double detune = std::pow(2.0, L.detuneCents / 1200.0);
    const bool lowSweep = L.lowpass > 0 && L.lowpassEnd > 0;
    double lowA = L.lowpass > 0 ? Coefficient(L.lowpass) : 0;
    const double highA = L.highpass > 0 ? Coefficient(L.highpass) : 0;
    const double drive = 1.0 + L.distortion * 24.0;
    const double driveNorm = std::tanh(drive);
    const double fmEnd = L.fmIndexEnd >= 0 ? L.fmIndexEnd : L.fmIndex;
    const double sweepLog = sweeping && !L.linearSweep ? std::log(f1 / f0) : 0.0;
    const double lowLog = lowSweep ? std::log(L.lowpassEnd / L.lowpass) : 0.0;
    std::vector<double> stepRatio;
    for (double st : L.steps) stepRatio.push_back(std::exp2(st / 12.0));

    // Four stages match the upper limit ParseLayer sets for filter_order; raising that limit needs
    // larger arrays here.
    OnePole low[4], high[4];
    double phase = 0, fmPhase = 0, noiseValue = rng.Bipolar();
    // Starting at 1.0 makes the very first sample refill crushValue, so the sound does not open
    // with zeros.
    double crushPhase = 1.0, crushValue = 0;

    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSampleRate;

        double f = f0;
        if (sweeping) {
            double u = std::min(1.0, t / sweepTime);
            // The exponential form moves by equal musical intervals: halfway from 165 to 45 Hz it
            // stands at about 86 Hz, where the linear one is at 105.
            f = L.linearSweep ? f0 + (f1 - f0) * u : f0 * std::exp(sweepLog * u);
        }
        double envTime = t, envGate = gate;
        if (!L.steps.empty() && L.stepTime > 0) {
            std::size_t step = std::size_t(t / L.stepTime);
            if (!L.stepLoop) step = std::min(step, L.steps.size() - 1);  // the last step holds
            std::size_t idx = step % L.steps.size();
            f *= stepRatio[idx];
            if (L.stepRetrigger) {
                // Envelope time restarts at the step. The step's gate closes early enough for the
                // release to finish within it: 0.1 s steps with a 0.02 s release close at 0.08 s.
                // The last, held step keeps the layer's gate, shifted to its own clock.
                double stepStart = double(step) * L.stepTime;
                envTime = t - stepStart;
                bool last = !L.stepLoop && idx == L.steps.size() - 1;
                envGate = last ? gate - stepStart : std::max(0.0, L.stepTime - L.env.release);
            }
        }
        f *= detune;
        if (L.vibrato.rate > 0 && L.vibrato.depth > 0)
            f *= std::exp2(L.vibrato.depth * Ramp(L.vibrato, t) * std::sin(kTwoPi * L.vibrato.rate * t) /
                           12.0);
        const double dt = std::clamp(f / kSampleRate, 0.0, 0.5);

        double p = phase;
        bool fm = L.fmIndex > 0 || fmEnd > 0;
        if (fm) {
            double index = L.fmIndex + (fmEnd - L.fmIndex) * (total > 0 ? t / total : 0);
            // The index is in radians while phases here count cycles, hence the division; Wrap
            // brings a negative result back into 0..1.
            p = Wrap(phase + index * std::sin(kTwoPi * fmPhase) / kTwoPi);
            fmPhase = Wrap(fmPhase + f * L.fmRatio / kSampleRate);
        }

        double s = 0;
        switch (L.wave) {
            case Wave::Sine: s = std::sin(kTwoPi * p); break;
            case Wave::Triangle: s = 4.0 * std::fabs(p - 0.5) - 1.0; break;
            case Wave::Saw:
                s = 2.0 * p - 1.0;
                // PolyBlep relies on p advancing by dt per sample, which no longer holds under
                // phase modulation, so the correction is left out then.
                if (!fm) s -= PolyBlep(p, dt);
                break;
            case Wave::Square:
                s = p < L.duty ? 1.0 : -1.0;
                if (!fm) {
                    s += PolyBlep(p, dt);
                    // The falling edge sits at p = duty; shifting the phase moves it to 0, where
                    // PolyBlep expects an edge.
                    s -= PolyBlep(Wrap(p - L.duty + 1.0), dt);
                }
                break;
            case Wave::Noise:
                if (f <= 0)
                    s = rng.Bipolar();
                else {
                    // Above 0 Hz the value is held and replaced once per cycle: at 4410 Hz about
                    // every 10 samples.
                    if (phase + dt >= 1.0) noiseValue = rng.Bipolar();
                    s = noiseValue;
                }
                break;
        }
        phase = Wrap(phase + (L.wave == Wave::Noise && f <= 0 ? 0 : dt));

        if (L.crush > 0) {
            crushPhase += L.crush / kSampleRate;
            if (crushPhase >= 1.0) {
                crushPhase -= std::floor(crushPhase);
                crushValue = s;
            }
            s = crushValue;
        }
        if (L.distortion > 0) s = std::tanh(drive * s) / driveNorm;
        if (L.lowpass > 0) {
            if (lowSweep) lowA = Coefficient(L.lowpass * std::exp(lowLog * (total > 0 ? t / total : 0)));
            for (int k = 0; k < L.filterOrder; ++k) s = low[k].Low(s, lowA);
        }
        if (L.highpass > 0)
            for (int k = 0; k < L.filterOrder; ++k) s -= high[k].Low(s, highA);

        // The envelope comes after distortion and filters, so a fading note gets quieter without
        // losing its drive.
        double amp = EnvelopeAt(L.env, envTime, envGate) * L.volume;
        if (L.tremolo.rate > 0 && L.tremolo.depth > 0)
            amp *= 1.0 -
                   L.tremolo.depth * Ramp(L.tremolo, t) * (0.5 + 0.5 * std::sin(kTwoPi * L.tremolo.rate * t));
        out[i] = float(s * amp);
    }
    return out;
}

}  // namespace synth
