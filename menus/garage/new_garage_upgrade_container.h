#pragma once
// One slot of the upgrades row: the kind's picture, five empty and five earned stars, the price
// with its coin and upgrade button, the maximum mark, and the description.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "menus/garage/new_garage_upgrades_model.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class ShopPurchaseFlash;

class NewGarageUpgradeContainer : public engine::Component {
public:
    struct ItemType {
        std::string name;
        std::vector<engine::Handle<engine::GameObject>> items;
    };
    engine::Handle<engine::GameObject> _silverStarsList[5];
    engine::Handle<engine::GameObject> _goldStarsList[5];
    engine::Handle<engine::Button> _buttonUpgrade, _buttonInfo;
    engine::Handle<engine::Text> _textPrice;
    engine::Handle<engine::GameObject> _coinGameObject, _maxGameObject, descriptionPanel;
    NewGarageUpgradesModel::UpgradeType currentType = NewGarageUpgradesModel::UpgradeType::Armor;
    std::vector<ItemType> types;
    engine::Handle<ShopPurchaseFlash> _upgradeAnimation;
    int limit = 5;  // the active car's level limit, set with the kind

    void SetItemType(const std::string& name, int countOfUpgrades);
    void SetItemPrice(int price);
    void SetMaxPrice();
    void SetProgress(int level);
    void ShowUpgradeAnim();
    bool showsMax() const;
};
