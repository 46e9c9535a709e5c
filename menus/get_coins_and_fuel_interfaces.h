#pragma once
// Between the coins-and-fuel window's view and the controller its owner builds around it.

class IGetCoinsAndFuelController {
public:
    virtual ~IGetCoinsAndFuelController() = default;
    virtual void OnCurrenncyClick() = 0;
    virtual void OnFuelClick() = 0;
    virtual void OnCloseClick() = 0;
    // One fuel offer by pack index: 0, 2, 3 for coins, 1 the video, 4 unlimited fuel.
    virtual void OnGetFuelClick(int index) = 0;
    virtual void OnCloseVideoBtnClick() = 0;
};

class IGetCoinsAndFuelView {
public:
    virtual ~IGetCoinsAndFuelView() = default;
    virtual void Init(IGetCoinsAndFuelController* controller) = 0;
    virtual void SetMainPanel(bool enable) = 0;
    virtual void SetCurrencyContent(bool enable) = 0;
    virtual void SetFuelContent(bool enable) = 0;
    virtual void SetCurrencyText(int currency) = 0;
    // The coin page's line that says a purchase was refused for too few coins.
    virtual void SetShortOfCoins(bool shown) = 0;
    virtual void SetFuelText(int fuel) = 0;
    virtual void SetFuelPricesAndValues() = 0;
    virtual void SetNoVideoPanel(bool enable) = 0;
    virtual void SetInfinityFuelIcon() = 0;
    virtual void UpdateFuelAdvertTimer() = 0;
    // A controller that goes away: the view stops calling it.
    virtual void Forget(IGetCoinsAndFuelController* controller) = 0;
};
