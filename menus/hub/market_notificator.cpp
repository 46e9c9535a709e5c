/*
 * Compares the player's keys, coins and levels with shop prices and switches badge objects on or
 * off to match. Enabling the component subscribes it to the static events and runs Setup, which
 * reloads the upgrade prices and checks everything. The Any... methods answer whether something
 * can be had, and the Check... methods turn that answer into badges. Checks for the location the
 * player is in return early, so they don't light a badge for a place already open.
 */
#include "menus/hub/market_notificator.h"

#include "core/config/xml.h"
#include "core/progress/progress.h"
#include "core/shop/shop_manager.h"
#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "engine/object/game_object.h"
#include "menus/garage/new_garage_upgrades_model.h"
#include "menus/interface_controllers_view.h"
#include "menus/playroom/mini_game_link.h"

using Type = MarketNotificator::MarketNotificationButtonTypes;
using Loc = InterfaceControllersView::Location;

namespace {

void Set(const engine::Handle<engine::GameObject>& badge, bool shown) {
    if (engine::GameObject* o = badge.Get()) o->SetActive(shown);
}

// The price of raising a kind from level L: none at the last level or past the list.
bool PriceAt(const std::vector<int>& prices, int level, int& price) {
    // Valid levels are 0 to 4, and a shorter list ends sooner: with prices {100, 200}, level 1
    // gives 200, while level 2 gives no price and leaves the output untouched.
    if (level < 0 || level >= 5 || level >= static_cast<int>(prices.size())) return false;
    price = prices[level];
    return true;
}

}  // namespace

MarketNotificator::ShopData MarketNotificator::ParseShopData(const std::string& xml) {
    ShopData data;
    std::string error;
    auto prices = XML::Deserialize<NewGarageUpgradesModel::ShopData>(xml, &error, "shopData");
    if (!prices) {
        // The empty result is a valid state: AnyUpgradeAffordable finds no car in it and answers
        // false, so the other badges keep working without the price file.
        engine::Log::Warning("shopData: not readable (" + error + "); no upgrade badges");
        return data;
    }
    // The prices the garage charges, brought into range the way it does (the garage says what).
    (void)NewGarageUpgradesModel::BringIntoRange(*prices);
    // The parsed prices are a local that is not read again, so names and lists are moved out
    // instead of copied.
    for (auto& c : prices->Cars)
        data.Cars.push_back({std::move(c.name), std::move(c.armor), std::move(c.launcher),
                             std::move(c.recharger), std::move(c.ram), std::move(c.wheels)});
    return data;
}

MarketNotificator::ShopData MarketNotificator::GetShopData() {
    auto text = engine::Resources::LoadText("Configs/shopData");
    return text ? ParseShopData(*text) : ShopData{};
}

void MarketNotificator::OnEnable() {
    SubscribeWhileEnabled(OnNotificationButtonClickAct,
                          [this](Type t) { OnButtonWithNotifiicationClick(t); });
    SubscribeWhileEnabled(OnRefreshNotificationNeededAct, [this] { CheckNotifications(); });
    SubscribeWhileEnabled(OnRefreshPlayroomNotificationNeededAct, [this] { CheckPlayroomNotification(); });
    SubscribeWhileEnabled(OnRefreshSuitsNeeded, [this](bool only) { CheckSuits(only); });
    SubscribeWhileEnabled(OnRefreshGunsNeeded, [this](bool only) { CheckGuns(only); });
    SubscribeWhileEnabled(OnRefreshCarsNeeded, [this](bool only) { CheckCars(only); });
    SubscribeWhileEnabled(OnRefreshUpgradesNeeded, [this](bool only) { CheckUpgrades(only); });
    SubscribeWhileEnabled(InterfaceControllersView::OnReset, [this] { Setup(); });
    // The events report later changes only, so the first state has to be worked out here, after
    // the subscriptions are in place.
    Setup();
}

void MarketNotificator::Setup() {
    shopData = GetShopData();
    CheckNotifications();
    CheckPlayroomNotification();
}

// All badges but the playroom's are cleared first, because the checks called with false can only
// switch badges on. Without the clearing, a badge would stay lit after the coins or keys were
// spent.
void MarketNotificator::CheckNotifications() {
    for (auto* b : {&_mapNotificator, &_garageNotificator, &_officeNotificator, &_suitsNotificator,
                    &_gunsNotificator, &_carsNotificator, &_upgradesNotificator})
        Set(*b, false);
    CheckSuits(false);
    CheckGuns(false);
    CheckCars(false);
    CheckUpgrades(false);
}

void MarketNotificator::CheckPlayroomNotification() {
    if (!_playroomNotificator.Get()) engine::Log::Info("_playroomNotificator - null");
    Set(_playroomNotificator, false);
    CheckPlayroom();
}

bool MarketNotificator::AnySuitOpenable() const {
    const auto& g = Progress::game();
    for (const auto& s : ShopManager::instance().suits) {
        if (Progress::Player().boughtSuits.Get(s.name)) continue;
        // Either kind of key is enough, and a cost of 0 means the suit isn't offered for that
        // kind. A suit at 3 silver and 0 golden keys opens with 3 silver keys, but not with 2
        // silver and 10 golden.
        if ((s.silverKeysToOpen > 0 && s.silverKeysToOpen <= g.silverKeys) ||
            (s.goldenKeysToOpen > 0 && s.goldenKeysToOpen <= g.goldenKeys))
            return true;
    }
    return false;
}

bool MarketNotificator::AnyGunAffordable() const {
    for (const auto& gun : ShopManager::instance().guns)
        if (!Progress::Player().boughtGuns.Get(gun.name) && gun.price <= Progress::game().currency)
            return true;
    return false;
}

