// The menu windows' layout data: any text gives an object, and every number read from it is finite.
#include <cmath>

#include "fuzz/fuzz_support.h"
#include "menus/menu_window_kit.h"
#include "nlohmann/json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    const nlohmann::json doc = menu_kit::ReadWindowData(fuzz::Text(data, size));
    fuzz::Check(doc.is_object(), "the window data is an object");
    for (const auto& [section, entries] : doc.items()) {
        if (!entries.is_object()) continue;
        for (const auto& [key, value] : entries.items()) {
            float n = menu_kit::NumberIn(doc, section.c_str(), key.c_str(), 1.5f);
            fuzz::Check(std::isfinite(n), "a window number is finite");
            (void)menu_kit::WordIn(doc, section.c_str(), key.c_str(), "fallback");
        }
    }
    return 0;
}
