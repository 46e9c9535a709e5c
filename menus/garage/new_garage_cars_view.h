#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class GarageCarModel;
class NewGarageCarContainer;
class NewGarageCarsModel;
class ShopNotice;

// The cars tab of the garage: its panel, the stand where the car models are made, the scroll
// buttons and the slots (an open description of a car not owned offers the hub's test drive).
class NewGarageCarsView : public engine::Component {
public:
    struct CarHolderPlace {
        std::string carName;
        engine::Handle<GarageCarModel> car;
    };
    // Builds the stand model of car n under the spawn point (nullptr when there is no art for it).
    using CarBuilder = std::function<GarageCarModel*(engine::GameObject& spawnPoint, int carNumber)>;

    engine::Handle<engine::GameObject> _carsPanel;
    engine::Handle<engine::GameObject> _carsHolder;  // the spawn point
    std::vector<CarHolderPlace> _carsList;
    engine::Handle<engine::Button> _buttonLeftScroll, _buttonRightScroll;
    engine::Handle<NewGarageCarsModel> _model;
    engine::Handle<engine::GameObject> loader;
    std::vector<engine::Handle<NewGarageCarContainer>> _containers;
    engine::Handle<ShopNotice> notice;
    CarBuilder carBuilder;

    void OnEnable() override;
    void OnDisable() override;

    void SetItem(int slot, const std::string& name);
    void SetupCarButton(int slot, const std::string& name);
    void ShowCar(const std::string& name);
    void SetCar(const std::string& name, GarageCarModel* car);
    GarageCarModel* GetCurrentCar(const std::string& name) const;
    bool ExistsCar(const std::string& name) const;
    void ChangeDescription(int slot, bool show);
    void Open();
    void Close();
    bool IsOpened() const;
    std::vector<NewGarageCarContainer*> GetContainers() const;
    void HidePreviews() {}
};
