// The offer walls' answers from their host (records of a query, the settings document): any text
// gives records, a refusal or nothing, never a crash or an exception.
#include "fuzz/fuzz_support.h"
#include "services/offerwall/offerwalls.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    const std::string text = fuzz::Text(data, size);
    (void)Offerwalls::ReadRecords(text);
    (void)LoadConfigOfferwalls::ReadSettings(text);
    return 0;
}
