// One saved or packed XML record kind (FUZZ_RECORD, set per program by the build): the reader must
// take any text without crashing, what it reads must survive a round trip (read, write, read
// again and write again gives the same text), and a record with range checks stays in range.
#include <string>
#include <vector>

#include "core/config/cars_values.h"
#include "core/config/config_settings.h"
#include "core/config/player_values.h"
#include "core/config/serializable_classes.h"
#include "core/config/xml.h"
#include "core/progress/progress.h"
#include "core/shop/price_config.h"
#include "core/shop/shop_manager.h"
#include "fuzz/fuzz_support.h"
#include "world/level/endless_ais.h"
#include "world/level/level_ranges.h"
#include "world/level/scraps_dynamic_settings.h"
#include "world/world_templates.h"

// The cars are stored as one array of records.
using CarUpgradesArray = std::vector<ProgressRecords::CarUpgrades>;

#ifndef FUZZ_RECORD
#error "FUZZ_RECORD names the record type"
#endif

// A record with range checks: once brought into range, it stays there.
template <class R>
void StaysInRange(R& record) {
    if constexpr (requires { level_ranges::BringIntoRange(record); }) {
        (void)level_ranges::BringIntoRange(record);
        fuzz::Check(level_ranges::BringIntoRange(record).empty(),
                    "a record brought into range stays in range");
    } else if constexpr (requires { record.BringIntoRange(); }) {
        (void)record.BringIntoRange();
        fuzz::Check(record.BringIntoRange().empty(), "a record brought into range stays in range");
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    using Record = FUZZ_RECORD;
    const std::string text = fuzz::Text(data, size);
    Record first{};
    if (!XML::DeserializeInto(text, first)) return 0;
    StaysInRange(first);
    const std::string once = XML::Serialize(first);
    Record second{};
    fuzz::Check(XML::DeserializeInto(once, second), "a written record reads back");
    const std::string twice = XML::Serialize(second);
    fuzz::Check(once == twice, "read, write, read, write gives the same text");
    return 0;
}
