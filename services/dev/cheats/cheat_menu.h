#pragma once
// The cheat menu ("_cheats", an object of the current scene): the debug panel's custom action.
// Its dialog "Some game cheats" kills the car or Bob in a race, adds candy or fuel, opens levels,
// calls the game service, schedules a test notification and opens the test menu. A press runs the
// button's effect and then hides its dialog, so a sub-dialog opened by a button waits in the
// queue and comes up as soon as the main dialog has gone. Development mode only.
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "services/dev/debug/modal_window.h"

namespace engine {
class World;
}

namespace dev {

class CheatMenu : public engine::Component {
public:
    static constexpr const char* kObjectName = "_cheats";
    static constexpr const char* kTitle = "Some game cheats";
    static constexpr int kColumns = 4;
    static constexpr const char* kTestMenuScene = "SelectTestLevelScene";

    // Makes the menu in the current scene when it has none, then shows it. Nothing outside
    // development mode.
    static CheatMenu* CreateCheats(engine::World& world);
    static CheatMenu* Find(engine::World& world);

    // Shows the main dialog again when the dialogs still hold it, else builds it.
    void Show();
    int cheatsWindowID() const { return cheatsWindowID_; }

    // The main dialog's buttons, in order, and the sub-dialogs'.
    std::vector<ButtonInfo> MainButtons();
    std::vector<ButtonInfo> EnergyButtons();
    std::vector<ButtonInfo> GameCenterButtons();
    std::vector<ButtonInfo> LevelButtons();

    // Opens levels "Level<n>" (2..4) in the saved game and tells the map.
    static void OpenLevels(engine::World& world, const std::vector<int>& numbers);

private:
    ModalWindow& modal();
    int cheatsWindowID_ = -1;
};

}  // namespace dev
