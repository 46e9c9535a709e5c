#pragma once
// The development test menu "SelectTestLevelScene" (one button per test scene, a race with chosen
// parts, and back to the map) and "CustomTripOptionsScene" (fourteen switches of the race's parts,
// then the race). Both exist only in development mode.
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "services/dev/dev_hooks.h"

namespace engine {
class World;
}

namespace dev {

inline constexpr const char* kTestMenuScene = "SelectTestLevelScene";
inline constexpr const char* kCustomTripScene = "CustomTripOptionsScene";
// The test scenes the menu offers, in its order.
const std::vector<std::string>& TestSceneNames();

// The menu's behaviour (on the menu's canvas).
class SelectTestLevelScript : public engine::Component {
public:
    // Loads a scene by name (a retired or unknown one goes back to the map).
    void RunScene(const std::string& name);
    void Back();
    void Trip();
    int buttonCount = 0;
};

// The options scene's switches (on its canvas).
class CustomTripOptions : public engine::Component {
public:
    TripSwitches switches;
    void Set(const std::string& name, bool on);
    bool Get(const std::string& name) const;
    // Builds the race with the switches.
    void StartTrip();
    void Back();
};

void RegisterTestMenuScenes(engine::World& world);

}  // namespace dev
