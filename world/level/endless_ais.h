#pragma once
// The enemy table of the endless run (resource "EndlessAIs"). Areas are distance ranges in
// thousands of units, measured from the start of the endless run.
#include <string>
#include <string_view>
#include <vector>

#include "world/level/game_node.h"

struct EndlessAISettings {
    static constexpr std::string_view kXmlName = "EndlessAISettings";
    std::string AIName = "Name";  // enemy object name, as in EnemyNode::name
    engine::Vec2 Area;            // x: start, y: end
    float HealthMultiplier = 1;
    float DamageMultiplier = 1;
    float AppearenceProbability = 0.5f;  // kept; not used
    template <class V>
    void Fields(V& v) {
        v("AIName", AIName);
        v("Area", Area);
        v("HealthMultiplier", HealthMultiplier);
        v("DamageMultiplier", DamageMultiplier);
        v("AppearenceProbability", AppearenceProbability);
    }
};

// The spacing of endless enemies up to a distance: MaxCount is the distance between two enemies.
struct EndlessAIMaxPerDistance {
    static constexpr std::string_view kXmlName = "EndlessAIMaxPerDistance";
    // The spacing the enemy placement uses where no entry gives a usable one.
    static constexpr int32_t kDefaultSpacing = 100;
    engine::Vec2 Area;  // only the end (y) is read
    int32_t MaxCount = 1;
    template <class V>
    void Fields(V& v) {
        v("Area", Area);
        v("MaxCount", MaxCount);
    }
};

struct EndlessAIs {
    static constexpr std::string_view kXmlName = "EndlessAIs";
    std::vector<EndlessAISettings> settings;
    std::vector<EndlessAIMaxPerDistance> maxPerDistance;
    static constexpr const char* kResourceName = "world/EndlessAIs";
    // The table from content/world/; an empty table (with a log line) when missing or unreadable.
    // Entries that make no sense are brought into range or dropped (level_ranges.h).
    static EndlessAIs Load();
    template <class V>
    void Fields(V& v) {
        v("settings", settings);
        v("maxPerDistance", maxPerDistance);
    }
};
