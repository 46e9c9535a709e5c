#pragma once
// The garage location: two tabs over the upgrades of the active car and the cars; it opens on
// the upgrades one frame after it starts, and a car slot's upgrade button switches to them.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine
class NewGarageCarsView;
class NewGarageUpgradesView;
class NewGarageView;

class NewGarageModel : public engine::Component {
public:
    engine::Handle<NewGarageView> _view;
    void Init(NewGarageView& view) { _view = &view; }
    void OnButtonUpgradesClick(bool sound);
    void OnButtonCarsClick(bool sound);
};

class NewGarageView : public engine::Component {
public:
    engine::Handle<engine::Button> _buttonUpgrades, _buttonCars;
    engine::Handle<engine::Image> _imageButtonUpgrades, _imageButtonCars;
    engine::Handle<engine::GameObject> _carsPanelObject, _upgradesPanelObject;
    engine::Handle<NewGarageUpgradesView> _upgradesView;
    engine::Handle<NewGarageCarsView> _carsView;
    engine::Handle<NewGarageModel> _model;

    // Opens the upgrades tab (a car slot's upgrade button).
    static inline engine::Event<> OnUpgradeClickAct;
    // The cars tab is the garage's current tab.
    static inline bool CarsOpened = false;

    void OnEnable() override;
    void OnDisable() override;
    void ShowUpgradesPanel();
    void ShowCarsPanel();
    bool IsUpgradesPanelOpened() const;
    bool IsCarsPanelOpened() const;
    // Stands the upgrades side panel at its rolled-in pose at once.
    void ReturnUpgradesPanel();
    void OnUpgradeClick();
    static void OnSomethingClicked();

private:
    void OpenNeededPanel(bool cars);
    engine::Routine Opening();
};
