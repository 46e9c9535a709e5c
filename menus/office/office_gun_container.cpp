/*
 * Shows one gun's state in a slot and passes its button clicks, with the gun's name, to
 * OfficeGunsModel. SetupItem first sets what is visible from the owned and active flags, then
 * binds the buttons that apply; the model does the buying and equipping and calls back to write
 * the price or play the purchase flash.
 */
#include "menus/office/office_gun_container.h"

#include "core/shop/shop_manager.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/office/office_guns_model.h"
#include "menus/shop/shop_ui.h"

using shop_ui::Show;

// Shows the objects listed under this name and hides those of the other types; an unknown name
// hides them all.
void OfficeGunContainer::SetItemType(const std::string& name) {
    currentType_ = name;
    for (auto& t : types)
        for (auto& o : t.items) Show(o, t.name == name);
}

void OfficeGunContainer::SetupItem(const std::string& name, bool owned, bool active, OfficeGunsModel& model) {
    const ShopManager::Item* item = ShopManager::Find(ShopManager::instance().guns, name);
    const bool premium = item && item->isPremium;
    if (_textPrice) Show(&_textPrice->gameObject(), !owned);
    Show(_coinGameObject, !premium);
    Show(_boughtGunPanel, owned);
    Show(_equipedGunPanel, active);
    shop_ui::ShowButton(_buttonUnequip, active);
    shop_ui::ShowButton(_buttonBuy, !owned);
    shop_ui::ShowButton(_buttonEquip, owned && !active);

    // The callbacks copy the name but keep the model and this slot as plain pointers, so both must
    // outlive the bindings.
    OfficeGunsModel* m = &model;
    shop_ui::Rebind(_buttonInfo, [this, m, name] { m->OnButtonDescriptionClick(*this, name); });
    if (owned) shop_ui::Rebind(_buttonEquip, [m, name] { m->OnButtonEquipClick(name); });
    if (active) shop_ui::Rebind(_buttonUnequip, [m, name] { m->OnButtonUnequipClick(name); });
    if (!owned) {
        // Depends on the keys held right now, so the slot has to be set up again when their number
        // changes.
        const bool withKeys = OfficeGunsModel::CanOpenWithKeys(name);
        shop_ui::ShowBesideLabel(_buttonBuy, _coinBuyGameObject, !withKeys);
        // Paid with keys: no coin beside the word UNLOCK, in the player's language, as on the buy
        // button; a price in coins is a plain number.
        if (_textPrice) _textPrice->SetLocalizationKey(withKeys ? "UNLOCK" : "");
        FitPriceText(withKeys);
        if (withKeys)
            Show(_coinGameObject, false);
        else
            model.SetGunPrice(*this, name);
        shop_ui::Rebind(_buttonBuy, [this, m, name] { m->OnButtonBuyClick(*this, name); });
    }
}

void OfficeGunContainer::FitPriceText(bool wholeRow) {
    engine::Text* text = _textPrice.Get();
    if (!text) return;
    engine::RectTransform& rect = text->rectTransform();
    // Stored once, before the first change; taken later, it could record the stretched layout as
    // the built one.
    if (!pricePlace_) pricePlace_ = PricePlace{rect.anchoredPosition(), rect.sizeDelta(), text->alignment};
    const auto* row = text->gameObject().parent()
                          ? text->gameObject().parent()->GetComponent<engine::RectTransform>()
                          : nullptr;
    // Only the width and the horizontal place change, the height stays as built. Without a parent
    // rectangle the text keeps its built place.
    if (wholeRow && row) {
        rect.SetAnchoredPosition({0, pricePlace_->position.y});
        rect.SetSizeDelta({row->rect().width, pricePlace_->size.y});
        text->alignment = engine::TextAnchor::MiddleCenter;
    } else {
        rect.SetAnchoredPosition(pricePlace_->position);
        rect.SetSizeDelta(pricePlace_->size);
        text->alignment = pricePlace_->alignment;
    }
}

void OfficeGunContainer::ShowUpgradeAnim() {
    if (auto* flash = _upgradeAnimation.Get()) flash->Play();
}
