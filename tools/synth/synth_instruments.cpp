// The sequencer's instrument presets and drum kit. Recipes pick them by name and may
// override the wave, duty, envelope, lowpass and vibrato per track.
#include <map>

#include "tools/synth/synth_internal.h"

namespace synth {
namespace {

// Builds one oscillator; ratio multiplies the note's frequency (2.0 is an octave above) and detune
// is in cents. Everything else keeps the Layer defaults until WithEnv or the caller changes it.
Layer Osc(Wave wave, double volume, double ratio = 1.0, double detune = 0.0) {
    Layer l;
    l.wave = wave;
    l.volume = volume;
    l.freq = ratio;
    l.detuneCents = detune;
    return l;
}

Envelope Env(double a, double d, double s, double r, double curve = 1.0) {
    Envelope e;
    e.attack = a;
    e.decay = d;
    e.sustain = s;
    e.release = r;
    e.curve = curve;
    return e;
}

// Works on its own copy of the layers and gives them all the same envelope. A lowpass of 0 leaves
// the filter fields, order included, as they were.
std::vector<Layer> WithEnv(std::vector<Layer> layers, const Envelope& e, double lowpass = 0, int order = 1) {
    for (Layer& l : layers) {
        l.env = e;
        if (lowpass > 0) {
            l.lowpass = lowpass;
            l.filterOrder = order;
        }
    }
    return layers;
}

// The table is built once, on first use, and stays constant; InstrumentPreset copies a voice out
// of it before a track changes anything. The map keeps its keys sorted, which fixes the order
// InstrumentNames reports.
const std::map<std::string, std::vector<Layer>>& Presets() {
    static const std::map<std::string, std::vector<Layer>> presets = [] {
        std::map<std::string, std::vector<Layer>> p;
        // Round synth bass: saw and square under a lowpass, a short pluck into a held tone.
        p["bass"] = WithEnv({Osc(Wave::Saw, 0.55), Osc(Wave::Square, 0.3, 1.0, -6)},
                            Env(0.004, 0.15, 0.55, 0.06, 2.0), 1100, 2);
        // Soft triangle bass of old consoles.
        p["chip_bass"] =
            WithEnv({Osc(Wave::Triangle, 0.9), Osc(Wave::Square, 0.12)}, Env(0.003, 0.1, 0.8, 0.04), 2500);
        // Square lead with a delayed vibrato.
        {
            auto lead = WithEnv({Osc(Wave::Square, 0.45), Osc(Wave::Square, 0.2, 1.0, 8)},
                                Env(0.01, 0.12, 0.7, 0.08), 6000);
            lead[0].duty = 0.25;
            // With a delay of 0.15 the vibrato is absent for 0.15 s and reaches full depth at 0.3
            // s, so short notes stay steady.
            for (Layer& l : lead) l.vibrato = Modulation{5.5, 0.18, 0.15};
            p["lead"] = lead;
        }
        // Two detuned, lightly driven saws: the synth-rock lead.
        {
            // Tuned 9 cents down and 9 up, the two saws beat against each other: at 440 Hz they
            // lie about 4.6 Hz apart.
            auto lead = WithEnv({Osc(Wave::Saw, 0.35, 1.0, -9), Osc(Wave::Saw, 0.35, 1.0, 9)},
                                Env(0.01, 0.1, 0.8, 0.1), 4500, 2);
            for (Layer& l : lead) {
                l.distortion = 0.25;
                l.vibrato = Modulation{5.0, 0.15, 0.2};
            }
            p["saw_lead"] = lead;
        }
        // Driven power-chord guitar.
        {
            auto gtr = WithEnv({Osc(Wave::Saw, 0.4, 1.0, -5), Osc(Wave::Square, 0.3, 1.0, 5)},
                               Env(0.004, 0.35, 0.55, 0.07, 1.5), 2800, 2);
            for (Layer& l : gtr) l.distortion = 0.6;
            p["guitar"] = gtr;
        }
        p["pad"] = WithEnv(
            {Osc(Wave::Saw, 0.22, 1.0, -11), Osc(Wave::Saw, 0.22, 1.0, 0), Osc(Wave::Saw, 0.22, 1.0, 11)},
            Env(0.35, 0.5, 0.75, 0.7), 1600, 2);
        p["soft_pad"] = WithEnv(
            {Osc(Wave::Triangle, 0.4, 1.0, -7), Osc(Wave::Triangle, 0.4, 1.0, 7), Osc(Wave::Sine, 0.12, 2.0)},
            Env(0.5, 0.6, 0.8, 1.0));
        {
            // With sustain 0 the note dies away by itself after 0.002 + 0.22 s, however long it is
            // held.
            auto pluck = WithEnv({Osc(Wave::Triangle, 0.7), Osc(Wave::Square, 0.2)},
                                 Env(0.002, 0.22, 0.0, 0.05, 2.0), 5000);
            pluck[1].duty = 0.125;
            p["pluck"] = pluck;
        }
        {
            auto bell =
                WithEnv({Osc(Wave::Sine, 0.6), Osc(Wave::Sine, 0.15, 2.0)}, Env(0.002, 1.2, 0.0, 0.2, 2.0));
            // A ratio of 3.5, not a whole number, gives inharmonic, metallic overtones. The index
            // falls from 2.5 to 0.2 over the layer, so the strike is bright and the tail close to
            // a plain sine.
            bell[0].fmRatio = 3.5;
            bell[0].fmIndex = 2.5;
            bell[0].fmIndexEnd = 0.2;
            p["bell"] = bell;
        }
        p["organ"] = WithEnv({Osc(Wave::Sine, 0.5), Osc(Wave::Sine, 0.25, 2.0), Osc(Wave::Sine, 0.12, 3.0),
                              Osc(Wave::Sine, 0.06, 4.0)},
                             Env(0.01, 0.0, 1.0, 0.08));
        {
            auto brass = WithEnv({Osc(Wave::Saw, 0.5), Osc(Wave::Square, 0.2, 1.0, 4)},
                                 Env(0.04, 0.2, 0.8, 0.12), 2500, 2);
            for (Layer& l : brass) l.vibrato = Modulation{5.0, 0.12, 0.25};
            p["brass"] = brass;
        }
        return p;
    }();
    return presets;
}

}  // namespace

// Replaces layers with a copy, so a track can override fields without touching the table; an
// unknown name leaves layers as it was.
bool InstrumentPreset(const std::string& name, std::vector<Layer>& layers) {
    auto it = Presets().find(name);
    if (it == Presets().end()) return false;
    layers = it->second;
    return true;
}

const std::vector<std::string>& InstrumentNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const auto& [name, layers] : Presets()) v.push_back(name);
        return v;
    }();
    return names;
}

