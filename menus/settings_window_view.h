#pragma once
// The settings window's view (scene "settings", loaded once and reused): music and sound, the 13
// languages, the progress reset, the credits, the consent window, the privacy and terms links, the
// version, and a hidden spot that opens the debug panel on its tenth tap.
#include <functional>
#include <string>
#include <vector>

#include "core/game/game.h"
#include "core/game/menu_link.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "menus/menu_window_kit.h"
#include "menus/settings_window_interfaces.h"

namespace engine {
class AnimationPlayer;
class Button;
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine

class SettingsLanguageContainer;

class SettingsWindowView : public engine::Component, public ISettingsWindowView {
public:
    using window = SettingsPage;
    struct Language {
        std::string name;  // code
        std::string text;  // display name
        std::string flag;  // flag sprite
    };
    static constexpr int kCheatTaps = 10;
    static constexpr int kConsentAge = 16;

    // The first-login bonus (fuel and the opened gift box) was given in this run.
    static inline bool& flag = MenuLink::firstLoginBonusGiven;
    // The hidden spot's tenth tap: the development tools open their debug panel.
    static inline engine::Event<> OpenDebugPanelAct;

    // The model (a component that implements ISettingsWindowModel).
    engine::Handle<engine::Component> _model;
    engine::Handle<engine::GameObject> settings, _panelSettings, _panelLanguages, _panelResetProgress,
        _panelCredits;
    engine::Handle<engine::Button> _buttonCredits, _buttonResetProgress, _buttonChooseLanguages,
        _buttonFacebookConnect, _buttonFacebookDisconnect, _buttonClose, _buttonCloseCredits,
        _buttonCloseLanguages, _buttonConfirmResetProgress, _buttonDeclineResetProgress, _buttonMusic,
        _buttonSound, CheatButton, btnGDPR, _buttonPrivacy, _buttonTerms;
    engine::Handle<engine::GameObject> _musicIcoOn, _musicIcoOff, _soundIcoOn, _soundIcoOff;
    engine::Handle<engine::ScrollRect> _creditsScrollBar;
    float _creditsScrollSpeed = 0.05f;
    // The credits' scroll position: 1 at the top, 0 at the end (laid onto the scroll view).
    float _creditsScrollValue = 1;
    engine::Handle<engine::Text> _txtCredits;
    std::string startText;
    engine::Handle<engine::Text> _languageOnButtonText;
    engine::Handle<engine::GameObject> _languageOnButtonFlag;
    std::vector<Language> _languageFlages;
    std::vector<engine::Handle<SettingsLanguageContainer>> _languageContainers;
    engine::Handle<engine::Text> _txtVersion;
    engine::Handle<engine::AnimationPlayer> _animationShadow, _animationPanel;
    std::function<void()> _closeCallback;
    menu_kit::CloseOnce closer_;
    int countCheat = 0;
    window curruntWindow = window::settings;

    // The hub's entry.
    void OpenRoot(std::function<void()> closeCallback);
    void Close() override;
    // The studio's pages in the system browser (https: links only).
    void privacy();
    void Terms();
    static bool OpenLink(const std::string& url);

    bool IsLanguagesPanelOpened() const;
    void SetMusicButton(bool on) override;
    void SetSoundButton(bool on) override;
    void ShowSettings(bool show) override;
    void ShowLanguages(bool show) override;
    void ShowCredits(bool show) override;
    void ShowResetProgress(bool show) override;
    void SetCurrentPage(SettingsPage page) override { curruntWindow = page; }
    void SetupLanguageFlagOnButton(const std::string& code) override;
    void Login(bool success);
    void SetFacebookButton(bool connect);
    void OnCheatClick();
    void OnConsentClick();
    void Closewindow();
    void Localisaons();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine BindCreditsCloseNextFrame();
    engine::Routine ShowConsentButton();
    engine::Routine FindConsentWindow();
    void UnbindAll();
    ISettingsWindowModel* model() const { return engine::HandleCast<ISettingsWindowModel>(_model); }
    bool consentLoading_ = false;
};
