#pragma once
// The coins-and-fuel window's controller: a plain object its owner makes around the window's view.
#include <functional>
#include <memory>

#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "menus/get_coins_and_fuel_interfaces.h"

class GetCoinsAndFuelModel : public IGetCoinsAndFuelController {
public:
    static constexpr const char* kScene = "GetCoinsAndFuel";
    static constexpr const char* kRoot = "GetCoinsAndFuelCanvas";
    static constexpr int kFuelVideoMission = 20;

    GetCoinsAndFuelModel(IGetCoinsAndFuelView* view, std::function<void()> closeCallback);
    ~GetCoinsAndFuelModel() override;
    GetCoinsAndFuelModel(const GetCoinsAndFuelModel&) = delete;
    GetCoinsAndFuelModel& operator=(const GetCoinsAndFuelModel&) = delete;

    // The coin page; shortOfCoins adds the line that says a purchase found too few coins.
    void ShowCurrency(bool shortOfCoins = false);
    void ShowFuel();

    void OnCurrenncyClick() override;
    void OnFuelClick() override;
    void OnCloseClick() override;
    void OnGetFuelClick(int index) override;
    void OnCloseVideoBtnClick() override;

    // Not used by the window or its owners.
    void VideoAdsIsWatched(int);
    void VideoClosed();
    void ShowVideo() {}

    // The grant of the fuel video (only on a shown video).
    void OnFuelVideoResult(bool success);

private:
    void BuyPack(int index);
    void TakeUnlimited();
    void WriteNumbers();

    // The view while it lives (a view on a destroyed window is gone, not dangling).
    IGetCoinsAndFuelView* view() const;
    IGetCoinsAndFuelView* _view = nullptr;
    engine::Handle<engine::Component> _viewComponent;
    bool _viewIsComponent = false;
    // Tells a late video answer whether this controller still exists.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::function<void()> _closeCallback;
};
