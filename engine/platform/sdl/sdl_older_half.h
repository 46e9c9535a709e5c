#pragma once
// What the backend's keepers of pictures do once they hold more than their budget: the older half,
// by last use, goes.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// `kept` maps keys to entries with a `lastUse` count; `dropped` hears of each entry before it goes,
// to count its pixels off and free what it holds.
template <class Map, class Dropped>
void DropOlderHalf(Map& kept, Dropped dropped) {
    std::vector<std::pair<uint64_t, typename Map::key_type>> byAge;
    byAge.reserve(kept.size());
    for (const auto& [key, entry] : kept) byAge.push_back({entry.lastUse, key});
    std::sort(byAge.begin(), byAge.end());
    for (size_t i = 0; i < byAge.size() / 2; ++i) {
        auto old = kept.find(byAge[i].second);
        dropped(old->second);
        kept.erase(old);
    }
}

}  // namespace engine
