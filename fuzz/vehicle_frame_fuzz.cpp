// A car's frame (race/VehicleFrame.xml): any file gives a frame physics can build: finite sizes
// above 0, finite offsets, friction of 0 or more and bounciness within 0..1.
#include <cmath>

#include "fuzz/fuzz_support.h"
#include "race/vehicle/vehicle_frame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    fuzz::PutResource("race/FuzzFrame.xml", data, size);
    const VehicleFrame f = VehicleFrame::Load("race/FuzzFrame");
    auto size_ok = [](float v) { return std::isfinite(v) && v > 0; };
    fuzz::Check(
        size_ok(f.bodySize.x) && size_ok(f.bodySize.y) && size_ok(f.wheelRadius) && size_ok(f.wheelBase),
        "sizes are finite and above 0");
    fuzz::Check(std::isfinite(f.bodyOffsetY) && std::isfinite(f.axleDrop), "offsets are finite");
    fuzz::Check(f.wheelFriction >= 0 && f.wheelBounciness >= 0 && f.wheelBounciness <= 1,
                "friction and bounciness are in range");
    return 0;
}
