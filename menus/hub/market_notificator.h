#pragma once
// The badges on the hub's location buttons and the garage and office tabs: something can be had
// right now (a suit the keys open, a gun or car the coins pay, an upgrade of the car in use, a
// mini-game to play). Other screens hide a badge or ask for a check through the static events.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class GameObject;
}

class MarketNotificator : public engine::Component {
public:
    enum class MarketNotificationButtonTypes {
        Map = 0,
        Garage,
        Office,
        Playroom,
        Cars,
        Upgrades,
        Suits,
        Guns
    };

    // Upgrade prices of the resource "shopData": entry L raises a kind from level L.
    struct Car {
        std::string name;
        std::vector<int> armor, launcher, recharger, ram, wheels;
    };
    struct ShopData {
        std::vector<Car> Cars;
    };
    static ShopData GetShopData();
    static ShopData ParseShopData(const std::string& xml);

    static inline engine::Event<MarketNotificationButtonTypes> OnNotificationButtonClickAct;
    static inline engine::Event<> OnRefreshNotificationNeededAct;
    static inline engine::Event<> OnRefreshPlayroomNotificationNeededAct;
    static inline engine::Event<bool> OnRefreshSuitsNeeded, OnRefreshGunsNeeded, OnRefreshCarsNeeded,
        OnRefreshUpgradesNeeded;
    // Whether a mini-game can be played now (the grid or hidden-object cooldown is over), as the
    // mini-games tell the playroom; tests may answer it themselves.
    static bool DefaultCanPlayMiniGame();
    static inline std::function<bool()> CanPlayMiniGame = DefaultCanPlayMiniGame;

    engine::Handle<engine::GameObject> _mapNotificator, _garageNotificator, _officeNotificator,
        _playroomNotificator, _suitsNotificator, _gunsNotificator, _carsNotificator, _upgradesNotificator;
    ShopData shopData;

    void OnEnable() override;
    void Setup();
    void CheckNotifications();
    void CheckPlayroomNotification();
    void CheckSuits(bool onlyRemove);
    void CheckGuns(bool onlyRemove);
    void CheckCars(bool onlyRemove);
    void CheckUpgrades(bool onlyRemove);
    void CheckPlayroom();
    void OnButtonWithNotifiicationClick(MarketNotificationButtonTypes type);

    static bool Shown(const engine::Handle<engine::GameObject>& badge);

private:
    bool AnySuitOpenable() const;
    bool AnyGunAffordable() const;
    bool AnyCarAffordable() const;
    bool AnyUpgradeAffordable() const;
};
