// The hidden-object game's settings: any text is read or refused, and read settings can be
// played: a kind or more with finite weights and prizes, and times a timer can count.
#include <cmath>

#include "fuzz/fuzz_support.h"
#include "minigames/hidden/hidden_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    HiddenConfig config;
    std::string error;
    if (!config.Parse(fuzz::Text(data, size), &error)) return 0;
    fuzz::Check(!config.itemTypes.empty(), "a picture has a kind");
    auto usable = [](float v, float most) { return std::isfinite(v) && v >= 0 && v <= most; };
    for (const auto& t : config.itemTypes)
        fuzz::Check(usable(t.chanceOfBecomingTask, 1e6f) && usable(t.currency, 1e6f) && usable(t.fuel, 1e6f),
                    "a kind's weight and prizes are numbers in range");
    constexpr float kDay = 24 * 3600;
    fuzz::Check(usable(config.timeForGame, kDay) && usable(config.buyTimeCount, kDay) &&
                    usable(config.minusTimeCount, kDay),
                "times are numbers a timer can count");
    return 0;
}
