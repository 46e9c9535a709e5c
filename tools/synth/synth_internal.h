#pragma once
// Pieces shared by the synthesiser's own source files.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/synth/synth.h"

namespace synth {

// Small deterministic generator (splitmix64), so a recipe renders the same bytes everywhere.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in -1..1.
    double Bipolar() { return double(Next() >> 11) * (2.0 / 9007199254740992.0) - 1.0; }

private:
    std::uint64_t state_;
};

std::uint64_t HashName(const std::string& text);
std::uint64_t MixSeed(std::uint64_t seed, std::uint64_t value);

// The layers of a named instrument (frequencies as ratios to the note); false when unknown.
bool InstrumentPreset(const std::string& name, std::vector<Layer>& layers);
const std::vector<std::string>& InstrumentNames();
// The layers of one drum of the kit (absolute frequencies and durations).
std::vector<Layer> DrumLayers(Drum drum);

// One layer as samples. baseFreq > 0 makes the layer's frequencies ratios to it;
// gate is the time before the release starts, total the layer's whole length (seconds).
std::vector<float> RenderLayer(const Layer& layer, double baseFreq, double gate, double total,
                               std::uint64_t seed);

}  // namespace synth
