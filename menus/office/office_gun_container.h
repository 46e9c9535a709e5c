#pragma once
// One slot of the office's gun row: the gun's picture and texts, its price and the buy, equip,
// unequip and info buttons.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/ui/ui_types.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class OfficeGunsModel;
class ShopPurchaseFlash;

class OfficeGunContainer : public engine::Component {
public:
    struct ItemType {
        std::string name;
        std::vector<engine::Handle<engine::GameObject>> items;
    };
    std::vector<ItemType> types;
    engine::Handle<engine::Button> _buttonBuy, _buttonEquip, _buttonUnequip, _buttonInfo;
    engine::Handle<engine::Text> _textPrice;
    engine::Handle<engine::GameObject> _coinGameObject, _coinBuyGameObject;
    engine::Handle<engine::GameObject> _boughtGunPanel, _equipedGunPanel;  // optional
    engine::Handle<engine::GameObject> descriptionPanel;
    engine::Handle<ShopPurchaseFlash> _upgradeAnimation;

    void SetItemType(const std::string& name);
    void SetupItem(const std::string& name, bool owned, bool active, OfficeGunsModel& model);
    void ShowUpgradeAnim();
    const std::string& currentType() const { return currentType_; }

private:
    // UNLOCK (a gun opened with keys) spans the whole price row; a price in coins goes back to the
    // place it was built in, right of its coin.
    void FitPriceText(bool wholeRow);
    struct PricePlace {
        engine::Vec2 position, size;
        engine::TextAnchor alignment;
    };
    std::optional<PricePlace> pricePlace_;
    std::string currentType_;
};
