// The missions table: any text gives a table (empty where it can't be read).
#include "fuzz/fuzz_support.h"
#include "menus/achievements_new_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    (void)AchievementsNew_Config::FromText(fuzz::Text(data, size));
    return 0;
}
