/*
 * Holds the rules of the office's gun row: scrolling, buying, equipping and previewing. A click
 * changes the player's progress first and then goes through ChangeGun, which stores the gun's name
 * and has ChangeIndexes refill the slots from the carousel. Init has to run before that, as it
 * supplies the view and sizes the carousel; without a view the drawing steps are skipped. Guns are
 * passed around by name, while slots are numbers that the carousel maps to positions in the shop's
 * list.
 */
#include "menus/office/office_guns_model.h"

#include "core/achievements/achievement_item_actions.h"
#include "core/audio/audio.h"
#include "core/progress/progress.h"
#include "core/shop/gun_list.h"
#include "core/shop/shop_manager.h"
#include "menus/achievements_new_config.h"
#include "menus/interface_controllers_view.h"
#include "menus/office/office_gun_container.h"
#include "menus/office/office_guns_view.h"
#include "menus/shop/shop_click_guard.h"
#include "menus/shop/shop_ui.h"
#include "services/analytics/analytics_manager.h"

namespace {
const std::vector<ShopManager::Item>& Guns() { return ShopManager::instance().guns; }
}  // namespace

void OfficeGunsModel::OnEnable() {
    SubscribeWhileEnabled(InterfaceControllersView::OnReset, [this] { ChangeIndexes(0); });
    SubscribeWhileEnabled(OnSomethingClick, [this] { ClearDescriptionsAndPreviews(); });
}

void OfficeGunsModel::Init(OfficeGunsView& view) {
    _view = &view;
    // The carousel is sized before ChangeGun, which already steps it and fills the slots.
    _carousel.Init(static_cast<int>(view._gunContainers.size()), static_cast<int>(Guns().size()));
    ChangeGun(Progress::Player().activeBobGun);
    CheckForScroll();
}

// A difference of 0 scrolls nowhere and just refills the slots. Each slot shows the gun its index
// points to: indexes 2, 3, 4 put the list's third gun into slot 0.
void OfficeGunsModel::ChangeIndexes(int difference) {
    _carousel.Step(difference);
    if (auto* view = _view.Get())
        for (int s = 0; s < _carousel._countOfItems; ++s)
            view->SetItem(s, Guns()[static_cast<size_t>(_carousel._indexes[static_cast<size_t>(s)])].name);
    CheckForScroll();
}

void OfficeGunsModel::CheckForScroll() {
    if (auto* view = _view.Get())
        view->SetScrollButtons(_carousel.PreviousBlocked(), _carousel.NextBlocked());
}

void OfficeGunsModel::ChangeGun(const std::string& name) {
    // A copy is needed in case name refers to activeBobGun itself, as it does when called from
    // Init. An empty name stands for the starting gun.
    const std::string gun = name.empty() ? ShopManager::instance().startingGun : name;
    Progress::Player().activeBobGun = gun;
    ChangeIndexes(0);
    if (auto* view = _view.Get()) view->SetBobGun(gun, false);
}

// A cost of 0 means that kind of key can't open the gun, and one kind alone has to cover its cost.
// The tests match those in OnButtonBuyClick, so a slot marked UNLOCK is paid for with keys.
bool OfficeGunsModel::CanOpenWithKeys(const std::string& name) {
    const ShopManager::Item* item = ShopManager::Find(Guns(), name);
    if (!item) return false;
    const auto& game = Progress::game();
    return (item->silverKeysToOpen != 0 && game.silverKeys >= item->silverKeysToOpen) ||
           (item->goldenKeysToOpen != 0 && game.goldenKeys >= item->goldenKeysToOpen);
}

