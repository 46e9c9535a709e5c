/*
 * Runs one suit slot of the office. SetItemType and SetupItem dress the slot when a suit is put
 * into it, and Update then follows the cooldown of an owned suit's skill. Clicks go to
 * OfficeSuitsModel together with the suit's name. SetupItem first hides the buy and unlock widgets
 * and then shows what fits, because the same slot is used for one suit after another.
 */
#include "menus/office/office_suit_container.h"

#include <cmath>
#include <cstdio>

#include "core/progress/progress.h"
#include "core/shop/shop_manager.h"
#include "core/shop/suit_skill_time_manager.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/office/office_suits_model.h"
#include "menus/shop/shop_ui.h"

using shop_ui::Show;
using shop_ui::ShowButton;

void OfficeSuitContainer::SetItemType(const std::string& name) {
    _currentType = name;
    for (auto& t : types)
        for (auto& o : t.items) Show(o, t.name == name);
}

void OfficeSuitContainer::SetupItem(const std::string& name, bool owned, bool active,
                                    OfficeSuitsModel& model) {
    // The handlers run after this call has returned, so they hold the model's address and their
    // own copy of the name. The model must outlive the bindings.
    OfficeSuitsModel* m = &model;
    _suitIsBought = owned;
    shop_ui::Rebind(_buttonInfo, [this, m, name] { m->OnButtonDescriptionClick(*this, name); });
    Show(_boughtSuitPanel, owned);
    Show(_equipedSuitPanel, active);
    ShowButton(_buttonUnequip, active);
    ShowButton(_buttonEquip, owned && !active);
    ShowButton(_buttonUnlockSilver, false);
    ShowButton(_buttonUnlockGold, false);
    Show(_buttonUnlockSilverDisabled, false);
    Show(_buttonUnlockGoldDisabled, false);
    // The buy button and the coin price show only for a suit that no key opens.
    ShowButton(_buttonBuy, false);
    if (_textPrice) Show(&_textPrice->gameObject(), false);
    Show(_coinBuyGameObject, false);

    if (owned) {
        // Clears the cooldown look that the slot's former suit may have left. If this suit's skill
        // is cooling down too, the next Update finds the timer hidden and brings it back.
        if (_buttonEquip) _buttonEquip->SetInteractable(true);
        Show(_useCaption, true);
        if (_textTimer) Show(&_textTimer->gameObject(), false);
        shop_ui::Rebind(_buttonEquip, [m, name] { m->OnButtonEquipSuitClick(name); });
    } else {
        const ShopManager::Item* item = ShopManager::Find(ShopManager::instance().suits, name);
        const int silver = item ? item->silverKeysToOpen : 0;
        const int golden = item ? item->goldenKeysToOpen : 0;
        const auto& game = Progress::game();
        // Silver wins when a suit has both key prices. The number shown is the cost and not the
        // keys held: a cost of 3 with 2 held gives the disabled picture with a 3. A name that is
        // not in the catalogue counts as zero for both and ends in the coin branch.
        if (silver != 0) {
            const bool enough = game.silverKeys >= silver;
            ShowButton(_buttonUnlockSilver, enough);
            Show(_buttonUnlockSilverDisabled, !enough);
            shop_ui::SetText(enough ? _textSilverKeys : _textSilverKeysDisabled, std::to_string(silver));
        } else if (golden != 0) {
            const bool enough = game.goldenKeys >= golden;
            ShowButton(_buttonUnlockGold, enough);
            Show(_buttonUnlockGoldDisabled, !enough);
            shop_ui::SetText(enough ? _textGoldenKeys : _textGoldenKeysDisabled, std::to_string(golden));
        } else {
            Show(_coinBuyGameObject, true);
            ShowButton(_buttonBuy, true);
            if (_textPrice) Show(&_textPrice->gameObject(), true);
            model.SetSuitPrice(*this, name);
        }
        auto buy = [this, m, name] { m->OnButtonBuySuitClick(*this, name); };
        shop_ui::Rebind(_buttonUnlockSilver, buy);
        shop_ui::Rebind(_buttonUnlockGold, buy);
        shop_ui::Rebind(_buttonBuy, buy);
    }
    if (active) shop_ui::Rebind(_buttonUnequip, [m, name] { m->OnButtonUnequipSuitClick(name); });
}

void OfficeSuitContainer::SetItemPrice(int price) { shop_ui::SetText(_textPrice, std::to_string(price)); }

std::string OfficeSuitContainer::TimerText(double seconds) {
    // Fractions are cut off and negative times become zero: 125.9 gives 02:05 and -3 gives 00:00.
    // There is no hours part, so 3600 reads 60:00.
    const long total = static_cast<long>(std::max(0.0, seconds));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02ld:%02ld", total / 60, total % 60);
    return buffer;
}

void OfficeSuitContainer::SetTime(float seconds, float fraction) {
    shop_ui::SetText(_textTimer, TimerText(seconds));
    if (auto* bar = _progressBar.Get()) bar->fillAmount = fraction;
}

void OfficeSuitContainer::ShowUpgradeAnim() {
    if (auto* flash = _upgradeAnimation.Get()) flash->Play();
}

void OfficeSuitContainer::Update() {
    auto* manager = timeManager.Get();
    if (!manager || !_suitIsBought) return;
    // The timer label's own active flag doubles as the memory of the cooldown, so caption, timer
    // and button are switched when it starts and ends, while the time itself is written on each
    // update in between.
    const bool timerShown = _textTimer && _textTimer->gameObject().activeSelf();
    if (!manager->CanUseSuitSkill(_currentType)) {
        if (!timerShown) {
            Show(_useCaption, false);
            if (_textTimer) Show(&_textTimer->gameObject(), true);
            if (_buttonEquip) _buttonEquip->SetInteractable(false);
        }
        SetTime(static_cast<float>(manager->TimeLeftForSuitSkill(_currentType)),
                static_cast<float>(manager->GetPercentOfSuitSkillCooldown(_currentType)));
    } else if (timerShown) {
        Show(_useCaption, true);
        if (_textTimer) Show(&_textTimer->gameObject(), false);
        if (_buttonEquip) _buttonEquip->SetInteractable(true);
        if (auto* bar = _progressBar.Get()) bar->fillAmount = 1;
    }
}
