// The physics layer table: any text is read or refused, and names and collisions stay consistent.
#include "engine/physics/layer_table.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    engine::LayerTable table;
    (void)table.LoadFromXml(fuzz::Text(data, size));
    for (int a = 0; a < engine::physics::kMaxLayers; ++a) {
        const std::string& name = table.Name(a);
        if (!name.empty()) fuzz::Check(table.NameToLayer(name) >= 0, "a named layer is found by its name");
        for (int b = 0; b < engine::physics::kMaxLayers; ++b)
            fuzz::Check(table.Collides(a, b) == table.Collides(b, a), "collisions are symmetric");
    }
    return 0;
}
