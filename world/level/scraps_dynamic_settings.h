#pragma once
// The collider shape of every debris sprite (resource "ScrapsDynamicSettings").
#include <string>
#include <string_view>
#include <vector>

#include "world/level/game_node.h"

namespace GameNode {

struct ScrapDynamic {
    static constexpr std::string_view kXmlName = "ScrapDynamic";
    std::string name;  // debris sprite name; the debris pool's key
    Collider collider;
    Sprite sprite;
    ScrapDynamic Clone() const { return *this; }
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("collider", collider);
        v("sprite", sprite);
    }
};

}  // namespace GameNode

struct ScrapsDynamicSettings {
    static constexpr std::string_view kXmlName = "ScrapsDynamicSettings";
    std::vector<GameNode::ScrapDynamic> list;
    ScrapsDynamicSettings Clone() const { return *this; }
    static constexpr const char* kResourceName = "world/ScrapsDynamicSettings";
    // Shapes without a name or a finite outline are dropped (level_ranges.h).
    static ScrapsDynamicSettings Load();
    template <class V>
    void Fields(V& v) {
        v("list", list);
    }
};
