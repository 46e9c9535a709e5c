/*
 * Runs the suit shop on top of two pieces of state: the carousel, which says which catalogue suit
 * sits in which slot, and the player's activeBobSuit. Clicks change one or both, and ChangeIndexes
 * then pushes the result to the view, where a difference of 0 redraws without scrolling. Previews
 * go to the view alone and leave activeBobSuit untouched, so ResetSuitPreview can bring back the
 * worn suit. Init must run first, as it supplies the view and sizes the carousel.
 */
#include "menus/office/office_suits_model.h"

#include "core/achievements/achievement_item_actions.h"
#include "core/audio/audio.h"
#include "core/progress/progress.h"
#include "core/shop/shop_manager.h"
#include "menus/achievements_new_config.h"
#include "menus/interface_controllers_view.h"
#include "menus/office/office_suit_container.h"
#include "menus/office/office_suit_skill_controller.h"
#include "menus/office/office_suits_view.h"
#include "menus/shop/shop_click_guard.h"
#include "menus/shop/shop_ui.h"
#include "services/analytics/analytics_manager.h"

namespace {
const std::vector<ShopManager::Item>& Suits() { return ShopManager::instance().suits; }
}  // namespace

void OfficeSuitsModel::OnEnable() {
    SubscribeWhileEnabled(InterfaceControllersView::OnReset, [this] { OnReset(); });
    SubscribeWhileEnabled(OnKeyBankChangedAct, [this] { OnReset(); });
    SubscribeWhileEnabled(OnSomethingClick, [this] { ClearDescriptionsAndPreviews(); });
}

// The view and the carousel are set before ChangeSuit, which draws the slots through both.
void OfficeSuitsModel::Init(OfficeSuitsView& view, OfficeSuitSkillController* controller) {
    _view = &view;
    _suitSkillController = controller;
    _carousel.Init(static_cast<int>(view._suitContainers.size()), static_cast<int>(Suits().size()));
    ChangeSuit(Progress::Player().activeBobSuit);
    CheckForScroll();
}

void OfficeSuitsModel::ChangeIndexes(int difference) {
    _carousel.Step(difference);
    // _indexes[s] is the catalogue position shown in slot s, so slots are refilled by suit name
    // after each step.
    if (auto* view = _view.Get())
        for (int s = 0; s < _carousel._countOfItems; ++s)
            view->SetItem(s, Suits()[static_cast<size_t>(_carousel._indexes[static_cast<size_t>(s)])].name);
    CheckForScroll();
}

void OfficeSuitsModel::CheckForScroll() {
    if (auto* view = _view.Get())
        view->SetScrollButtons(_carousel.PreviousBlocked(), _carousel.NextBlocked());
}

// An empty name stands for the starting suit, which is how unequipping works and how a player
// without a stored suit gets one.
void OfficeSuitsModel::ChangeSuit(const std::string& name) {
    const std::string suit = name.empty() ? ShopManager::instance().startingSuit : name;
    // Stored before the redraw, because the view compares each slot's name with activeBobSuit to
    // mark the worn suit.
    Progress::Player().activeBobSuit = suit;
    ChangeIndexes(0);
    if (auto* view = _view.Get()) view->SetBobSkin(suit, false);
}

