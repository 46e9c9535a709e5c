/*
 * Supplies two name lists, one written out by hand and one gathered by passing a collector to the
 * record's own Fields method, so that it follows whatever Fields visits. Both are built on the
 * first call and kept in a function-local static, so callers share one copy by reference.
 */
#include "core/achievements/achievement_fields.h"

#include "core/progress/achievements_record.h"

namespace {
struct NameCollector {
    std::vector<std::string>& names;
    // The unnamed last parameter has a default so that Fields may pass it or leave it out; its
    // value is ignored.
    template <class T>
    void operator()(const char* name, T&, unsigned = 0) {
        names.emplace_back(name);
    }
};
}  // namespace

const std::vector<std::string>& ClassicAchievementNames() {
    static const std::vector<std::string> names = {
        "Mechanic",   "Crusher",    "Strongman",    "Valiant",   "Unstoppable",
        "Decuman",    "Juggernaut", "Shooter",      "Sniper",    "Exterminator",
        "TimeKiller", "Archer",     "Stylish",      "Venturous", "Gameboy",
        "Explorer",   "Social",     "Confectioner", "Magnat",    "MasterOfTheSocks",
    };
    return names;
}

const std::vector<std::string>& AchievementRecordFieldNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> collected;
        ProgressRecords::Achievements record;
        NameCollector collector{collected};
        record.Fields(collector);
        return collected;
    }();
    return names;
}
