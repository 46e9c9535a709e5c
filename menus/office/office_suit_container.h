#pragma once
// One slot of the office's suit row: the suit's picture, its key price (unlock buttons, or their
// greyed pictures while too few keys are held), equip and unequip, and on an owned suit the
// skill's cooldown (text and bar) while it cannot be used.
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
class OfficeSuitsModel;
class ShopPurchaseFlash;
class SuitSkillTimeManager;

class OfficeSuitContainer : public engine::Component {
public:
    struct ItemType {
        std::string name;
        std::vector<engine::Handle<engine::GameObject>> items;
    };
    std::vector<ItemType> types;
    std::string _currentType;
    bool _suitIsBought = false;
    engine::Handle<engine::Button> _buttonBuy, _buttonEquip, _buttonUnequip, _buttonInfo;
    engine::Handle<engine::Button> _buttonUnlockSilver, _buttonUnlockGold;
    engine::Handle<engine::GameObject> _buttonUnlockSilverDisabled, _buttonUnlockGoldDisabled;
    engine::Handle<engine::Text> _textSilverKeys, _textGoldenKeys, _textSilverKeysDisabled,
        _textGoldenKeysDisabled;
    engine::Handle<engine::Text> _textPrice;
    engine::Handle<engine::GameObject> _coinBuyGameObject;
    engine::Handle<engine::GameObject> _boughtSuitPanel, _equipedSuitPanel;  // optional
    engine::Handle<engine::GameObject> descriptionPanel;
    engine::Handle<engine::GameObject> _useCaption;
    engine::Handle<engine::Text> _textTimer;
    engine::Handle<engine::Image> _progressBar;
    engine::Handle<SuitSkillTimeManager> timeManager;
    engine::Handle<ShopPurchaseFlash> _upgradeAnimation;

    void SetItemType(const std::string& name);
    void SetupItem(const std::string& name, bool owned, bool active, OfficeSuitsModel& model);
    void SetItemPrice(int price);
    // The cooldown text "mm:ss" (minutes not wrapped) and the bar's fill.
    void SetTime(float seconds, float fraction);
    void ShowUpgradeAnim();
    void Update() override;

    static std::string TimerText(double seconds);
};