// Checks and payment come first, then the ownership records, the redraw and finally the save. A
// suit that is unknown or already bought returns before any key is taken.
void OfficeSuitsModel::OnButtonBuySuitClick(OfficeSuitContainer& container, const std::string& name) {
    if (ShopClickGuard::Blocked()) return;
    const ShopManager::Item* item = ShopManager::Find(Suits(), name);
    auto& player = Progress::Player();
    if (!item || player.boughtSuits.Get(name)) return;
    auto& game = Progress::game();
    // One kind of key pays: silver when it fits, else golden.
    if (item->silverKeysToOpen != 0 && game.silverKeys >= item->silverKeysToOpen) {
        game.silverKeys -= item->silverKeysToOpen;
    } else if (item->goldenKeysToOpen != 0 && game.goldenKeys >= item->goldenKeysToOpen) {
        game.goldenKeys -= item->goldenKeysToOpen;
    } else {
        if (auto* view = _view.Get()) ShopNotice::Tell(view->notice, "NOT ENOUGH KEYS");
        return;
    }
    Audio::PlayAction(Audio::Action::OnBuyItem);
    Audio::PlayAction(Audio::Action::OnBuyClothing);
    AchievementItemActions::IncreaseCounter(Progress::achievements().Stylish, 1);
    Progress::statistics().boughtClothes += 1;
    // Must precede ChangeSuit, whose redraw reads boughtSuits to set the slot up as owned.
    player.boughtSuits.Set(name, true);
    player.activeBobSuit = name;
    Quillop::Analytics::AnalyticsManager::Log_Event("costumes", "bought", name, -1);
    InterfaceControllersView::OnCurrencyChangedAct.Raise();
    container.ShowUpgradeAnim();
    ChangeSuit(name);
    AchievementsNew_Config::BumpMissionCounter(5, 1);
    // Saved last, so that the spent keys, the ownership, the worn suit and the counters are stored
    // together.
    Progress::Save();
}

void OfficeSuitsModel::OnButtonEquipSuitClick(const std::string& name) {
    if (ShopClickGuard::Blocked()) return;
    Audio::PlayAction(Audio::Action::OnClick);
    ChangeSuit(name);
}

void OfficeSuitsModel::OnButtonUnequipSuitClick(const std::string&) {
    if (ShopClickGuard::Blocked()) return;
    Audio::PlayAction(Audio::Action::OnClick);
    ChangeSuit({});
}

// Toggles the slot's description and dresses Bob to match: in the described suit when the panel
// has just opened, in his worn suit when it has just closed.
void OfficeSuitsModel::OnButtonDescriptionClick(OfficeSuitContainer& container, const std::string& name) {
    auto* view = _view.Get();
    if (!view) return;
    Audio::PlayAction(Audio::Action::OnClick);
    const int slot = _carousel.SlotOf(ShopManager::IndexOf(Suits(), name));
    view->ChangeDescription(container, name);
    ResetSuitPreview();
    // Tested after the toggle. HideAllDescriptions shows the panel it is told to spare, so calling
    // it for a panel that was just closed would open it again.
    if (slot >= 0 && shop_ui::Shown(container.descriptionPanel)) {
        HideAllDescriptions(slot);
        view->SetBobSkin(name, true);
    }
}

void OfficeSuitsModel::OnButtonNextClick() {
    if (ShopClickGuard::Blocked()) return;
    Audio::PlayAction(Audio::Action::OnClick);
    ChangeIndexes(+1);
}

void OfficeSuitsModel::OnButtonPreviousClick() {
    if (ShopClickGuard::Blocked()) return;
    Audio::PlayAction(Audio::Action::OnClick);
    ChangeIndexes(-1);
}

void OfficeSuitsModel::ResetSuitPreview() {
    if (auto* view = _view.Get()) view->SetBobSkin(Progress::Player().activeBobSuit, false);
}

void OfficeSuitsModel::ClearDescriptionsAndPreviews() {
    ResetSuitPreview();
    HideAllDescriptions(-1);
}

// Takes a slot number, not a catalogue index. The spared slot's panel is actively shown, and -1
// matches no slot, so it closes them all.
void OfficeSuitsModel::HideAllDescriptions(int except) {
    if (auto* view = _view.Get())
        for (size_t i = 0; i < view->_suitContainers.size(); ++i)
            if (auto* c = view->_suitContainers[i].Get())
                shop_ui::Show(c->descriptionPanel, static_cast<int>(i) == except);
}

void OfficeSuitsModel::SetSuitPrice(OfficeSuitContainer& container, const std::string& name) {
    const ShopManager::Item* item = ShopManager::Find(Suits(), name);
    // A name that isn't in the catalogue gives a price of 0.
    container.SetItemPrice(item ? item->price : 0);
}
