#pragma once
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class MenuBobFigure;
class OfficeBobThoughts;
class OfficeSuitContainer;
class OfficeSuitSkillController;
class OfficeSuitsModel;
class ShopNotice;

// The suit tab of the office: its panel, the scroll buttons, the slots, Bob and his thought cloud.
class OfficeSuitsView : public engine::Component {
public:
    engine::Handle<engine::GameObject> _suitsPanel;
    engine::Handle<MenuBobFigure> _bob;
    engine::Handle<OfficeBobThoughts> _bobThoughts;
    engine::Handle<engine::Button> _buttonPrevious, _buttonNext;
    engine::Handle<engine::GameObject> _buttonPreviousLocked, _buttonNextLocked;
    std::vector<engine::Handle<OfficeSuitContainer>> _suitContainers;
    engine::Handle<OfficeSuitSkillController> _suitSkillsController;  // optional
    engine::Handle<OfficeSuitsModel> _model;
    engine::Handle<ShopNotice> notice;

    void OnEnable() override;
    void OnDisable() override;

    void SetItem(int slot, const std::string& name);
    void SetButton(int slot, const std::string& name);
    void SetScrollButtons(bool previousBlocked, bool nextBlocked);
    void ChangeDescription(OfficeSuitContainer& container, const std::string& name);
    // Bob wears the suit; the cloud follows (shown while previewing).
    void SetBobSkin(const std::string& name, bool preview);
    void Open();
    void Close();
    bool IsOpened() const;
    std::vector<OfficeSuitContainer*> GetContainers() const;
};
