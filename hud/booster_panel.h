#pragma once
// The pre-race booster menu (coin magnet, turbo, triple rockets: from stock or for coins at the
// location's price) and, during the race, the revive offer (a stored revive, else a video).
#include <array>
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "menus/get_coins_and_fuel_opener.h"

namespace engine {
class AnimationPlayer;
class Button;
class GameObject;
class Text;
}  // namespace engine

class IGUIBoosterPanel : public engine::Component {
public:
    enum class Booster { Magnet = 0, Turbo = 1, TripleRockets = 2 };
    // Price in coins of a booster at a location ("Level1".."Level4"); -1 for an unknown location.
    static int Price(Booster booster, const std::string& level);
    // Raised on every booster taken (the booster hint listens).
    static engine::Event<>& boostersBought();

    struct BoosterWidgets {
        engine::Handle<engine::Button> button;
        engine::Handle<engine::GameObject> buyLook, stockLook;
        engine::Handle<engine::GameObject> takenLook;  // shown in their place once taken (optional)
        engine::Handle<engine::Text> price, count;
        engine::Handle<engine::GameObject> hint;
    };
    std::array<BoosterWidgets, 3> boosters;
    engine::Handle<engine::GameObject> _menu;  // the booster menu (backdrop, cards, counters)
    engine::Handle<engine::Text> _curencyText, _fuelText;
    engine::Handle<engine::GameObject> _infiniteFuel;
    engine::Handle<engine::Button> _buttonCoins, _buttonFuel;
    engine::Handle<engine::GameObject> _revivePanel;  // the revive offer
    engine::Handle<engine::AnimationPlayer> _reviveAnimation;
    engine::Handle<engine::Button> _buyReviveBtn;
    engine::Handle<engine::GameObject> _buyReviveBtnEnabledMore1;  // stored-revive badge
    engine::Handle<engine::Text> _reviveCountText, _totalCoinsText;
    engine::Handle<engine::GameObject> _tutorialRevive;
    engine::Handle<engine::GameObject> _controls;  // the race's controls, hidden during the menu

    std::function<void()> BuyMagnetAct, BuyTurboAct, BuyTripleRocketsAct, BuyReviveAct;
    // Starts the race when the menu closes by itself (the facade's SetBoosterMenu(false)).
    std::function<void()> CloseMenuAct;

    std::array<bool, 3> bought{false, false, false};
    bool isReviveBuyed = false;
    bool _reviveIsActive = false;
    bool menuOpen() const { return menuOpen_; }

    void AttachEvents();
    void ShowBoosters(bool show);
    void ShowRevive(int revivePrice, bool show);
    void Buy(Booster booster);
    void BuyRevive();
    void ResetRevive() { isReviveBuyed = false; }

    void Update() override;

private:
    void RefreshCounters();
    void CheckForAllBoostersBought();
    void CloseRevive();
    void RefreshRevive();
    void TakeRevive();
    engine::Routine HideRevivePanelLater();

    bool menuOpen_ = false;
    bool attached_ = false;
    bool videoPending_ = false;
    GetCoinsAndFuelOpener coinsAndFuel_;
};
