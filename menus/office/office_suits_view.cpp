/*
 * Draws the suit tab and forwards its scroll buttons to the model, while the model decides what to
 * show and calls back into SetItem, SetScrollButtons and SetBobSkin. Enabling the view starts the
 * whole tab, since OnEnable initialises the model, which at once fills the slots and dresses Bob.
 * What a slot displays is worked out again from the player's progress on each SetButton call, with
 * no copy kept here.
 */
#include "menus/office/office_suits_view.h"

#include "core/progress/progress.h"
#include "core/shop/shop_manager.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "menus/office/office_bob_thoughts.h"
#include "menus/office/office_suit_container.h"
#include "menus/office/office_suit_skill_controller.h"
#include "menus/office/office_suits_model.h"
#include "menus/shop/menu_bob_figure.h"
#include "menus/shop/shop_ui.h"

void OfficeSuitsView::OnEnable() {
    // Bob is prepared first because model->Init below already puts a suit on him.
    if (auto* bob = _bob.Get()) bob->Init();
    // _model has to be filled before model->Init, as SetButton, reached from there, returns early
    // without it.
    if (!_model) _model = gameObject().GetComponent<OfficeSuitsModel>();
    auto* model = _model.Get();
    if (!model) return;
    model->Init(*this, _suitSkillsController.Get());
    if (auto* controller = _suitSkillsController.Get()) controller->Init(_suitContainers);
    shop_ui::Rebind(_buttonNext, [model] { model->OnButtonNextClick(); });
    shop_ui::Rebind(_buttonPrevious, [model] { model->OnButtonPreviousClick(); });
}

void OfficeSuitsView::OnDisable() {
    if (_buttonNext) _buttonNext->onClick.RemoveAllListeners();
    if (_buttonPrevious) _buttonPrevious->onClick.RemoveAllListeners();
}

void OfficeSuitsView::SetItem(int slot, const std::string& name) {
    if (slot < 0 || slot >= static_cast<int>(_suitContainers.size())) return;
    if (auto* c = _suitContainers[static_cast<size_t>(slot)].Get()) c->SetItemType(name);
    SetButton(slot, name);
}

// Expects a slot within _suitContainers; SetItem checks the range before calling.
void OfficeSuitsView::SetButton(int slot, const std::string& name) {
    auto* c = _suitContainers[static_cast<size_t>(slot)].Get();
    auto* model = _model.Get();
    if (!c || !model) return;
    const auto& player = Progress::Player();
    // Bob's own suit is always his.
    const bool owned = player.boughtSuits.Get(name) || name == ShopManager::instance().startingSuit;
    c->SetupItem(name, owned, name == player.activeBobSuit, *model);
}

// Each direction shows either its button or its locked picture. At the first suit, previousBlocked
// hides _buttonPrevious and shows _buttonPreviousLocked.
void OfficeSuitsView::SetScrollButtons(bool previousBlocked, bool nextBlocked) {
    shop_ui::ShowButton(_buttonNext, !nextBlocked);
    shop_ui::Show(_buttonNextLocked, nextBlocked);
    shop_ui::ShowButton(_buttonPrevious, !previousBlocked);
    shop_ui::Show(_buttonPreviousLocked, previousBlocked);
}

// Flips the panel's current visibility; the model reads the outcome back from the panel
// afterwards.
void OfficeSuitsView::ChangeDescription(OfficeSuitContainer& container, const std::string&) {
    shop_ui::Show(container.descriptionPanel, !shop_ui::Shown(container.descriptionPanel));
}

// Changes only the figure and the cloud. The worn suit in the player's progress is the caller's
// business.
void OfficeSuitsView::SetBobSkin(const std::string& name, bool preview) {
    if (auto* bob = _bob.Get()) bob->ChangeSuit(name);
    if (auto* thoughts = _bobThoughts.Get()) thoughts->ChangeThought(name, preview);
}

void OfficeSuitsView::Open() { shop_ui::Show(_suitsPanel, true); }
void OfficeSuitsView::Close() { shop_ui::Show(_suitsPanel, false); }
bool OfficeSuitsView::IsOpened() const { return shop_ui::Shown(_suitsPanel); }

// Keeps one entry per slot, so positions match slot numbers; an empty handle gives a null pointer
// that callers must test.
std::vector<OfficeSuitContainer*> OfficeSuitsView::GetContainers() const {
    std::vector<OfficeSuitContainer*> out;
    for (auto& c : _suitContainers) out.push_back(c.Get());
    return out;
}
