/*
 * Connects the scroll buttons, slots and stand models to the cars model. Enabling finds the model
 * and runs its Init, which calls back into SetItem and ShowCar, and only then wires the buttons.
 * Each stand model is kept in _carsList under its car's name and made when first needed; switching
 * cars just changes which one is active.
 */
#include "menus/garage/new_garage_cars_view.h"

#include "core/progress/progress.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "menus/garage/garage_car_model.h"
#include "menus/garage/new_garage_car_container.h"
#include "menus/garage/new_garage_cars_model.h"
#include "menus/interface_controllers_view.h"
#include "menus/shop/shop_ui.h"

void NewGarageCarsView::OnEnable() {
    if (!_model) _model = gameObject().GetComponent<NewGarageCarsModel>();
    auto* model = _model.Get();
    if (!model) return;
    model->Init(*this);
    // Both scroll handlers hold a raw model pointer; OnDisable removes them.
    shop_ui::Rebind(_buttonLeftScroll, [model] { model->OnButtonLeftScrollClick(); });
    shop_ui::Rebind(_buttonRightScroll, [model] { model->OnButtonRightScrollClick(); });
    SubscribeWhileEnabled(InterfaceControllersView::OnReset, [this] {
        if (auto* m = _model.Get()) m->OnSelectCarButtonClick("Alligator");
    });
}

void NewGarageCarsView::OnDisable() {
    if (_buttonLeftScroll) _buttonLeftScroll->onClick.RemoveAllListeners();
    if (_buttonRightScroll) _buttonRightScroll->onClick.RemoveAllListeners();
}

void NewGarageCarsView::SetItem(int slot, const std::string& name) {
    if (slot < 0 || slot >= static_cast<int>(_containers.size())) return;
    if (auto* c = _containers[static_cast<size_t>(slot)].Get()) c->SetItemType(name);
    SetupCarButton(slot, name);
}

// Indexes _containers directly, so the slot must be in range; SetItem checks it before calling.
void NewGarageCarsView::SetupCarButton(int slot, const std::string& name) {
    auto* c = _containers[static_cast<size_t>(slot)].Get();
    auto* model = _model.Get();
    if (!c || !model) return;
    const auto& game = Progress::game();
    c->SetupItem(name, game.carsBought.Get(name), name == game.activeBobCar, *model);
}

// Hides every other model first. With no live model under the name, InitCar builds one, stores it
// and calls ShowCar again, which then finds it.
void NewGarageCarsView::ShowCar(const std::string& name) {
    for (auto& place : _carsList)
        if (auto* car = place.car.Get()) car->gameObject().SetActive(place.carName == name);
    if (!ExistsCar(name) && _model) _model->InitCar(name);
}

// Keeps one place per name: an entry whose handle is empty is filled again, because GetCurrentCar
// stops at the first match and would never reach a second entry.
void NewGarageCarsView::SetCar(const std::string& name, GarageCarModel* car) {
    for (auto& place : _carsList)
        if (place.carName == name) {
            place.car = car;
            return;
        }
    _carsList.push_back({name, car});
}

GarageCarModel* NewGarageCarsView::GetCurrentCar(const std::string& name) const {
    for (const auto& place : _carsList)
        if (place.carName == name) return place.car.Get();
    return nullptr;
}

bool NewGarageCarsView::ExistsCar(const std::string& name) const { return GetCurrentCar(name) != nullptr; }

void NewGarageCarsView::ChangeDescription(int slot, bool show) {
    if (slot < 0 || slot >= static_cast<int>(_containers.size())) return;
    if (auto* c = _containers[static_cast<size_t>(slot)].Get()) shop_ui::Show(c->descriptionPanel, show);
}

void NewGarageCarsView::Open() { shop_ui::Show(_carsPanel, true); }
void NewGarageCarsView::Close() { shop_ui::Show(_carsPanel, false); }
bool NewGarageCarsView::IsOpened() const { return shop_ui::Shown(_carsPanel); }

// Empty handles come out as null pointers, so positions still equal slot numbers and callers must
// check each one.
std::vector<NewGarageCarContainer*> NewGarageCarsView::GetContainers() const {
    std::vector<NewGarageCarContainer*> out;
    for (auto& c : _containers) out.push_back(c.Get());
    return out;
}
