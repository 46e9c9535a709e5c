#pragma once
// The settings window's model: languages, music and sound, credits and the progress reset.
#include <array>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"

class SettingsWindowView;
class SettingsLanguageContainer;

class SettingsWindowModel : public engine::Component {
public:
    static constexpr std::array<const char*, 13> languagesOrder = {
        "uk-UA", "de-DE", "es",    "en-US", "it-IT", "pl-PL", "fr-FR",
        "tr-TR", "nl-NL", "sv-SE", "en-GB", "ru-RU", "pt-BR"};
    static constexpr double kResetToComicSeconds = 0.2;

    // The player picked a language; localised labels refresh themselves.
    static inline engine::Event<> changeLanguage;
    // The language code last picked.
    static inline std::string currentLanguage;
    // The step of a progress reset that sets the first-race tutorial up anew (its owner listens).
    static inline engine::Event<> TutorialResetAct;

    void Init(SettingsWindowView* view, const std::vector<SettingsLanguageContainer*>& containers);
    void SetupLanguages();
    void SearchForMyLanguage();

    void OnLanguageClick(const std::string& language);
    void OnSomeButtonClick();
    void OnButtonMusicClick();
    void OnButtonSoundClick();
    void OnButtonCreditsClick();
    void OnButtonCloseCreditsClick();
    void OnButtonResetProgressClick();
    void OnButtonConfirmResetProgressClick();
    void OnButtonDeclineResetProgressClick();
    void OnButtonChooseLanguagesClick();
    void OnButtonCloseLanguagesClick();
    void OnButtonCloseClick();
    void OnButtonFacebookConnectClick() {}
    void OnButtonFacebookDisconnectClick() {}

private:
    engine::Routine AfterReset();
    SettingsWindowView* view() const;
    engine::Handle<SettingsWindowView> _view;
    std::vector<engine::Handle<SettingsLanguageContainer>> _languageContainers;
};
