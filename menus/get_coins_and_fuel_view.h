#pragma once
// The coins-and-fuel window's view (scene "GetCoinsAndFuel", root "GetCoinsAndFuelCanvas"): a coin
// page and a fuel page with three fuel packs for coins, one for a rewarded video and unlimited fuel.
#include <cstdint>
#include <vector>

#include "core/game/menu_link.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "menus/get_coins_and_fuel_interfaces.h"

namespace engine {
class AnimationPlayer;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class GetCoinsAndFuelView : public engine::Component, public IGetCoinsAndFuelView {
public:
    // The main panel is shown; the back key closes it before anything else.
    static inline bool& IsPanelOpened = MenuLink::coinsAndFuelOpen;
    // True while the window is open, and for the rest of the frame in which the back key closed
    // it: the windows under it leave that press alone, whatever order they heard it in.
    static bool TakesBackKey();

    engine::Handle<engine::GameObject> _mainPanel, _currencyContent, _fuelContent;
    engine::Handle<engine::Button> _currencyBtn, _fuelBtn, _closeBtnFuel, _closeBtnCurrency;
    std::vector<engine::Handle<engine::Button>> _fuelBtns;  // by pack index; entry 1 unbound
    engine::Handle<engine::Button> _getFuelForAdvert;
    engine::Handle<engine::GameObject> _getFuelForAdvertBlocked;
    engine::Handle<engine::Text> _timeForAdvert;
    engine::Handle<engine::GameObject> _noVideoPanel;
    engine::Handle<engine::Button> _closeVideoBtn;
    engine::Handle<engine::GameObject> _fuelTimerBtn;
    engine::Handle<engine::Text> _fuelTimerText;
    engine::Handle<engine::GameObject> firstItemCoinImage, lastItemCoinImage;
    std::vector<engine::Handle<engine::Text>> _currencyText, _fuelText;
    // "NOT ENOUGH COINS" on the coin page, shown when a refused purchase opened it.
    engine::Handle<engine::GameObject> _shortOfCoins;
    std::vector<engine::Handle<engine::Image>> _infinityFuelIcons;
    engine::Handle<engine::Image> _energyFill;
    std::vector<engine::Handle<engine::Text>> _fuelValues, _fuelPrices, _fuelBenefits;
    engine::Handle<engine::AnimationPlayer> _animationS, _animationT;

    void Init(IGetCoinsAndFuelController* controller) override;
    void SetMainPanel(bool enable) override;
    void SetCurrencyContent(bool enable) override;
    void SetFuelContent(bool enable) override;
    void SetCurrencyText(int currency) override;
    void SetShortOfCoins(bool shown) override;
    void SetFuelText(int fuel) override;
    void SetFuelPricesAndValues() override;
    void SetNoVideoPanel(bool enable) override;
    void SetInfinityFuelIcon() override;
    void UpdateFuelAdvertTimer() override;
    void Forget(IGetCoinsAndFuelController* controller) override {
        if (_controller == controller) _controller = nullptr;
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // "mm:ss" for a number of seconds, as the video cooldown shows it.
    static std::string CooldownText(int seconds);

private:
    bool FuelPageShown() const;
    void Closewindow();
    IGetCoinsAndFuelController* _controller = nullptr;
    static inline int64_t backKeyCloseFrame_ = -1;
};
