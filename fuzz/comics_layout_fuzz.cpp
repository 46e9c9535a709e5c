// Comic page layouts: any text gives a layout (the defaults where it can't be read).
#include "fuzz/fuzz_support.h"
#include "menus/comics/comics_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    (void)ParseComicsLayout(fuzz::Text(data, size), "fuzz");
    return 0;
}
