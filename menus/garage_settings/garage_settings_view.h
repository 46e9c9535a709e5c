/*
 * Declares a component that keeps handles to the settings panel's widgets, a controller pointer
 * and the few flags and counters behind them. The bool setters each switch one part of the panel,
 * while OnEnable, Update and OnDestroy tie it to the component's life.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class GarageSettingsModel;

// The old settings panel's scene objects and what it does by itself: the idle credits scroll.
class GarageSettingsView : public engine::Component {
public:
    static constexpr float CreditsTextPosY = 345;

    engine::Handle<engine::Button> _settingsBtn, _musicBtn, _soundBtn, _creditsBtn, _resetBtn, _resetBtnYes,
        _resetBtnNo, _facebookBtn, _closeBtn, CheatButton, _playBtn, _achBtn, _scoreBtn;
    engine::Handle<engine::GameObject> _musicIcons[2], _soundIcons[2];  // 0 "on", 1 "off"
    engine::Handle<engine::GameObject> _mainSettingsPanel, _settingsContent, _creditsContent;
    engine::Handle<engine::Text> _captionText, _creditsText, fbLoginRewardText, _facebookText;
    // A plain pointer, unlike the handles above: it does not turn null when its target goes, and
    // it is null until someone sets it.
    GarageSettingsModel* _controller = nullptr;
    bool _creditsOpen = false;
    bool _progressReseted = false;
    bool _isCreditsClicked = false;
    float _moveDelta = 0;
    int cheatCounter = 0;

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    void SetSettingsPanel(bool show);
    void SetSettingsContent(bool show);
    void SetCredits(bool show);
    void ResetCreditsScroll();
    void SetResetBtn(bool done);
    void SetMusicIcons(bool on);
    void SetSoundIcons(bool on);
    // Only raises the flag; nothing moves or stops inside the click itself.
    void OnCreditsScrollClick() { _isCreditsClicked = true; }
    void SetResetConfirm(bool show);

    static std::string CreditsText();
};