bool MarketNotificator::AnyCarAffordable() const {
    for (const auto& car : ShopManager::instance().cars)
        if (!Progress::game().carsBought.Get(car.name) && !car.isPremium &&
            car.price <= Progress::game().currency)
            return true;
    return false;
}

bool MarketNotificator::AnyUpgradeAffordable() const {
    const auto& cars = ShopManager::instance().cars;
    const int position = ShopManager::IndexOf(cars, Progress::game().activeBobCar);
    // IndexOf's result is used as an index into the shop's cars and as the argument of
    // Progress::GetCar, so anything but 0 or 1 stops here before either use.
    if (position < 0 || position > 1) return false;
    const Car* prices = nullptr;
    // Cars are matched by name, so the price list may have another order than the shop. If a name
    // occurs twice, the last entry wins.
    for (const Car& c : shopData.Cars)
        if (c.name == cars[position].name) prices = &c;
    if (!prices) return false;
    const auto& levels = Progress::GetCar(position);
    // Pairs each price list with the level reached in that kind, so armor at level 2 is compared
    // with armor entry 2.
    const std::pair<const std::vector<int>*, int> kinds[] = {{&prices->armor, levels.armorActLev},
                                                             {&prices->launcher, levels.launcherActLev},
                                                             {&prices->recharger, levels.rechargerActLev},
                                                             {&prices->ram, levels.ramActLev},
                                                             {&prices->wheels, levels.wheelsActLev}};
    const int cap = NewGarageUpgradesModel::GetCountOfUpgrades(cars[position].name);
    for (const auto& [list, level] : kinds) {
        int price = 0;
        // A kind at its cap can't be bought, whatever the price list still holds.
        if (level < cap && PriceAt(*list, level, price) && price <= Progress::game().currency) return true;
    }
    return false;
}

void MarketNotificator::CheckSuits(bool onlyRemove) {
    if (InterfaceControllersView::currentLocation == Loc::Office) return;
    const bool found = AnySuitOpenable();
    // The flag splits the work: false can only show badges and true can only hide them. When suits
    // can be opened and onlyRemove is true, or none can and it is false, nothing changes. The
    // checks for guns, cars and upgrades follow the same pattern.
    if (found && !onlyRemove) {
        Set(_officeNotificator, true);
        Set(_suitsNotificator, true);
    } else if (!found && onlyRemove) {
        Set(_suitsNotificator, false);
    }
}

void MarketNotificator::CheckGuns(bool onlyRemove) {
    if (InterfaceControllersView::currentLocation == Loc::Office) return;
    const bool found = AnyGunAffordable();
    if (found && !onlyRemove) {
        Set(_officeNotificator, true);
        Set(_gunsNotificator, true);
    } else if (!found && onlyRemove) {
        Set(_gunsNotificator, false);
        Set(_officeNotificator, false);
    }
}

void MarketNotificator::CheckCars(bool onlyRemove) {
    if (InterfaceControllersView::currentLocation == Loc::Garage) return;
    const bool found = AnyCarAffordable();
    if (found && !onlyRemove) {
        Set(_garageNotificator, true);
        Set(_carsNotificator, true);
    } else if (!found && onlyRemove) {
        Set(_carsNotificator, false);
    }
}

void MarketNotificator::CheckUpgrades(bool onlyRemove) {
    if (InterfaceControllersView::currentLocation == Loc::Garage) return;
    const bool found = AnyUpgradeAffordable();
    if (found && !onlyRemove) {
        Set(_garageNotificator, true);
        Set(_upgradesNotificator, true);
    } else if (!found && onlyRemove) {
        Set(_upgradesNotificator, false);
        Set(_garageNotificator, false);
    }
}

// One finished cooldown is enough; the badge doesn't tell which of the two games is ready.
bool MarketNotificator::DefaultCanPlayMiniGame() {
    return MiniGameLink::CooldownOf(true).canPlay || MiniGameLink::CooldownOf(false).canPlay;
}

void MarketNotificator::CheckPlayroom() {
    if (InterfaceControllersView::currentLocation == Loc::Playroom) return;
    // An empty CanPlayMiniGame is skipped rather than called, which would throw, and candy alone
    // then decides. This method only shows the badge; CheckPlayroomNotification hides it
    // beforehand.
    if ((CanPlayMiniGame && CanPlayMiniGame()) || Progress::game().candy > 0) Set(_playroomNotificator, true);
}

// Hides just the badge named, without looking at prices or progress, so a later check can light it
// again while something is still affordable.
void MarketNotificator::OnButtonWithNotifiicationClick(Type type) {
    switch (type) {
        case Type::Map: Set(_mapNotificator, false); break;
        case Type::Garage: Set(_garageNotificator, false); break;
        case Type::Office: Set(_officeNotificator, false); break;
        case Type::Playroom: Set(_playroomNotificator, false); break;
        case Type::Cars: Set(_carsNotificator, false); break;
        case Type::Upgrades: Set(_upgradesNotificator, false); break;
        case Type::Suits: Set(_suitsNotificator, false); break;
        case Type::Guns: Set(_gunsNotificator, false); break;
        default: engine::Log::Error("No such button found");
    }
}

// Reads the badge's own switch, not its parents', so a badge under a hidden panel still counts as
// shown. An unset handle counts as not shown.
bool MarketNotificator::Shown(const engine::Handle<engine::GameObject>& badge) {
    engine::GameObject* o = badge.Get();
    return o && o->activeSelf();
}
