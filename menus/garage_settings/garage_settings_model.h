#pragma once
// The old settings panel of the menu: music and sound switches, scrolling credits with a hidden
// way into the debug panel, a progress reset with its confirmation, and the play, achievements,
// leaderboard and social buttons. Nothing in the menu opens it; a development scene shows it.
#include <functional>

#include "core/progress/settings_records.h"
#include "menus/dialog_window_opener.h"

class GarageSettingsView;

class GarageSettingsModel {
public:
    GarageSettingsModel(GarageSettingsView& view, ProgressRecords::Settings& settings,
                        std::function<void(ProgressRecords::Settings&)> callback);
    ~GarageSettingsModel();

    void OpenSettings();
    void OnSettingsClick() { OpenSettings(); }
    void OnMusicClick();
    void OnSoundClick();
    void OnCreditsClick();
    void OnResetClick();
    void OnResetYesClick();
    void OnResetNoClick();
    void OnCloseClick();
    void OnPlayClick();
    void OnAchClick();
    void OnScoreClick();
    void OnFacebookClick();
    void OnUserLoggedIn(bool loggedIn);
    void OnUserLoggedOut() { OnUserLoggedIn(false); }
    // The hidden button in the credits: from the fifteenth tap on, each opens the debug panel.
    void OnCheatClick();

    bool isCreditsOpened() const { return _isCreditsOpened; }
    bool isSettingsOpened() const { return _isSettingsOpened; }

    // Opens the debug panel (the development tools install it).
    static inline std::function<void()> openDebugPanel;

private:
    GarageSettingsView* _view;
    ProgressRecords::Settings* _settings;
    std::function<void(ProgressRecords::Settings&)> _callBack;
    bool _isCreditsOpened = false;
    bool _isSettingsOpened = false;
    // The offline notice of the leaderboard button.
    DialogWindowOpener _dialog;
};
