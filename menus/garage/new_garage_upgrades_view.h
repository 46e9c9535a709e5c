/*
 * Holds the upgrade cards, the scroll buttons and the panel they stand on, and passes taps to the
 * model, which calls back to change single cards. The order of _containers matters, since its
 * indexes are the slot numbers used between the two.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "menus/garage/new_garage_upgrades_model.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class GarageCarModel;
class NewGarageUpgradeContainer;
class ShopNotice;

// The upgrades tab of the garage.
class NewGarageUpgradesView : public engine::Component {
public:
    // Pairs a card with its kind of upgrade; SetItemType refreshes type from the container's
    // currentType.
    struct UpgradeItem {
        NewGarageUpgradesModel::UpgradeType type;
        engine::Handle<NewGarageUpgradeContainer> container;
    };
    engine::Handle<engine::GameObject> _upgradesPanel;
    std::vector<UpgradeItem> _containers;
    engine::Handle<engine::Button> _buttonLeftScroll, _buttonRightScroll;
    engine::Handle<NewGarageUpgradesModel> _model;
    engine::Handle<ShopNotice> notice;

    void OnEnable() override;
    void OnDisable() override;
    void Open(GarageCarModel* currentCar);
    void Setup(GarageCarModel* currentCar);
    void SetupUpgradesPanel();
    void Close();
    void HidePreviews();
    bool IsOpened() const;
    std::vector<NewGarageUpgradeContainer*> GetContainers() const;
    // A slot outside _containers, or one with no card, is ignored.
    void ChangeDescription(int slot, bool show);
    void SetItemType(int slot, const std::string& name);
};
