#pragma once
// A car standing in the garage, drawn with the race's car art: body, wheels and the upgrade parts
// of each kind, the parts of a kind shown at its level. It stands still (wheels locked, no Bob).
#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class GameObject;
}

class GarageCarModel : public engine::Component {
public:
    int carNumber = -1;
    // Per upgrade kind ("Armor", "Launcher", "Reloader", "Ram", "Wheels"): the objects of each
    // level; level L shows every object of levels 1..L that is marked cumulative, else only L's.
    struct Part {
        int level = 0;
        engine::Handle<engine::GameObject> object;
    };
    std::map<std::string, std::vector<Part>> parts;
    // The armour's damage look (0 = undamaged).
    int armorState = 0;

    bool hasUpgrades() const { return !parts.empty(); }
    // Shows the parts of the kind at that level.
    void SetUpgrade(const std::string& kind, int level);
    int shownLevel(const std::string& kind) const;
    // Shows the saved levels of the car.
    void ShowSavedLevels();

private:
    std::map<std::string, int> shown_;
};
