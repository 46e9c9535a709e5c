// Scripted input: any text is read or refused with a reason, in bounded memory.
#include "engine/app/input_script.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    std::string error;
    auto script = engine::InputScript::Parse(fuzz::Text(data, size), "fuzz.txt", error);
    if (!script) {
        fuzz::Check(!error.empty(), "a refused script says why");
        return 0;
    }
    // Each line gives at most a drag's bounded number of events.
    fuzz::Check(script->events().size() <= (size + 1) * 700, "events stay bounded by the text");
    return 0;
}
