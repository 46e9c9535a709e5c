#pragma once
// Between the settings window's view and its model: the view forwards the player's taps, the
// model answers by showing pages and switches.
#include <string>
#include <vector>

class SettingsLanguageContainer;

// The window's pages.
enum class SettingsPage { settings = 0, credits = 1, language = 2 };

class ISettingsWindowView {
public:
    virtual ~ISettingsWindowView() = default;
    virtual void SetupLanguageFlagOnButton(const std::string& code) = 0;
    virtual void SetMusicButton(bool on) = 0;
    virtual void SetSoundButton(bool on) = 0;
    virtual void ShowSettings(bool show) = 0;
    virtual void ShowLanguages(bool show) = 0;
    virtual void ShowCredits(bool show) = 0;
    virtual void ShowResetProgress(bool show) = 0;
    // The page the back key returns from.
    virtual void SetCurrentPage(SettingsPage page) = 0;
    virtual void Close() = 0;
};

class ISettingsWindowModel {
public:
    virtual ~ISettingsWindowModel() = default;
    // The view that shows this model, and the language buttons it built.
    virtual void Init(ISettingsWindowView* view,
                      const std::vector<SettingsLanguageContainer*>& containers) = 0;
    virtual void OnButtonMusicClick() = 0;
    virtual void OnButtonSoundClick() = 0;
    virtual void OnButtonCreditsClick() = 0;
    virtual void OnButtonCloseCreditsClick() = 0;
    virtual void OnButtonResetProgressClick() = 0;
    virtual void OnButtonConfirmResetProgressClick() = 0;
    virtual void OnButtonDeclineResetProgressClick() = 0;
    virtual void OnButtonChooseLanguagesClick() = 0;
    virtual void OnButtonCloseLanguagesClick() = 0;
    virtual void OnButtonCloseClick() = 0;
    virtual void OnButtonFacebookConnectClick() = 0;
    virtual void OnButtonFacebookDisconnectClick() = 0;
};
