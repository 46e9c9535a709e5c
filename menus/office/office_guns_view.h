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
class OfficeGunContainer;
class OfficeGunsModel;
class ShopNotice;

// The gun tab of the office: its panel, the scroll buttons with their locked pictures, the five
// slots and the Bob figure that holds the gun.
class OfficeGunsView : public engine::Component {
public:
    engine::Handle<engine::GameObject> _gunsPanel;
    engine::Handle<MenuBobFigure> _bob;
    engine::Handle<engine::Button> _buttonPrevious, _buttonNext;
    engine::Handle<engine::GameObject> _buttonPreviousLocked, _buttonNextLocked;
    std::vector<engine::Handle<OfficeGunContainer>> _gunContainers;
    engine::Handle<OfficeGunsModel> _model;
    engine::Handle<ShopNotice> notice;

    void OnEnable() override;
    void OnDisable() override;

    void SetItem(int slot, const std::string& name);
    void SetButton(int slot, const std::string& name);
    void SetScrollButtons(bool previousBlocked, bool nextBlocked);
    void ChangeDescription(OfficeGunContainer& container, const std::string& name);
    void SetBobGun(const std::string& name, bool description);
    void Open();
    void Close();
    bool IsOpened() const;
    std::vector<OfficeGunContainer*> GetContainers() const;
};
