// Level lists: any text is read or refused, a read one is in range, and a read list survives a round trip.
#include "fuzz/fuzz_support.h"
#include "world/level/level_ranges.h"
#include "world/level/pattern_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    auto level = PatternFiles::ParseLevel(fuzz::Text(data, size), "fuzz");
    if (!level) return 0;
    auto copy = *level;
    fuzz::Check(level_ranges::BringIntoRange(copy).empty(), "a read level list is in range");
    const std::string once = PatternFiles::LevelXml(*level);
    auto again = PatternFiles::ParseLevel(once, "fuzz (written)");
    fuzz::Check(again.has_value(), "a written level list reads back");
    fuzz::Check(PatternFiles::LevelXml(*again) == once, "read, write, read, write gives the same text");
    return 0;
}
