#pragma once
// The menu hub's button handlers: location moves, the race start and the windows it opens.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "menus/dialog_window_opener.h"
#include "menus/get_coins_and_fuel_opener.h"
#include "menus/settings_window_opener.h"

class InterfaceControllersView;
class mailBoxView;

class InterfaceControllersModel : public engine::Component {
public:
    enum class window { ask = 0, mail = 1, end = 2, defaul = 3 };
    static constexpr const char* kMailBoxScene = "mailbox";
    static constexpr const char* kAchievementsScene = "Achievements";

    // The map's race buttons raise this; the hub starts the race.
    static inline engine::Event<> OnRaceClickAct;
    // The race-start guard: false only between a race press and its scene load or fuel window.
    static inline bool oneCLick = true;

    window current = window::defaul;
    bool didClickOnGarageFirstTime = false, didClickOnOfficeFirstTime = false;

    void Init(InterfaceControllersView* view);
    void Awake() override;
    void OnEnable() override;

    void OnButtonMapClick() { OnLocationClick(0); }
    void OnButtonGarageClick() { OnLocationClick(1); }
    void OnButtonOfficeClick() { OnLocationClick(2); }
    void OnButtonPlayroomClick() { OnLocationClick(3); }
    void OnButtonRaceClick();
    void LoadLevel();
    void ShowNoFuel();
    void OnButtonRaceTestClick();
    void OnButtonSettingsClick();
    void ShowSettings();
    void OnButtonAddCurrencyClick();
    // A purchase found too few coins: the coin page opens and says so.
    void OnNotEnoughCoins();
    void OnButtonAddFuelClick();
    void OnbtnMailClick();
    void OnButtonAchievementsClick();
    void OnButtonLeaderboardClick();
    void OnButtonFurtherClick() {}

    GetCoinsAndFuelOpener& coinsAndFuel() { return _getCoinsAndFuelModel; }
    DialogWindowOpener& dialog() { return _dialog; }
    SettingsWindowOpener& settings() { return _settings; }
    mailBoxView* mailBox() const;

private:
    void OnLocationClick(int index);
    void InitGetCoinsAndFuel(bool isShowCurrency, bool shortOfCoins = false);
    void OpenMailBox();
    engine::Routine LoadmailBoxView();
    void ShowMailBox(mailBoxView& view);

    engine::Handle<InterfaceControllersView> _view;
    GetCoinsAndFuelOpener _getCoinsAndFuelModel;
    DialogWindowOpener _dialog;
    SettingsWindowOpener _settings;
    engine::Handle<mailBoxView> _mailBoxView;
    engine::RoutineHandle mailLoading_{};
};
