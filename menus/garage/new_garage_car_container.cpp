/*
 * Fills one car slot from the state handed to it: SetItemType picks the picture, then SetupItem
 * sets the price, panels and buttons from ownership and from whether the car is active. Clicks go
 * back to the model passed in, so the slot itself never changes progress. SetupItem has to run
 * again when the slot gets another car or the car's state changes, since the handlers remember the
 * car's name.
 */
#include "menus/garage/new_garage_car_container.h"

#include "core/localization/localization_manager_drovik.h"
#include "core/shop/shop_manager.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/garage/new_garage_cars_model.h"
#include "menus/garage/new_garage_view.h"
#include "menus/shop/shop_click_guard.h"
#include "menus/shop/shop_ui.h"

using shop_ui::Show;
using shop_ui::ShowButton;

void NewGarageCarContainer::SetItemType(const std::string& name) {
    for (auto& t : types)
        for (auto& o : t.items) Show(o, t.name == name);
}

void NewGarageCarContainer::SetupItem(const std::string& name, bool owned, bool active,
                                      NewGarageCarsModel& model) {
    const ShopManager::Item* item = ShopManager::Find(ShopManager::instance().cars, name);
    const bool premium = item && item->isPremium;
    if (_textPrice) Show(&_textPrice->gameObject(), !owned);
    if (_priceBadge) Show(&_priceBadge->gameObject(), !owned);
    Show(_coinGameObject, !premium);
    Show(boughtPanel, owned);
    ShowButton(_buttonUpgrade, active);
    ShowButton(_buttonBuy, !owned);
    ShowButton(_buttonUse, owned && !active);
    ShowButton(_buttonComingSoon, false);

    // The handlers outlive this call, so they hold the name by value and the model as a plain
    // pointer.
    NewGarageCarsModel* m = &model;
    if (owned)
        shop_ui::Rebind(_buttonUse, [m, name] {
            // OnCarChoosen has no click guard of its own, unlike OnBuyCarButtonClick, so the check
            // sits here.
            if (!ShopClickGuard::Blocked()) m->OnCarChoosen(name);
        });
    if (!owned) {
        SetCarPrice(name);
        shop_ui::Rebind(_buttonBuy, [this, m, name] { m->OnBuyCarButtonClick(*this, name); });
    }
    if (active) shop_ui::Rebind(_buttonUpgrade, [] { NewGarageView::OnUpgradeClickAct.Raise(); });
    shop_ui::Rebind(_buttonInfo, [this, m, name] { m->OnDescriptionClick(*this, name); });
}

// Alligator (0) and unknown names (-1) return early and keep the old text. DarkFury is 3: until
// its test-drive flag is set the slot shows the badge, afterwards the price. Anihilator (1) shows
// a price at once.
void NewGarageCarContainer::SetCarPrice(const std::string& name) {
    const int n = NewGarageCarsModel::GetCarNumber(name);
    const ShopManager::Item* item = ShopManager::Find(ShopManager::instance().cars, name);
    if (n <= 0) return;
    if (n == 1 || NewGarageCarsModel::TestDriveFlag(n)) {
        shop_ui::SetText(_textPrice, std::to_string(item ? item->price : 0));
        return;
    }
    // The slot becomes a test-drive badge: white words on orange.
    testDriveBadge_ = true;
    if (auto* t = _textPrice.Get()) {
        t->SetText(LocalizationManagerDrovik::LookUp("TEST DRIVE").value_or("TEST DRIVE"));
        t->color = {1, 1, 1, 1};
        t->alignment = engine::TextAnchor::MiddleCenter;
        t->bestFit = true;
    }
    if (auto* badge = _priceBadge.Get()) badge->color = {1, 0.61960787f, 0, 1};
}

void NewGarageCarContainer::ShowUpgradeAnim() {
    if (auto* flash = _upgradeAnimation.Get()) flash->Play();
}

// Looks at active alone, while SetupItem also requires ownership.
void NewGarageCarContainer::SetupUseButton(bool active) { ShowButton(_buttonUse, !active); }
