#pragma once
// The upgrade parts on a car model: per kind ("Armor", "Launcher", "Reloader", "Ram", "Wheels") a
// list of object sets, one per level; SetUpgrade shows the set of a level and hides the others.
// The armour part also shows the hull's damage look.
#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class GameObject;
}

// The armour or ram part: shown from upgrade level 1 (or always, for a car whose ram is its own),
// in one of three damage looks (0 intact, 1 damaged, 2 heavily damaged).
class CarArmorUpgrade : public engine::Component {
public:
    int activeUpgrade = -1;
    int currentState = 0;
    bool showAtLevel0 = false;
    // Per damage state, the objects shown in it.
    std::vector<std::vector<engine::Handle<engine::GameObject>>> states;
    void ChangeUpgrade(int index);
    void ChangeState(int state);
    bool shown() const { return activeUpgrade > 0 || showAtLevel0; }

private:
    void Refresh();
};

class CarUpgrade : public engine::Component {
public:
    static constexpr const char* kKinds[5] = {"Armor", "Launcher", "Reloader", "Ram", "Wheels"};

    // Per kind, the object set of each level (index level - 1); the level-0 look is the set with
    // index -1, kept in baseParts.
    std::map<std::string, std::vector<std::vector<engine::Handle<engine::GameObject>>>> parts;
    std::map<std::string, std::vector<engine::Handle<engine::GameObject>>> baseParts;
    std::map<std::string, int> levels;
    engine::Handle<CarArmorUpgrade> armorUpgrade;
    engine::Handle<CarArmorUpgrade> ramUpgrade;  // the Anihilator's ram shows its damage

    // Shows the object set of that kind at the level (0 = the base look); an unknown kind or a level
    // past the list logs one line and changes nothing.
    void SetUpgrade(const std::string& kind, int level);
    int Level(const std::string& kind) const;
};