void OfficeGunsModel::OnButtonBuyClick(OfficeGunContainer& container, const std::string& name) {
    if (ShopClickGuard::Blocked()) return;
    const ShopManager::Item* item = ShopManager::Find(Guns(), name);
    auto& player = Progress::Player();
    // A second tap on a gun already bought (the same frame, or a stale button) pays nothing.
    if (!item || player.boughtGuns.Get(name)) return;
    auto& game = Progress::game();
    // One kind of key pays: silver when it fits, else golden.
    bool paidWithKeys = false;
    // With a cost of 3 silver keys and 4 held, 1 is left and the golden keys aren't touched.
    if (item->silverKeysToOpen != 0 && game.silverKeys >= item->silverKeysToOpen) {
        game.silverKeys -= item->silverKeysToOpen;
        paidWithKeys = true;
    } else if (item->goldenKeysToOpen != 0 && game.goldenKeys >= item->goldenKeysToOpen) {
        game.goldenKeys -= item->goldenKeysToOpen;
        paidWithKeys = true;
    }
    // Checked before anything is changed, so a refused purchase costs nothing. Exactly enough
    // coins pass: 500 held for a price of 500 leaves 0.
    if (!paidWithKeys && game.currency - item->price < 0) {
        Audio::PlayAction(Audio::Action::OnClick);
        if (auto* view = _view.Get()) ShopNotice::Tell(view->notice, "NOT ENOUGH COINS");
        InterfaceControllersView::OnNotEnoughtCurrencyAct.Raise();
        return;
    }
    if (name == "Rambow") AchievementItemActions::IncreaseCounter(Progress::achievements().Archer, 1);
    if (!paidWithKeys) game.currency -= item->price;
    // Ownership is recorded before ChangeGun refills the slots, so the redraw can find the gun
    // bought.
    player.boughtGuns.Set(name, true);
    Audio::PlayAction(Audio::Action::OnUpgradeGun);
    player.activeBobGun = name;
    // The equipped gun is stored twice, by name for the office and as a position in gun_list; both
    // have to change together.
    player.activeGun = gun_list::PositionOf(name);
    Quillop::Analytics::AnalyticsManager::Log_Event("guns", "bought", name, -1);
    InterfaceControllersView::OnCurrencyChangedAct.Raise();
    ChangeGun(name);
    container.ShowUpgradeAnim();
    AchievementsNew_Config::BumpMissionCounter(6, 1);
    // Saved once at the end, with payment, ownership and mission counter all updated.
    Progress::Save();
}

void OfficeGunsModel::OnButtonEquipClick(const std::string& name) {
    if (ShopClickGuard::Blocked()) return;
    Audio::PlayAction(Audio::Action::OnClick);
    Progress::Player().activeBobGun = name;
    Progress::Player().activeGun = gun_list::PositionOf(name);
    ChangeGun(name);
}

void OfficeGunsModel::OnButtonUnequipClick(const std::string&) {
    if (ShopClickGuard::Blocked()) return;
    Audio::PlayAction(Audio::Action::OnClick);
    // No gun is marked by -1 here, while the empty name below makes activeBobGun fall back to the
    // starting gun.
    Progress::Player().activeGun = -1;
    ChangeGun({});
}

void OfficeGunsModel::OnButtonDescriptionClick(OfficeGunContainer& container, const std::string& name) {
    auto* view = _view.Get();
    if (!view) return;
    Audio::PlayAction(Audio::Action::OnClick);
    const int slot = _carousel.SlotOf(ShopManager::IndexOf(Guns(), name));
    view->ChangeDescription(container, name);
    ResetGunPreview();
    // Read after ChangeDescription, so it tells whether the panel is open now. If it is, the other
    // descriptions close and this gun is previewed; if not, the reset above leaves the equipped
    // gun in view.
    if (slot >= 0 && shop_ui::Shown(container.descriptionPanel)) {
        HideAllDescriptions(slot);
        view->SetBobGun(name, true);
    }
}

void OfficeGunsModel::OnButtonNextClick() {
    if (ShopClickGuard::Blocked()) return;
    Audio::PlayAction(Audio::Action::OnClick);
    ChangeIndexes(+1);
}

void OfficeGunsModel::OnButtonPreviousClick() {
    if (ShopClickGuard::Blocked()) return;
    Audio::PlayAction(Audio::Action::OnClick);
    ChangeIndexes(-1);
}

void OfficeGunsModel::ResetGunPreview() {
    if (auto* view = _view.Get()) view->SetBobGun(Progress::Player().activeBobGun, false);
}

void OfficeGunsModel::SetGunPrice(OfficeGunContainer& container, const std::string& name) {
    const ShopManager::Item* item = ShopManager::Find(Guns(), name);
    // A name the shop doesn't list shows a price of 0.
    shop_ui::SetText(container._textPrice, std::to_string(item ? item->price : 0));
}

void OfficeGunsModel::HideAllDescriptions(int except) {
    if (auto* view = _view.Get())
        for (size_t i = 0; i < view->_gunContainers.size(); ++i)
            if (auto* c = view->_gunContainers[i].Get())
                shop_ui::Show(c->descriptionPanel, static_cast<int>(i) == except);
}

void OfficeGunsModel::ClearDescriptionsAndPreviews() {
    ResetGunPreview();
    HideAllDescriptions(-1);
}
