/*
 * Sells upgrade levels for the active car. Init loads the price lists, OnCarChanged picks the
 * active car's entry, and ChangeIndexes fills the slots and then refreshes prices and stars from
 * the stored levels. NextPrice decides whether a level is for sale, and its negative result means
 * the maximum both on the button and in Buy. Previews alter only the stand model handed to
 * OnUpgradesPanelOpened, and ShowSavedLevels undoes them. currentCarName is a cached copy, so
 * OnCarChanged has to run after the active car changes.
 */
#include "menus/garage/new_garage_upgrades_model.h"

#include <set>
#include <utility>

#include "core/achievements/achievement_item_actions.h"
#include "core/audio/audio.h"
#include "core/config/config.h"
#include "core/config/record_ranges.h"
#include "core/progress/progress.h"
#include "core/shop/shop_manager.h"
#include "engine/core/log.h"
#include "menus/garage/garage_car_model.h"
#include "menus/garage/new_garage_upgrade_container.h"
#include "menus/garage/new_garage_upgrades_view.h"
#include "menus/garage/new_garage_view.h"
#include "menus/hub/market_notificator.h"
#include "menus/interface_controllers_view.h"
#include "menus/shop/shop_click_guard.h"
#include "menus/shop/shop_ui.h"
#include "services/analytics/analytics_manager.h"

using Kind = NewGarageUpgradesModel::UpgradeType;

namespace {
const std::vector<ShopManager::Item>& Kinds() { return ShopManager::instance().upgrades; }
// A kind missing here would be read as Armor by KindOf, and its prices would skip BringIntoRange.
constexpr Kind kAllKinds[] = {Kind::Armor, Kind::Launcher, Kind::Reloader, Kind::Ram, Kind::Wheels};
}  // namespace

const std::vector<int>& NewGarageUpgradesModel::Car::Prices(UpgradeType kind) const {
    switch (kind) {
        case Kind::Launcher: return launcher;
        case Kind::Reloader: return recharger;
        case Kind::Ram: return ram;
        case Kind::Wheels: return wheels;
        default: return armor;
    }
}

std::vector<int>& NewGarageUpgradesModel::Car::Prices(UpgradeType kind) {
    // as_const selects the const overload; without it this would call itself forever. Casting
    // const away is valid because the object is not const here.
    return const_cast<std::vector<int>&>(std::as_const(*this).Prices(kind));
}

const char* NewGarageUpgradesModel::KindName(UpgradeType kind) {
    switch (kind) {
        case Kind::Launcher: return "Launcher";
        case Kind::Reloader: return "Reloader";
        case Kind::Ram: return "Ram";
        case Kind::Wheels: return "Wheels";
        default: return "Armor";
    }
}

// The match is exact, case included, and an unknown name falls back to Armor.
NewGarageUpgradesModel::UpgradeType NewGarageUpgradesModel::KindOf(const std::string& name) {
    for (Kind k : kAllKinds)
        if (name == KindName(k)) return k;
    return Kind::Armor;
}

int NewGarageUpgradesModel::GetCountOfUpgrades(const std::string& carName) {
    return carName == "Anihilator" ? 3 : kMostLevels;
}

bool NewGarageUpgradesModel::IsUpgradable(const std::string& carName) {
    return carName == "Alligator" || carName == "Anihilator";
}

