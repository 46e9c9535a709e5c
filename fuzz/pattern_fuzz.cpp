// Level patterns: any text is read or refused, a read one is in range, and a read pattern survives a round
// trip.
#include "fuzz/fuzz_support.h"
#include "world/level/level_ranges.h"
#include "world/level/pattern_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    auto pattern = PatternFiles::ParsePattern(fuzz::Text(data, size), "fuzz");
    if (!pattern) return 0;
    auto copy = *pattern;
    fuzz::Check(level_ranges::BringIntoRange(copy).empty(), "a read pattern is in range");
    const std::string once = PatternFiles::PatternXml(*pattern);
    auto again = PatternFiles::ParsePattern(once, "fuzz (written)");
    fuzz::Check(again.has_value(), "a written pattern reads back");
    fuzz::Check(PatternFiles::PatternXml(*again) == once, "read, write, read, write gives the same text");
    return 0;
}
