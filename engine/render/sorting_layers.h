#pragma once
#include <string>
#include <vector>

namespace engine {

// Sorting layers by name, drawn back to front in the order of content/sprites/sorting_layers.json
// (a list of names). "Default" is always there. An unknown name logs once and sorts as "Default".
class SortingLayers {
public:
    static int Order(const std::string& name);
    static bool Exists(const std::string& name);
    static const std::vector<std::string>& Names();
    // Adds a layer after the others (or at an index) for code that needs its own.
    static void Add(const std::string& name);
    static void Reload();
};

}  // namespace engine
