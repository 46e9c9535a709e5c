// The store links of the rate prompt: any file gives links (the defaults where it can't be read).
#include "fuzz/fuzz_support.h"
#include "menus/rate_us_window.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    fuzz::PutResource("menus/RateUsLinks.json", data, size);
    (void)RateUsLinks::Load();
    return 0;
}