// Repairs the loaded prices in place and returns one label per change for the log. The first car
// of a name wins; later ones and cars without a name are dropped. Labels use positions in the
// loaded list, so a dropped car does not shift the numbers after it.
std::vector<std::string> NewGarageUpgradesModel::BringIntoRange(ShopData& data) {
    std::vector<std::string> changed;
    std::set<std::string> names;
    std::vector<Car> kept;
    for (size_t c = 0; c < data.Cars.size(); ++c) {
        Car& car = data.Cars[c];
        const std::string at = "Cars[" + std::to_string(c) + "]";
        if (car.name.empty() || !names.insert(car.name).second) {
            changed.push_back(at + " (dropped)");
            continue;
        }
        for (Kind k : kAllKinds) {
            std::vector<int>& prices = car.Prices(k);
            std::string list = at + "." + KindName(k);
            if (prices.size() > static_cast<size_t>(kMostLevels)) {
                changed.push_back(list + " past " + std::to_string(kMostLevels) + " (dropped)");
                prices.resize(static_cast<size_t>(kMostLevels));
            }
            for (size_t i = 0; i < prices.size(); ++i)
                if (prices[i] < 0) {
                    // Below zero is NextPrice's sign for nothing to sell, so a negative price
                    // would make the level look like the maximum; as 0 it stays on sale and costs
                    // nothing.
                    prices[i] = 0;
                    changed.push_back(list + "[" + std::to_string(i) + "]");
                }
        }
        kept.push_back(std::move(car));
    }
    data.Cars = std::move(kept);
    return changed;
}

NewGarageUpgradesModel::ShopData NewGarageUpgradesModel::LoadShopData() {
    ShopData data = Config::Load<ShopData>(kShopDataResource);
    if (auto changed = BringIntoRange(data); !changed.empty())
        engine::Log::Warning(std::string(kShopDataResource) + ": " + std::to_string(changed.size()) +
                             " prices or cars make no sense and were brought into range or dropped (" +
                             record_ranges::Describe(changed) + ")");
    // A short list is only reported. With a limit of 5 and four prices, level 4 has no price, so
    // the slot shows the maximum after four purchases.
    for (const Car& car : data.Cars) {
        if (!IsUpgradable(car.name)) continue;
        for (Kind k : kAllKinds)
            if (static_cast<int>(car.Prices(k).size()) < GetCountOfUpgrades(car.name))
                engine::Log::Warning("shopData: " + car.name + " lists " +
                                     std::to_string(car.Prices(k).size()) + " prices of " + KindName(k) +
                                     "; the levels past them show as the maximum");
    }
    return data;
}

// The level is the count already bought and also the index of the next price: Anihilator at level
// 2 gets prices[2], its third price, and at level 3 it meets its limit and gets -1. Cars that take
// no upgrades, cars not listed and a level of -1 give -1 too, while 0 is a real price.
int NewGarageUpgradesModel::NextPrice(const ShopData& data, const std::string& carName, UpgradeType kind,
                                      int level) {
    if (!IsUpgradable(carName) || level < 0 || level >= GetCountOfUpgrades(carName)) return -1;
    for (const Car& car : data.Cars)
        if (car.name == carName) {
            const auto& prices = car.Prices(kind);
            return level < static_cast<int>(prices.size()) ? prices[static_cast<size_t>(level)] : -1;
        }
    return -1;
}

void NewGarageUpgradesModel::OnEnable() {
    SubscribeWhileEnabled(InterfaceControllersView::OnReset, [this] {
        // The car is looked up again first, because ChangeIndexes draws prices for currentCarName.
        OnCarChanged();
        ChangeIndexes(0);
    });
    SubscribeWhileEnabled(OnSomethingClick, [this] { ClearDescriptionsAndPreviews(); });
    SubscribeWhileEnabled(InterfaceControllersView::OnSwipeStartAct,
                          [this](int) { ClearDescriptionsAndPreviews(); });
}

void NewGarageUpgradesModel::Init(NewGarageUpgradesView& view) {
    _view = &view;
    // Loading replaces the list that _currentCarShopData points into, so OnCarChanged must follow.
    // ChangeIndexes comes last, as it needs the prices, the car and the sized carousel.
    _shopData = LoadShopData();
    OnCarChanged();
    _carousel.Init(static_cast<int>(view._containers.size()), static_cast<int>(Kinds().size()));
    ChangeIndexes(0);
}

// The pointer kept here aims into _shopData.Cars, so it lasts only as long as that list is
// unchanged. It stays null for a car that takes no upgrades or has no price entry.
void NewGarageUpgradesModel::OnCarChanged() {
    currentCarName = Progress::game().activeBobCar;
    _currentCarShopData = nullptr;
    if (IsUpgradable(currentCarName))
        for (const Car& car : _shopData.Cars)
            if (car.name == currentCarName) {
                _currentCarShopData = &car;
                break;
            }
    _carIsUpgreadable = IsUpgradable(currentCarName);
}

