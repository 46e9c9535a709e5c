/*
 * Joins the gun tab's widgets to its model: the view knows where the slots, arrows and panel are,
 * and the model is told of the clicks. Enabling the view hands it to the model and binds the
 * arrows, and disabling it clears them again. SetItem and SetButton then fill a slot from the
 * player's progress and pass the model along, so that the slot can report its own clicks.
 */
#include "menus/office/office_guns_view.h"

#include "core/progress/progress.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "menus/office/office_gun_container.h"
#include "menus/office/office_guns_model.h"
#include "menus/shop/menu_bob_figure.h"
#include "menus/shop/shop_ui.h"

void OfficeGunsView::OnEnable() {
    if (auto* bob = _bob.Get()) bob->Init();
    if (!_model) _model = gameObject().GetComponent<OfficeGunsModel>();
    if (auto* model = _model.Get()) {
        model->Init(*this);
        shop_ui::Rebind(_buttonNext, [model] { model->OnButtonNextClick(); });
        shop_ui::Rebind(_buttonPrevious, [model] { model->OnButtonPreviousClick(); });
    }
}

void OfficeGunsView::OnDisable() {
    if (_buttonNext) _buttonNext->onClick.RemoveAllListeners();
    if (_buttonPrevious) _buttonPrevious->onClick.RemoveAllListeners();
}

void OfficeGunsView::SetItem(int slot, const std::string& name) {
    if (slot < 0 || slot >= static_cast<int>(_gunContainers.size())) return;
    if (auto* c = _gunContainers[static_cast<size_t>(slot)].Get()) c->SetItemType(name);
    SetButton(slot, name);
}

// The slot must already be in range: SetItem tests it, this method does not. Called alone, it
// refreshes the owned and equipped states without choosing other item pictures.
void OfficeGunsView::SetButton(int slot, const std::string& name) {
    auto* c = _gunContainers[static_cast<size_t>(slot)].Get();
    auto* model = _model.Get();
    if (!c || !model) return;
    const auto& player = Progress::Player();
    c->SetupItem(name, player.boughtGuns.Get(name), name == player.activeBobGun, *model);
}

void OfficeGunsView::SetScrollButtons(bool previousBlocked, bool nextBlocked) {
    shop_ui::ShowButton(_buttonNext, !nextBlocked);
    shop_ui::Show(_buttonNextLocked, nextBlocked);
    shop_ui::ShowButton(_buttonPrevious, !previousBlocked);
    shop_ui::Show(_buttonPreviousLocked, previousBlocked);
}

void OfficeGunsView::ChangeDescription(OfficeGunContainer& container, const std::string&) {
    shop_ui::Show(container.descriptionPanel, !shop_ui::Shown(container.descriptionPanel));
}

void OfficeGunsView::SetBobGun(const std::string& name, bool description) {
    if (auto* bob = _bob.Get()) bob->ChangeGun(name, description);
}

void OfficeGunsView::Open() { shop_ui::Show(_gunsPanel, true); }
void OfficeGunsView::Close() { shop_ui::Show(_gunsPanel, false); }
bool OfficeGunsView::IsOpened() const { return shop_ui::Shown(_gunsPanel); }

// The position in the list is the slot number. A slot whose handle yields nothing stays in as a
// null pointer, so callers must test the entries.
std::vector<OfficeGunContainer*> OfficeGunsView::GetContainers() const {
    std::vector<OfficeGunContainer*> out;
    for (auto& c : _gunContainers) out.push_back(c.Get());
    return out;
}
