#pragma once
// Bob's first-visit hints in the menu: he slides in with the hint of the place, stays 5 s or
// until the screen is touched, and slides out.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class AnimationPlayer;
class GameObject;
}  // namespace engine

class TutorialMarket : public engine::Component {
public:
    static constexpr const char* SHOW_TUTORIAL = "show_tuttorial";
    static constexpr const char* HIDE_TUTORIAL = "hide_tuttorial";
    static constexpr const char* SHOW_TUTORIAL_OFFICE = "show_ofiiceTuttor";
    static constexpr const char* HIDE_TUTORIAL_OFFICE = "hide_ofiiceTuttor";

    struct TutorialSet {
        std::string name;  // "Map", "Garage", "Playroom", "Office"
        std::vector<engine::Handle<engine::GameObject>> items;
    };

    engine::Handle<engine::AnimationPlayer> bobAnim, bobOfficeAnim;
    std::vector<TutorialSet> tutorialSets;
    bool isSomethingActive = false;
    bool canExitTutorial = true;

    void ShowBob(const std::string& type);
    void ClearBob();

    void OnEnable() override;
    void Update() override;

private:
    engine::Routine Entrance();
    engine::Routine Exit();
    engine::AnimationPlayer* ActivePlayer(bool& office) const;
    bool AnyPlaying() const;
    void HideCurrentSet();
    int currentSet_ = -1;
    engine::RoutineHandle running_{};
};
