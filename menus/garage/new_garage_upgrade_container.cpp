/*
 * Shows one upgrade slot: its picture, its stars, and either a price or the maximum mark.
 * SetItemType must come before SetProgress, because the limit it stores decides which stars are
 * used.
 */
#include "menus/garage/new_garage_upgrade_container.h"

#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menus/shop/shop_ui.h"

using shop_ui::Show;

void NewGarageUpgradeContainer::SetItemType(const std::string& name, int countOfUpgrades) {
    for (auto& t : types)
        for (auto& o : t.items) Show(o, t.name == name);
    limit = countOfUpgrades;
    // Three levels use the middle three stars.
    for (int i = 0; i < 5; ++i) Show(_silverStarsList[i], countOfUpgrades == 5 || (i >= 1 && i <= 3));
    // At limit 3 SetProgress touches only gold stars 1 to 3, so the outer two, which a five-level
    // car may have lit, are hidden here.
    if (countOfUpgrades == 3) {
        Show(_goldStarsList[0], false);
        Show(_goldStarsList[4], false);
    }
    currentType = NewGarageUpgradesModel::KindOf(name);
}

void NewGarageUpgradeContainer::SetItemPrice(int price) {
    shop_ui::ShowButton(_buttonUpgrade, true);
    Show(_coinGameObject, true);
    shop_ui::SetText(_textPrice, std::to_string(price));
    if (_textPrice) Show(&_textPrice->gameObject(), true);
    Show(_maxGameObject, false);
}

void NewGarageUpgradeContainer::SetMaxPrice() {
    shop_ui::ShowButton(_buttonUpgrade, false);
    Show(_coinGameObject, false);
    if (_textPrice) Show(&_textPrice->gameObject(), false);
    Show(_maxGameObject, true);
}

// Level 2 lights gold stars 1 and 2 at limit 3, but 0 and 1 otherwise; level 0 or below lights
// none.
void NewGarageUpgradeContainer::SetProgress(int level) {
    if (limit == 3) {
        for (int j = 0; j < 3; ++j) Show(_goldStarsList[1 + j], j < level);
    } else {
        for (int i = 0; i < 5; ++i) Show(_goldStarsList[i], i < level);
    }
}

void NewGarageUpgradeContainer::ShowUpgradeAnim() {
    if (auto* flash = _upgradeAnimation.Get()) flash->Play();
}

bool NewGarageUpgradeContainer::showsMax() const { return shop_ui::Shown(_maxGameObject); }
