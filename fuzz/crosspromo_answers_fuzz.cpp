// The cross-promotion host's video list and weights: any text gives lists or nothing, never a
// crash or an exception.
#include "fuzz/fuzz_support.h"
#include "services/crosspromo/video_config_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    const std::string text = fuzz::Text(data, size);
    (void)VideoConfig_Loader::ReadVideos(text);
    (void)VideoConfig_Loader::ReadPercents(text);
    return 0;
}
