/*
 * Turns sorting layer names into draw positions, using one table that is read from the content on
 * first use. Every access goes through T(), which loads the table when its flag is down, so no
 * caller has to initialise it. A position is the name's index in the list.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.h"
#include "engine/data/json_read.h"
#include "engine/data/resources.h"

namespace engine {
namespace {

struct Table {
    bool loaded = false;
    std::vector<std::string> names;
    std::set<std::string> reported;
};

Table& T() {
    static Table t;
    if (!t.loaded) {
        // Raised before the read, so a missing or malformed list isn't tried again until Reload.
        t.loaded = true;
        t.names.clear();
        if (auto text = Resources::TryLoadText("sprites/sorting_layers")) {
            auto j = engine::ParseJsonOrDiscarded(*text);
            if (j.is_array()) {
                for (const auto& n : j)
                    if (n.is_string() &&
                        std::find(t.names.begin(), t.names.end(), n.get<std::string>()) == t.names.end())
                        t.names.push_back(n);
            } else {
                Log::Error("sprites/sorting_layers.json is not a list of names; only \"Default\" is known");
            }
        }
        // Order relies on this entry for its fallback. With a list of "back" and "front",
        // "Default" becomes 0, "back" 1 and "front" 2.
        if (std::find(t.names.begin(), t.names.end(), "Default") == t.names.end())
            t.names.insert(t.names.begin(), "Default");
    }
    return t;
}

}  // namespace

int SortingLayers::Order(const std::string& name) {
    Table& t = T();
    auto it = std::find(t.names.begin(), t.names.end(), name);
    if (it != t.names.end()) return static_cast<int>(it - t.names.begin());
    if (t.reported.insert(name).second)
        Log::Warning("Unknown sorting layer: " + name + " (drawn as \"Default\")");
    return Order("Default");
}

bool SortingLayers::Exists(const std::string& name) {
    const auto& n = T().names;
    return std::find(n.begin(), n.end(), name) != n.end();
}

const std::vector<std::string>& SortingLayers::Names() { return T().names; }

void SortingLayers::Add(const std::string& name) {
    if (!Exists(name)) T().names.push_back(name);
}

// The second T() already reads the list again, which drops layers put in by Add. Renderers keep
// their stored order until they are enabled or named again.
void SortingLayers::Reload() {
    T().loaded = false;
    T().reported.clear();
}

}  // namespace engine
