#pragma once
// The cars of the garage: five slots over the five cars; buying with coins, granting the premium
// cars, choosing the car driven in races, the car shown on the stand, and the test drive.
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "menus/shop/catalogue_carousel.h"

class NewGarageCarsView;
class NewGarageCarContainer;
class GarageCarModel;

class NewGarageCarsModel : public engine::Component {
public:
    // Closes every description and preview of the cars.
    static inline engine::Event<> OnSomethingClick;
    // A test drive starts: loads the race (Game.LoadLevel with Trip unless replaced).
    static inline std::function<void()> loadTestDrive;

    CatalogueCarousel _carousel;
    engine::Handle<NewGarageCarsView> _view;
    engine::Handle<GarageCarModel> _car;

    void Init(NewGarageCarsView& view);
    void ChangeIndexes(int difference);
    void OnButtonLeftScrollClick();
    void OnButtonRightScrollClick();
    void OnBuyCarButtonClick(NewGarageCarContainer& container, const std::string& name);
    void BuyNonPremiumCar(const std::string& name, int price, NewGarageCarContainer& container);
    void BoughtPremiumItem(const std::string& name);
    void startTEstDrive();
    void OnCarChoosen(const std::string& name);
    void OnSelectCarButtonClick(const std::string& name);
    void OnDescriptionClick(NewGarageCarContainer& container, const std::string& name);
    void ClearDescriptionsAndPreviews();
    void ResetCarPreview();
    void HideAllDescriptions(int except);
    // Creates the car's stand model when it has none yet.
    void InitCar(const std::string& name, std::function<void()> callback = {});
    static int GetCarNumber(const std::string& name);
    // Whether the car number's test drive was already started (cars 2 to 4; true for others).
    static bool TestDriveFlag(int carNumber);

    void OnEnable() override;
};
