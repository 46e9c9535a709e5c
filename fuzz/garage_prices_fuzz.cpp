// The garage's upgrade prices ("shopData"): any text is read or refused; what is read is brought
// into range once for good, prices every level with 0 or more (or none), and survives a round trip.
#include "core/config/xml.h"
#include "fuzz/fuzz_support.h"
#include "menus/garage/new_garage_upgrades_model.h"

using Model = NewGarageUpgradesModel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    auto read = XML::Deserialize<Model::ShopData>(fuzz::Text(data, size));
    if (!read) return 0;
    (void)Model::BringIntoRange(*read);
    fuzz::Check(Model::BringIntoRange(*read).empty(), "a table brought into range stays in range");
    for (const auto& car : read->Cars) {
        for (int kind = 0; kind < 5; ++kind)
            for (int level = -1; level <= Model::kMostLevels; ++level)
                fuzz::Check(
                    Model::NextPrice(*read, car.name, static_cast<Model::UpgradeType>(kind), level) >= -1,
                    "a price is 0 or more, or none");
    }
    const std::string once = XML::Serialize(*read);
    auto again = XML::Deserialize<Model::ShopData>(once);
    fuzz::Check(again.has_value(), "a written table reads back");
    fuzz::Check(XML::Serialize(*again) == once, "read, write, read, write gives the same text");
    return 0;
}
