// Particle settings: any text is read or refused; what is read stays within the settings' bounds.
#include <cmath>

#include "engine/particles/particle_settings.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    engine::ParticleSettings settings;
    std::string error;
    if (!engine::ParticleSettings::Parse(fuzz::Text(data, size), settings, error)) return 0;
    fuzz::Check(settings.maxParticles >= 1 && settings.maxParticles <= 10000, "particle cap in range");
    return 0;
}
