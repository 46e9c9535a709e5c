#pragma once
// A Bob figure of the menu that tries on suits and guns: one set of objects per suit and per gun,
// the shown set picked by name (sets share nothing, so showing one hides the others). A gun set
// may carry highlight objects, shown while its description is open.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class GameObject;
}

class MenuBobFigure : public engine::Component {
public:
    struct Set {
        std::string name;
        std::vector<engine::Handle<engine::GameObject>> items;
        std::vector<engine::Handle<engine::GameObject>> highlights;
    };
    std::vector<Set> suits;   // catalogue names
    std::vector<Set> guns;    // gun names; "Hand" for the starting gun
    int activeSuitIndex = 0;  // 1-based position in suits, 0 = none

    // One-time set-up: the suit index from the saved state while unset.
    void Init();
    // Shows the suit of that name (unknown: the first suit set, the figure is never left bare).
    void ChangeSuit(const std::string& name);
    // Shows the suit at activeSuitIndex.
    void ChangeSuit();
    // Shows that gun; its highlight exactly when description is true.
    void ChangeGun(const std::string& name, bool description);
    // Samples a pose clip at a time: "GunUpgrades" at t shows the gun at position t - 1 of the
    // office's list (0 the starting gun).
    void ChangeProgres(int time, const std::string& animation, const std::string& second = {});

    const std::string& currentSuit() const { return currentSuit_; }
    const std::string& currentGun() const { return currentGun_; }
    bool gunHighlighted() const { return highlighted_; }

private:
    static void ShowOnly(std::vector<Set>& sets, const std::string& name, bool highlight);
    bool initialised_ = false;
    std::string currentSuit_;
    std::string currentGun_;
    bool highlighted_ = false;
};

// Dresses a menu Bob figure once when it starts: the saved suit (by the name everything else
// uses) and the saved gun.
class PlayerShopSkiner : public engine::Component {
public:
    MenuBobFigure& SkinerModule();
    void ChangeSkin();
    void ChangeSkin(int progress, const std::string& name);
    void Start() override;

private:
    engine::Handle<MenuBobFigure> _skinerModule;
};
