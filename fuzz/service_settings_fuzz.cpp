// The services' settings file: any file gives a value or nothing, never a crash.
#include "fuzz/fuzz_support.h"
#include "services/config/service_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    fuzz::PutResource("services.ini", data, size);
    ServiceSettings::SetFilePath(fuzz::ScratchContent() / "services.ini");
    (void)ServiceSettings::Find("analyticsKey", "");
    (void)ServiceSettings::Get("offerwallSecret", "", "fallback");
    return 0;
}
