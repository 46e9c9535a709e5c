/*
 * Carries out what the player taps in the settings window. Each handler changes the saved settings
 * or progress first and then tells the view what to show. The view hands itself and its language
 * buttons over through Init; until then view() is null and the handlers change no page. A picked
 * language is stored, then read back by SearchForMyLanguage, which marks the matching button and
 * raises the language event.
 */
#include "menus/settings_window_model.h"

#include "core/audio/audio.h"
#include "core/energy/game_energy.h"
#include "core/localization/localization_manager_drovik.h"
#include "core/progress/progress.h"
#include "engine/scene/world.h"
#include "menus/interface_controllers_view.h"
#include "menus/settings_language_container.h"

ISettingsWindowView* SettingsWindowModel::view() const {
    // The handle can only watch a view that is a component. Any other view is returned as the bare
    // pointer, so its owner has to keep it alive as long as this model.
    if (_viewIsComponent && !_viewComponent) return nullptr;
    return _view;
}

void SettingsWindowModel::Init(ISettingsWindowView* v,
                               const std::vector<SettingsLanguageContainer*>& containers) {
    _view = v;
    auto* component = dynamic_cast<engine::Component*>(v);
    _viewComponent = component;
    _viewIsComponent = component != nullptr;
    // The view calls Init each time it is enabled, so the old list goes first; otherwise the
    // buttons would pile up.
    _languageContainers.clear();
    for (auto* c : containers) _languageContainers.emplace_back(c);
    SetupLanguages();
    SearchForMyLanguage();
}

void SettingsWindowModel::SetupLanguages() {
    // Buttons and codes are paired by position: button 0 gets "uk-UA", button 12 "pt-BR". The
    // modulo only matters past the 13 codes, where button 13 would start again at "uk-UA".
    for (size_t i = 0; i < _languageContainers.size(); ++i)
        if (auto* c = _languageContainers[i].Get())
            c->Setup(languagesOrder[i % languagesOrder.size()],
                     [this](const std::string& code) { OnLanguageClick(code); });
}

void SettingsWindowModel::SearchForMyLanguage() {
    const std::string code = LocalizationManagerDrovik::instance().currentlyLanguageCode();
    for (auto& h : _languageContainers)
        if (auto* c = h.Get()) {
            if (c->currentLanguage == code)
                c->Enable();
            else
                c->Disable();
        }
    currentLanguage = Progress::game().currentLanguage;
    if (auto* v = view()) v->SetupLanguageFlagOnButton(code);
    // Raised here too, so that labels also refresh after Init and after a reset, when nobody has
    // tapped a language.
    changeLanguage.Raise();
}

void SettingsWindowModel::OnLanguageClick(const std::string& language) {
    // The progress and the localization manager both take the new code before SearchForMyLanguage
    // runs, because it reads from both.
    Progress::game().currentLanguage = language;
    LocalizationManagerDrovik::instance().SaveNextAvailableLanguage(language);
    changeLanguage.Raise();
    currentLanguage = Progress::game().currentLanguage;
    SearchForMyLanguage();
}

// Any tap that goes through here also folds away an open reset question. That is why
// OnButtonResetProgressClick, which opens the question, plays the click sound itself, and why
// declining needs nothing more than this call.
void SettingsWindowModel::OnSomeButtonClick() {
    if (auto* v = view()) v->ShowResetProgress(false);
    Audio::PlayAction(Audio::Action::OnClick);
}

void SettingsWindowModel::OnButtonMusicClick() {
    OnSomeButtonClick();
    auto& s = Progress::settings();
    s.isMusic = !s.isMusic;
    Audio::musicEnabled(s.isMusic);
    if (auto* v = view()) v->SetMusicButton(s.isMusic);
}

void SettingsWindowModel::OnButtonSoundClick() {
    OnSomeButtonClick();
    auto& s = Progress::settings();
    s.isSound = !s.isSound;
    Audio::soundEnabled(s.isSound);
    if (auto* v = view()) v->SetSoundButton(s.isSound);
}

void SettingsWindowModel::OnButtonCreditsClick() {
    OnSomeButtonClick();
    if (auto* v = view()) v->ShowCredits(true);
}

void SettingsWindowModel::OnButtonCloseCreditsClick() {
    if (auto* v = view()) v->ShowCredits(false);
}

void SettingsWindowModel::OnButtonResetProgressClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    if (auto* v = view()) v->ShowResetProgress(true);
}

void SettingsWindowModel::OnButtonDeclineResetProgressClick() { OnSomeButtonClick(); }

void SettingsWindowModel::OnButtonConfirmResetProgressClick() {
    OnSomeButtonClick();
    Audio::PlayAction(Audio::Action::OnResetProgress);
    // Every preference entry goes (committed), then every record takes its defaults.
    Progress::instance().Reset();
    TutorialResetAct.Raise();
    GameEnergy::Reset();
    Progress::instance().SetupStartingProgressData();
    LocalizationManagerDrovik::instance().Refrash();
    SearchForMyLanguage();
    InterfaceControllersView::OnReset.Raise();
    StartRoutine(AfterReset());
}

engine::Routine SettingsWindowModel::AfterReset() {
    co_await engine::WaitSeconds(kResetToComicSeconds);
    InterfaceControllersView::OnFuelChangedAct.Raise();
    world().LoadScene("Comics");
}

void SettingsWindowModel::OnButtonChooseLanguagesClick() {
    OnSomeButtonClick();
    if (auto* v = view()) {
        v->ShowSettings(false);
        v->ShowLanguages(true);
        v->SetCurrentPage(SettingsPage::language);
    }
}

void SettingsWindowModel::OnButtonCloseLanguagesClick() {
    OnSomeButtonClick();
    if (auto* v = view()) {
        v->ShowSettings(true);
        // Back on the main page, the back key must act for that page again.
        v->SetCurrentPage(SettingsPage::settings);
        v->ShowLanguages(false);
    }
}

void SettingsWindowModel::OnButtonCloseClick() {
    OnSomeButtonClick();
    if (auto* v = view()) v->Close();
}
