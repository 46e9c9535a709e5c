/*
 * Runs car selection, purchase and the stand preview on top of the player's progress. The carousel
 * maps slots to catalogue entries, and ChangeIndexes pushes those names to the view, which redraws
 * its containers from progress, so ChangeIndexes(0) serves as the redraw after buying or choosing.
 * Purchases and plain selection both end in OnCarChoosen, which records the active car and gets
 * its model through the view. Init must come first, because it supplies the view and sizes the
 * carousel.
 */
#include "menus/garage/new_garage_cars_model.h"

#include "core/audio/audio.h"
#include "core/game/entrance.h"
#include "core/game/game.h"
#include "core/progress/progress.h"
#include "core/shop/shop_manager.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "menus/garage/garage_car_model.h"
#include "menus/garage/new_garage_car_container.h"
#include "menus/garage/new_garage_cars_view.h"
#include "menus/garage/new_garage_view.h"
#include "menus/hub/market_notificator.h"
#include "menus/interface_controllers_view.h"
#include "menus/shop/shop_click_guard.h"
#include "menus/shop/shop_ui.h"

namespace {
const std::vector<ShopManager::Item>& Cars() { return ShopManager::instance().cars; }
}  // namespace

void NewGarageCarsModel::OnEnable() {
    SubscribeWhileEnabled(InterfaceControllersView::OnReset, [this] { ChangeIndexes(0); });
    SubscribeWhileEnabled(OnSomethingClick, [this] { ClearDescriptionsAndPreviews(); });
}

// The place in this table is the number written to activeCar, passed to carBuilder and used for
// test drives, so reordering the names changes what stored numbers mean. It gives 0 for Alligator,
// 4 for UltraRaptor and -1 for a name not listed. The catalogue index used by the carousel is a
// separate number.
int NewGarageCarsModel::GetCarNumber(const std::string& name) {
    static const char* const numbers[] = {"Alligator", "Anihilator", "Bike", "DarkFury", "UltraRaptor"};
    for (int i = 0; i < 5; ++i)
        if (name == numbers[i]) return i;
    return -1;
}

bool NewGarageCarsModel::TestDriveFlag(int carNumber) {
    const auto& game = Progress::game();
    switch (carNumber) {
        case 2: return game.testDrivebike;
        case 3: return game.testDriveFury;
        case 4: return game.testDriveVelociraptor;
        default: return true;
    }
}

void NewGarageCarsModel::Init(NewGarageCarsView& view) {
    _view = &view;
    _carousel.Init(static_cast<int>(view._containers.size()), static_cast<int>(Cars().size()));
    ChangeIndexes(0);
    // The active car stands at once, so the upgrades panel finds it when it opens.
    const std::string active = Progress::game().activeBobCar;
    InitCar(active);
    OnCarChoosen(active);
}

// Slot s shows the catalogue entry at _indexes[s], not entry s.
void NewGarageCarsModel::ChangeIndexes(int difference) {
    _carousel.Step(difference);
    if (auto* view = _view.Get())
        for (int s = 0; s < _carousel._countOfItems; ++s)
            view->SetItem(s, Cars()[static_cast<size_t>(_carousel._indexes[static_cast<size_t>(s)])].name);
}

void NewGarageCarsModel::OnButtonLeftScrollClick() {
    if (ShopClickGuard::Blocked()) return;
    Audio::PlayAction(Audio::Action::OnClick);
    ChangeIndexes(-1);
}

void NewGarageCarsModel::OnButtonRightScrollClick() {
    if (ShopClickGuard::Blocked()) return;
    Audio::PlayAction(Audio::Action::OnClick);
    ChangeIndexes(+1);
}

// Cars already owned or absent from the catalogue are ignored, and non-premium cars cost coins.
// Premium car 1 is granted at once. For cars 2 to 4 the first click starts the test drive, which
// sets the flag, and a later click grants the car: DarkFury (3) goes to startTEstDrive while
// testDriveFury is false and to BoughtPremiumItem once it is true.
void NewGarageCarsModel::OnBuyCarButtonClick(NewGarageCarContainer& container, const std::string& name) {
    if (ShopClickGuard::Blocked() || Progress::game().carsBought.Get(name)) return;
    const ShopManager::Item* item = ShopManager::Find(Cars(), name);
    if (!item) return;
    if (!item->isPremium) {
        BuyNonPremiumCar(name, item->price, container);
        return;
    }
    const int n = GetCarNumber(name);
    if (n == 1) {
        BoughtPremiumItem(name);
    } else if (n >= 2 && n <= 4) {
        if (TestDriveFlag(n)) {
            BoughtPremiumItem(name);
        } else {
            RaceEntrance::testCarIndex = n;
            startTEstDrive();
        }
    }
}

