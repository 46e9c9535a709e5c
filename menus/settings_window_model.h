#pragma once
// The settings window's model: languages, music and sound, credits and the progress reset.
#include <array>
#include <string>
#include <vector>

#include "core/game/menu_link.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "menus/settings_window_interfaces.h"

class SettingsLanguageContainer;

class SettingsWindowModel : public engine::Component, public ISettingsWindowModel {
public:
    static constexpr std::array<const char*, 13> languagesOrder = {
        "uk-UA", "de-DE", "es",    "en-US", "it-IT", "pl-PL", "fr-FR",
        "tr-TR", "nl-NL", "sv-SE", "en-GB", "ru-RU", "pt-BR"};
    static constexpr double kResetToComicSeconds = 0.2;

    // The player picked a language; localised labels refresh themselves.
    static inline engine::Event<>& changeLanguage = MenuLink::languageChanged;
    // The language code last picked.
    static inline std::string currentLanguage;
    // The step of a progress reset that sets the first-race tutorial up anew (its owner listens).
    static inline engine::Event<> TutorialResetAct;

    void Init(ISettingsWindowView* view, const std::vector<SettingsLanguageContainer*>& containers) override;
    void SetupLanguages();
    void SearchForMyLanguage();

    void OnLanguageClick(const std::string& language);
    void OnSomeButtonClick();
    void OnButtonMusicClick() override;
    void OnButtonSoundClick() override;
    void OnButtonCreditsClick() override;
    void OnButtonCloseCreditsClick() override;
    void OnButtonResetProgressClick() override;
    void OnButtonConfirmResetProgressClick() override;
    void OnButtonDeclineResetProgressClick() override;
    void OnButtonChooseLanguagesClick() override;
    void OnButtonCloseLanguagesClick() override;
    void OnButtonCloseClick() override;
    void OnButtonFacebookConnectClick() override {}
    void OnButtonFacebookDisconnectClick() override {}

private:
    engine::Routine AfterReset();
    // The view while it lives (a view on a destroyed window is gone, not dangling).
    ISettingsWindowView* view() const;
    ISettingsWindowView* _view = nullptr;
    engine::Handle<engine::Component> _viewComponent;
    bool _viewIsComponent = false;
    std::vector<engine::Handle<SettingsLanguageContainer>> _languageContainers;
};
