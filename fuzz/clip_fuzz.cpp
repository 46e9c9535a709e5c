// Animation clips: any text is read or refused without throwing; a read clip has a finite length
// and samples to finite values at any time, NaN included.
#include <cmath>
#include <limits>

#include "engine/anim/clip.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    engine::Clip clip;
    std::string error;
    if (!engine::Clip::Parse("fuzz", fuzz::Text(data, size), clip, error)) {
        fuzz::Check(!error.empty(), "a refused clip says why");
        return 0;
    }
    fuzz::Check(std::isfinite(clip.length) && clip.length >= 0, "a clip's length is finite");
    const float times[] = {0,  clip.length, clip.length / 2,
                           -1, 1e30f,       std::numeric_limits<float>::quiet_NaN()};
    for (const auto& track : clip.tracks) {
        for (float t : times) {
            float out[4];
            track.Evaluate(t, out);
            for (float v : out) fuzz::Check(std::isfinite(v), "a sampled value is finite");
            (void)track.TextAt(t);
        }
    }
    return 0;
}
