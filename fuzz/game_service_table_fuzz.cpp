// The game service's table (services/GameService.xml): any text gives a table or is refused, and
// every achievement of a table has an id and a goal of 1 or more, each type once.
#include <set>

#include "fuzz/fuzz_support.h"
#include "services/gameservice/game_center_wrapper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    std::string error;
    auto table = GameCenterWrapper::ReadTable(fuzz::Text(data, size), &error);
    if (!table) return 0;
    std::set<int> types;
    for (const auto& a : table->achievements) {
        fuzz::Check(!a.Id.empty() && a.Value >= 1, "an achievement has an id and a goal");
        fuzz::Check(types.insert(static_cast<int>(a.Type)).second, "each type once");
    }
    return 0;
}