// Until a car is handed over here, previews and their resets do nothing, since _carController is
// empty.
void NewGarageUpgradesModel::OnUpgradesPanelOpened(GarageCarModel* currentCar) {
    _carController = currentCar;
    if (currentCar) currentCar->armorState = 0;
    OnCarChanged();
}

// The records are indexed by the car's place in the shop catalogue. The result is null when the
// car is not in the catalogue or the progress holds no record at that place.
ProgressRecords::CarUpgrades* NewGarageUpgradesModel::Upgrades() const {
    const int n = ShopManager::IndexOf(ShopManager::instance().cars, currentCarName);
    if (n < 0 || n >= static_cast<int>(Progress::cars().size())) return nullptr;
    return &Progress::cars()[static_cast<size_t>(n)];
}

// Returns a reference into the progress record, so Buy can raise the level through it. Without a
// record it is a shared dummy, put back to -1 on each such call; NextPrice refuses -1, so Buy
// returns before it would write there.
int& NewGarageUpgradesModel::LevelOf(UpgradeType kind) const {
    static int none = -1;
    auto* u = Upgrades();
    if (!u) return none = -1;
    switch (kind) {
        case Kind::Launcher: return u->launcherActLev;
        case Kind::Reloader: return u->rechargerActLev;
        case Kind::Ram: return u->ramActLev;
        case Kind::Wheels: return u->wheelsActLev;
        default: return u->armorActLev;
    }
}

int NewGarageUpgradesModel::GetUpgradeLevelByType(UpgradeType kind) const { return LevelOf(kind); }

void NewGarageUpgradesModel::ChangeIndexes(int difference) {
    _carousel.Step(difference);
    if (auto* view = _view.Get())
        for (int s = 0; s < _carousel._countOfItems; ++s)
            view->SetItemType(s,
                              Kinds()[static_cast<size_t>(_carousel._indexes[static_cast<size_t>(s)])].name);
    // The slots have their kinds by now, which matters because both refreshes read each
    // container's currentType.
    RefreshAllPrices();
    RefreshAllProgress();
    ResetUpgradesPreview();
    HideAllDescriptions(-1);
}

void NewGarageUpgradesModel::OnButtonLeftScrollClick() {
    if (ShopClickGuard::Blocked()) return;
    Audio::PlayAction(Audio::Action::OnClick);
    ChangeIndexes(-1);
}

void NewGarageUpgradesModel::OnButtonRightScrollClick() {
    if (ShopClickGuard::Blocked()) return;
    Audio::PlayAction(Audio::Action::OnClick);
    ChangeIndexes(+1);
}

void NewGarageUpgradesModel::SetUpgradePrice(NewGarageUpgradeContainer& container, UpgradeType kind,
                                             int level) {
    const int price = NextPrice(_shopData, currentCarName, kind, level);
    if (price < 0)
        container.SetMaxPrice();
    else
        container.SetItemPrice(price);
}

// A car that takes no upgrades shows stars up to the limit, whatever its record holds, to go with
// the maximum mark from SetUpgradePrice.
void NewGarageUpgradesModel::SetUpgradeProgress(NewGarageUpgradeContainer& container, UpgradeType kind) {
    container.SetProgress(_carIsUpgreadable ? GetUpgradeLevelByType(kind) : GetCountOfUpgrades());
}

void NewGarageUpgradesModel::RefreshAllPrices() {
    if (auto* view = _view.Get())
        for (auto* c : view->GetContainers())
            if (c) SetUpgradePrice(*c, c->currentType, GetUpgradeLevelByType(c->currentType));
}

void NewGarageUpgradesModel::RefreshAllProgress() {
    if (auto* view = _view.Get())
        for (auto* c : view->GetContainers())
            if (c) SetUpgradeProgress(*c, c->currentType);
}

