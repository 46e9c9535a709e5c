/*
 * Joins the first five changed paths and counts the rest, so seven paths end in " and 2 more".
 */
#include "core/config/record_ranges.h"

namespace record_ranges {

std::string Describe(const std::vector<std::string>& changed) {
    constexpr size_t kNamed = 5;
    std::string text;
    for (size_t i = 0; i < changed.size() && i < kNamed; ++i) text += (i ? ", " : "") + changed[i];
    if (changed.size() > kNamed) text += " and " + std::to_string(changed.size() - kNamed) + " more";
    return text;
}

}  // namespace record_ranges
