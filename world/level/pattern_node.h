#pragma once
// One hand-made level pattern and the pattern order of one location.
#include <string>
#include <string_view>
#include <vector>

#include "world/level/game_node.h"

namespace GameNode {

struct PatternNode {
    static constexpr std::string_view kXmlName = "PatternNode";
    std::string name;
    std::vector<GroundNode> grounds;  // in track order; the first starts at (0, 0)
    std::vector<DecorNode> decors;
    std::vector<ObjectNode> objects;
    std::vector<CollectibleNode> collectibles;
    std::vector<EnemyNode> enemies;
    std::vector<TriggerNode> triggers;
    std::vector<OtherPrefabNode> otherPrefabs;
    bool isRandom = false;  // kept as authored; nothing at run time reads it
    std::vector<std::string> randomNames;

    PatternNode Clone() const { return *this; }
    bool operator==(const PatternNode&) const = default;

    bool HasExtent() const { return !grounds.empty(); }
    // Left end of the first strip and right end of the last one (0 without strips).
    float MinX() const { return grounds.empty() ? 0.0f : grounds.front().MinX(); }
    float MaxX() const { return grounds.empty() ? 0.0f : grounds.back().MaxX(); }
    float Length() const { return MaxX() - MinX(); }
    // Where the next pattern starts: the end of the last strip.
    Vec2 End() const { return grounds.empty() ? Vec2{} : grounds.back().End(); }
    // Adds `offset` to every position of the pattern (an object's decor included).
    void Move(Vec2 offset);

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("grounds", grounds);
        v("decors", decors);
        v("objects", objects);
        v("collectibles", collectibles);
        v("enemies", enemies);
        v("triggers", triggers);
        v("otherPrefabs", otherPrefabs);
        v("isRandom", isRandom);
        v("randomNames", randomNames);
    }
};

struct LevelNode {
    static constexpr std::string_view kXmlName = "LevelNode";
    std::vector<std::string> patternNames;  // in track order
    LevelNode Clone() const { return *this; }
    bool operator==(const LevelNode&) const = default;
    template <class V>
    void Fields(V& v) {
        v("patternNames", patternNames);
    }
};

// Orders records left to right by x (equal x in no defined order).
struct PositionComparer {
    static int Compare(float a, float b) { return a < b ? -1 : (a > b ? 1 : 0); }
    template <class Node>
    int operator()(const Node& a, const Node& b) const {
        return Compare(a.position.x, b.position.x);
    }
    int operator()(const PatternNode& a, const PatternNode& b) const { return Compare(a.MinX(), b.MinX()); }
    // For std::sort.
    struct Less {
        template <class Node>
        bool operator()(const Node& a, const Node& b) const {
            return PositionComparer{}(a, b) < 0;
        }
    };
};

}  // namespace GameNode
