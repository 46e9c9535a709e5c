// The start-up screens' layout: any text gives an object, and every value read from it is usable
// (finite positions, sizes not negative, times from 0 to an hour, names not empty).
#include <cmath>

#include "core/game/startup_screens_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    const nlohmann::json doc = startup_screens::Read(fuzz::Text(data, size));
    fuzz::Check(doc.is_object(), "the layout is an object");
    for (const auto& [name, unused] : doc.items()) {
        const nlohmann::json& section = startup_screens::Section(doc, name.c_str());
        for (const auto& [key, value] : section.items()) {
            engine::Vec2 p = startup_screens::Position(section, key.c_str(), {1, 2});
            fuzz::Check(std::isfinite(p.x) && std::isfinite(p.y), "a position is finite");
            engine::Vec2 s = startup_screens::Size(section, key.c_str(), {1, 2});
            fuzz::Check(s.x >= 0 && s.y >= 0 && std::isfinite(s.x) && std::isfinite(s.y), "a size is usable");
            float t = startup_screens::Seconds(section, key.c_str(), 0.5f);
            fuzz::Check(t >= 0 && t <= 3600, "a time is within an hour");
            (void)startup_screens::Hex(section, key.c_str(), "#ffffff");
            for (const std::string& n : startup_screens::Names(section, key.c_str()))
                fuzz::Check(!n.empty(), "a name is not empty");
        }
    }
    return 0;
}