std::vector<Layer> DrumLayers(Drum drum) {
    // Shared shape of the hits: after a 1 ms attack the level falls to 0 over the given duration,
    // and sustain 0 keeps it silent from there.
    auto hit = [](Wave wave, double duration, double volume, double curve) {
        Layer l;
        l.wave = wave;
        // A frequency of 0 makes RenderLayer draw a fresh random value for each sample. The 100 Hz
        // for tones is only a start value; each tonal drum below sets its own.
        l.freq = wave == Wave::Noise ? 0 : 100;
        l.duration = duration;
        l.volume = volume;
        l.env = Env(0.001, duration, 0.0, 0.001, curve);
        return l;
    };
    std::vector<Layer> layers;
    switch (drum) {
        case Drum::Kick: {
            Layer body = hit(Wave::Sine, 0.32, 1.0, 2.2);
            body.freq = 165;
            body.freqEnd = 45;
            // The pitch drops from 165 to 45 Hz in the first 0.11 s and then stays at 45 for the
            // rest of the 0.32 s.
            body.sweepTime = 0.11;
            Layer click = hit(Wave::Noise, 0.012, 0.35, 1.0);
            click.lowpass = 3500;
            layers = {body, click};
            break;
        }
        case Drum::Snare: {
            Layer noise = hit(Wave::Noise, 0.2, 0.55, 2.0);
            noise.highpass = 1200;
            noise.lowpass = 9000;
            Layer body = hit(Wave::Triangle, 0.1, 0.55, 2.0);
            body.freq = 200;
            body.freqEnd = 160;
            layers = {noise, body};
            break;
        }
        case Drum::HatClosed: {
            Layer l = hit(Wave::Noise, 0.05, 0.3, 2.0);
            l.highpass = 7000;
            l.filterOrder = 2;
            layers = {l};
            break;
        }
        case Drum::HatOpen: {
            Layer l = hit(Wave::Noise, 0.3, 0.28, 1.5);
            l.highpass = 6500;
            l.filterOrder = 2;
            layers = {l};
            break;
        }
        case Drum::Crash: {
            Layer l = hit(Wave::Noise, 1.4, 0.32, 1.6);
            l.highpass = 4000;
            l.lowpass = 12000;
            layers = {l};
            break;
        }
        case Drum::Tom: {
            Layer l = hit(Wave::Sine, 0.28, 0.8, 2.0);
            l.freq = 150;
            l.freqEnd = 95;
            layers = {l};
            break;
        }
        case Drum::Clap: {
            Layer l = hit(Wave::Noise, 0.16, 0.6, 2.5);
            l.highpass = 900;
            l.lowpass = 4000;
            // Pulses the noise 90 times a second between 0.2 and 1.0 of its level, so one burst
            // sounds like several quick claps.
            l.tremolo = Modulation{90, 0.8, 0.0};
            layers = {l};
            break;
        }
    }
    return layers;
}

}  // namespace synth
