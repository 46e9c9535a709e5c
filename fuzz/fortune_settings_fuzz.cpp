// The fortune wheel's settings: any text is read or refused.
#include "fuzz/fuzz_support.h"
#include "minigames/fortune/fortune_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    std::string error;
    (void)FortuneSettings::Parse(fuzz::Text(data, size), &error);
    return 0;
}
