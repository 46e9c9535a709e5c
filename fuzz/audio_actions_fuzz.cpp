// The sound cue asset: any text is read or refused.
#include "core/audio/audio_action_manager.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    AudioActionManager manager;
    AudioActionManager::FromText(fuzz::Text(data, size), manager, "fuzz");
    return 0;
}
