#pragma once
// One slot of the garage's car row: the car's picture and name, its price (or the test-drive
// badge), and the buy, use, upgrade and info buttons.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class NewGarageCarsModel;
class ShopPurchaseFlash;

class NewGarageCarContainer : public engine::Component {
public:
    struct ItemType {
        std::string name;
        std::vector<engine::Handle<engine::GameObject>> items;
    };
    std::vector<ItemType> types;
    engine::Handle<engine::Text> _textPrice;
    engine::Handle<engine::Image>
        _priceBadge;  // the picture behind the price (the test-drive badge colours it)
    engine::Handle<engine::GameObject> _coinGameObject, boughtPanel;
    engine::Handle<engine::Button> _buttonUpgrade, _buttonBuy, _buttonUse, _buttonInfo, _buttonComingSoon;
    engine::Handle<engine::GameObject> descriptionPanel;
    engine::Handle<ShopPurchaseFlash> _upgradeAnimation;

    void SetItemType(const std::string& name);
    void SetupItem(const std::string& name, bool owned, bool active, NewGarageCarsModel& model);
    void SetCarPrice(const std::string& name);
    void ShowUpgradeAnim();
    void SetupUseButton(bool active);
    bool showsTestDriveBadge() const { return testDriveBadge_; }

private:
    bool testDriveBadge_ = false;
};
