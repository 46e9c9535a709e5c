// Bob's shouts (hud/shouts.json): any file gives shouts or none, never an exception or a crash.
#include "fuzz/fuzz_support.h"
#include "hud/bob_shouts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    fuzz::PutResource("hud/shouts.json", data, size);
    for (const auto& shout : BobShouts::LoadShouts())
        fuzz::Check(static_cast<int>(shout.eventName) >= 0, "a shout names an event");
    return 0;
}