void NewGarageUpgradesModel::ResetUpgradesPreview() {
    if (auto* car = _carController.Get()) car->ShowSavedLevels();
}

void NewGarageUpgradesModel::HideAllDescriptions(int except) {
    if (auto* view = _view.Get())
        for (int i = 0; i < static_cast<int>(view->_containers.size()); ++i)
            view->ChangeDescription(i, i == except);
}

void NewGarageUpgradesModel::ClearDescriptionsAndPreviews() {
    ResetUpgradesPreview();
    HideAllDescriptions(-1);
}

// Changes the stand model alone; the stored level stays, and ResetUpgradesPreview brings its look
// back.
void NewGarageUpgradesModel::ShowUpgradePreview(int level, const std::string& name) {
    if (auto* car = _carController.Get()) car->SetUpgrade(name, level);
}

void NewGarageUpgradesModel::OnButtonUpgradeClick(NewGarageUpgradeContainer& container) {
    Buy(container, container.currentType);
}

void NewGarageUpgradesModel::Buy(NewGarageUpgradeContainer& container, UpgradeType kind) {
    if (ShopClickGuard::Blocked()) return;
    // Done before the price check, so the model is back at its saved levels even when the purchase
    // is refused.
    ClearDescriptionsAndPreviews();
    int& level = LevelOf(kind);
    const int price = NextPrice(_shopData, currentCarName, kind, level);
    // At the limit (a stale button, a second tap): nothing to buy.
    if (price < 0) {
        // Redraws the slot, so an outdated price gives way to the maximum mark.
        SetUpgradePrice(container, kind, level);
        return;
    }
    auto& game = Progress::game();
    if (game.currency - price < 0) {
        if (kind != Kind::Armor) Audio::PlayAction(Audio::Action::OnClick);
        if (auto* view = _view.Get()) ShopNotice::Tell(view->notice, "NOT ENOUGH COINS");
        InterfaceControllersView::OnNotEnoughtCurrencyAct.Raise();
        return;
    }
    Audio::PlayAction(Audio::Action::OnUpgradeCar);
    game.currency -= price;
    InterfaceControllersView::OnCurrencyChangedAct.Raise();
    // Writes to the progress record through the reference, so the calls below see the new level:
    // going from 1 to 2, the slot now asks for prices[2].
    level += 1;
    const std::string kindName = KindName(kind);
    std::string lower = kindName;
    // tolower is undefined for negative char values, hence the step through unsigned char.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const std::string carName = _currentCarShopData ? _currentCarShopData->name : currentCarName;
    Quillop::Analytics::AnalyticsManager::Log_Event("upgrades", kind == Kind::Launcher ? "bought" : carName,
                                                    lower, -1);
    SetUpgradePrice(container, kind, level);
    SetUpgradeProgress(container, kind);
    if (auto* car = _carController.Get()) car->SetUpgrade(kindName, level);
    AchievementItemActions::IncreaseCounter(Progress::achievements().Mechanic, 1);
    MarketNotificator::OnRefreshGunsNeeded.Raise(true);
    MarketNotificator::OnRefreshSuitsNeeded.Raise(true);
    container.ShowUpgradeAnim();
    // Comes last, so the save covers the coins, the level and the achievement count together.
    Progress::Save();
}

void NewGarageUpgradesModel::OnDescriptionClick(NewGarageUpgradeContainer& container, int slot) {
    Audio::PlayAction(Audio::Action::OnClick);
    const bool open = !shop_ui::Shown(container.descriptionPanel);
    shop_ui::Show(container.descriptionPanel, open);
    // Drops a preview left by another slot before this one shows its own, and is all the model
    // needs when the description closes.
    ResetUpgradesPreview();
    if (!open) return;
    // Passing the slot keeps the description just opened; -1 would close it again.
    HideAllDescriptions(slot);
    const int level = GetUpgradeLevelByType(container.currentType);
    // Previews one level above the stored one: at 2 the model shows 3. At the limit there is no
    // next level, so it keeps its saved look.
    if (level != GetCountOfUpgrades()) ShowUpgradePreview(level + 1, KindName(container.currentType));
}
