/*
 * Connects the upgrade cards and scroll buttons of the garage to the upgrades model and shows or
 * hides their panel. Enabling finds the model on the same object, lets it initialise itself with
 * this view and only then binds the buttons; disabling unbinds them. Opening shows the panel,
 * gives the model the current car and initialises it again. In the other direction the model
 * reaches the cards by slot number, which is the index in _containers.
 */
#include "menus/garage/new_garage_upgrades_view.h"

#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "menus/achievements_new_config.h"
#include "menus/garage/garage_car_model.h"
#include "menus/garage/new_garage_upgrade_container.h"
#include "menus/shop/shop_ui.h"

void NewGarageUpgradesView::OnEnable() {
    // A model already set is kept; the search on this object is only for an empty handle. With no
    // model nothing below runs, so the buttons stay unbound.
    if (!_model) _model = gameObject().GetComponent<NewGarageUpgradesModel>();
    auto* model = _model.Get();
    if (!model) return;
    SetupUpgradesPanel();
    for (size_t i = 0; i < _containers.size(); ++i) {
        auto* c = _containers[i].container.Get();
        if (!c) continue;
        // The slot is captured by value, since the lambda runs long after the loop has ended. It
        // is the same number ChangeDescription and SetItemType take.
        const int slot = static_cast<int>(i);
        shop_ui::Rebind(c->_buttonUpgrade, [model, c] {
            // Counts the tap before the model handles it, so the counter doesn't depend on whether
            // a level is bought.
            AchievementsNew_Config::BumpMissionCounter(4, 1);
            model->OnButtonUpgradeClick(*c);
        });
        shop_ui::Rebind(c->_buttonInfo, [model, c, slot] { model->OnDescriptionClick(*c, slot); });
    }
    shop_ui::Rebind(_buttonLeftScroll, [model] { model->OnButtonLeftScrollClick(); });
    shop_ui::Rebind(_buttonRightScroll, [model] { model->OnButtonRightScrollClick(); });
}

void NewGarageUpgradesView::OnDisable() {
    for (auto& item : _containers)
        if (auto* c = item.container.Get()) {
            if (c->_buttonUpgrade) c->_buttonUpgrade->onClick.RemoveAllListeners();
            if (c->_buttonInfo) c->_buttonInfo->onClick.RemoveAllListeners();
        }
    if (_buttonLeftScroll) _buttonLeftScroll->onClick.RemoveAllListeners();
    if (_buttonRightScroll) _buttonRightScroll->onClick.RemoveAllListeners();
}

void NewGarageUpgradesView::Open(GarageCarModel* currentCar) {
    shop_ui::Show(_upgradesPanel, true);
    Setup(currentCar);
}

void NewGarageUpgradesView::Setup(GarageCarModel* currentCar) {
    // The car goes in before SetupUpgradesPanel, so that Init runs with the new car already known
    // to the model. A null car is passed on as it is.
    if (auto* model = _model.Get()) model->OnUpgradesPanelOpened(currentCar);
    SetupUpgradesPanel();
}

void NewGarageUpgradesView::SetupUpgradesPanel() {
    auto* model = _model.Get();
    if (!model) return;
    model->Init(*this);
}

void NewGarageUpgradesView::Close() { shop_ui::Show(_upgradesPanel, false); }

void NewGarageUpgradesView::HidePreviews() {
    if (auto* model = _model.Get()) model->ClearDescriptionsAndPreviews();
}

bool NewGarageUpgradesView::IsOpened() const { return shop_ui::Shown(_upgradesPanel); }

// An empty slot gives a null entry instead of being left out, so that the index in the result
// still equals the slot. Callers must check each pointer.
std::vector<NewGarageUpgradeContainer*> NewGarageUpgradesView::GetContainers() const {
    std::vector<NewGarageUpgradeContainer*> out;
    for (auto& item : _containers) out.push_back(item.container.Get());
    return out;
}

void NewGarageUpgradesView::ChangeDescription(int slot, bool show) {
    if (slot < 0 || slot >= static_cast<int>(_containers.size())) return;
    if (auto* c = _containers[static_cast<size_t>(slot)].container.Get())
        shop_ui::Show(c->descriptionPanel, show);
}

void NewGarageUpgradesView::SetItemType(int slot, const std::string& name) {
    if (slot < 0 || slot >= static_cast<int>(_containers.size())) return;
    auto* c = _containers[static_cast<size_t>(slot)].container.Get();
    if (!c || !_model) return;
    // The level limit is that of the model's current car, 3 for "Anihilator" and 5 for others, so
    // currentCarName must be right before this call. The container's type is copied into the item
    // afterwards, because SetItemType on the container comes first.
    c->SetItemType(name, _model->GetCountOfUpgrades());
    _containers[static_cast<size_t>(slot)].type = c->currentType;
}