void NewGarageCarsModel::BuyNonPremiumCar(const std::string& name, int price,
                                          NewGarageCarContainer& container) {
    auto& game = Progress::game();
    // A balance equal to the price is enough: 500 - 500 is 0 and passes, 499 - 500 is -1 and is
    // refused.
    if (game.currency - price < 0) {
        if (auto* view = _view.Get()) ShopNotice::Tell(view->notice, "NOT ENOUGH COINS");
        InterfaceControllersView::OnNotEnoughtCurrencyAct.Raise();
        return;
    }
    // Coins go before BoughtPremiumItem, whose save then covers the new balance together with the
    // ownership.
    game.currency -= price;
    InterfaceControllersView::OnCurrencyChangedAct.Raise();
    game.carsBought.Set(name, true);
    BoughtPremiumItem(name);
    MarketNotificator::OnRefreshGunsNeeded.Raise(true);
    MarketNotificator::OnRefreshSuitsNeeded.Raise(true);
    container.ShowUpgradeAnim();
}

// Shared by both purchase paths and takes no coins itself. Ownership and the active name are
// written before ChangeIndexes(0), which redraws the buttons from them, and the save comes last.
void NewGarageCarsModel::BoughtPremiumItem(const std::string& name) {
    Audio::PlayAction(Audio::Action::OnBuyItem);
    auto& game = Progress::game();
    game.carsBought.Set(name, true);
    game.activeBobCar = name;
    ChangeIndexes(0);
    OnCarChoosen(name);
    Progress::Save();
}

void NewGarageCarsModel::startTEstDrive() {
    RaceEntrance::isTestLevel = true;
    auto& game = Progress::game();
    // Reads testCarIndex, so the caller has to set it first. The flag is set when the drive
    // starts, not when it ends.
    switch (RaceEntrance::testCarIndex) {
        case 2: game.testDrivebike = true; break;
        case 3: game.testDriveFury = true; break;
        case 4: game.testDriveVelociraptor = true; break;
        default: break;
    }
    if (loadTestDrive)
        loadTestDrive();
    else
        Game::LoadLevel(Game::Scene::Trip);
}

// ShowCar comes first because it builds a missing model, which GetCurrentCar then finds. Ownership
// is not checked here, and a name without a number leaves activeCar as it was.
void NewGarageCarsModel::OnCarChoosen(const std::string& name) {
    if (auto* view = _view.Get()) view->ShowCar(name);
    auto& game = Progress::game();
    game.activeBobCar = name;
    const int n = GetCarNumber(name);
    if (n >= 0) game.activeCar = n;
    _car = _view ? _view->GetCurrentCar(name) : nullptr;
    ChangeIndexes(0);
}

void NewGarageCarsModel::OnSelectCarButtonClick(const std::string& name) {
    if (ShopClickGuard::Blocked()) return;
    OnCarChoosen(name);
}

// Toggles the slot's description. Opening puts this car on the stand without making it active, and
// closing brings the active car back.
void NewGarageCarsModel::OnDescriptionClick(NewGarageCarContainer& container, const std::string& name) {
    auto* view = _view.Get();
    if (!view) return;
    Audio::PlayAction(Audio::Action::OnClick);
    const int k = ShopManager::IndexOf(Cars(), name);
    const int s = _carousel.SlotOf(k);
    const bool open = !shop_ui::Shown(container.descriptionPanel);
    shop_ui::Show(container.descriptionPanel, open);
    InterfaceControllersView::OnSelectDeselectCarPreviewAct.Raise(open, k);
    if (!open) {
        ResetCarPreview();
    } else {
        HideAllDescriptions(s);
        view->ShowCar(name);
    }
}

void NewGarageCarsModel::ClearDescriptionsAndPreviews() {
    InterfaceControllersView::OnSelectDeselectCarPreviewAct.Raise(false, -1);
    ResetCarPreview();
    HideAllDescriptions(-1);
}

void NewGarageCarsModel::ResetCarPreview() {
    if (auto* view = _view.Get()) view->ShowCar(Progress::game().activeBobCar);
}

// Also opens the slot equal to except; -1 matches no slot, so all of them close.
void NewGarageCarsModel::HideAllDescriptions(int except) {
    if (auto* view = _view.Get())
        for (int i = 0; i < static_cast<int>(view->_containers.size()); ++i)
            view->ChangeDescription(i, i == except);
}

// ShowCar calls this for a missing model, and this calls ShowCar back. The loop ends because
// SetCar has stored the model by then, and a failed build returns before ShowCar. The callback
// runs only when a new model was made.
void NewGarageCarsModel::InitCar(const std::string& name, std::function<void()> callback) {
    auto* view = _view.Get();
    if (!view || view->ExistsCar(name)) return;
    const int n = GetCarNumber(name);
    GarageCarModel* car = nullptr;
    if (view->carBuilder && view->_carsHolder && n >= 0) car = view->carBuilder(*view->_carsHolder, n);
    if (!car) {
        engine::Log::Error("Cannot init car: \"Car_" + std::to_string(n) + "\"");
        return;
    }
    car->carNumber = n;
    car->ShowSavedLevels();
    view->SetCar(name, car);
    view->ShowCar(name);
    if (callback) callback();
}
