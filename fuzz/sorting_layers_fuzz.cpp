// The sorting layer list: any file is read or refused, and "Default" is always known.
#include "engine/render/sorting_layers.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    fuzz::PutResource("sprites/sorting_layers.json", data, size);
    engine::SortingLayers::Reload();
    fuzz::Check(engine::SortingLayers::Exists("Default"), "the default layer is known");
    return 0;
}
