#pragma once
// The mail box (scene "mailbox", loaded once and reused): the end-of-fuel window, and a friends
// window for asking and sending fuel that only a social login would fill.
#include <string>
#include <vector>

#include "core/game/game.h"
#include "core/game/menu_link.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "menus/get_coins_and_fuel_opener.h"
#include "menus/menu_window_kit.h"

namespace engine {
class AnimationPlayer;
class Button;
class Toggle;
}  // namespace engine

// One friend row.
class mailBoxContainer : public engine::Component {
public:
    engine::Handle<engine::GameObject> _containerTake, _containerSend;
    engine::Handle<engine::Toggle> _togleTake, _togleSend;
    engine::Handle<engine::Button> _btnTake, _btnSent;
    std::string type;
    engine::Event<> OnClick;

    void OnEnable() override;
    void OnDisable() override;
    void OnBtnClick();
    bool takeOn() const;
    bool sendOn() const;
    void SetBoth(bool on);
};

class mailBoxModel : public engine::Component {
public:
    bool isLogged() const { return false; }
    void OnEnable() override;
    void OnDisable() override;
    virtual void Login() {}
    virtual void LoadAtlas();
    virtual void AtlassLoaded() {}
    virtual void onLogin(bool /*success*/) {}
    virtual void SendAsk(const std::vector<std::string>& /*ids*/) {}

protected:
    GetCoinsAndFuelOpener _getCoinsAndFuelModel;
};

class mailBoxView : public mailBoxModel, public IMailBox {
public:
    enum class window { ask = 0, mail = 1, end = 2, defaul = 3 };

    engine::Handle<engine::GameObject> shade;          // the shade object
    engine::Handle<engine::GameObject> mailWindow;     // the friends panel
    engine::Handle<engine::GameObject> endFuelWindow;  // the end-of-fuel panel
    engine::Handle<engine::Button> _buttonEndFuelClose, _buttonGetFuel, _buttonAskFriend;
    engine::Handle<engine::GameObject> _labelmail, _labelAskl;
    engine::Handle<engine::Button> _buttonMesagesClose, _buttonCheskAllMesage, _buttonAccept, _buttonSend;
    engine::Handle<engine::GameObject> _buttonAcceptNo, _buttonSendNo;
    engine::Handle<engine::GameObject> parent;  // holds the rows
    std::vector<engine::Handle<mailBoxContainer>> conteiners;
    engine::Handle<engine::AnimationPlayer> _animationShadow, _animationPanel;

    // Raised with true once the friends panel has closed.
    static inline engine::Event<bool> closeMailPanel;

    // The owners' entries: the end-of-fuel window, and the mail button (shows nothing).
    void OnBtnShowEndFuelClick() { ShowEndFuel(); }
    void OnBtnMailFuel() { current = window::mail; }

    // Opens the end-of-fuel window and enters the mail-box state.
    void ShowEndFuel() override;
    // Closes it; the state before comes back when the hide animation has ended.
    void CloseEndFuel();
    void OnButtonGetFuelClick();
    void OnBtnShowAskClick();
    void ShowAskFuel();
    void OnButtonClosemailClick();
    void OnBtnCheckAllClick();
    void OnBtnSendClisk();
    void OnBtnAcceptClick();
    void Closewindow();

    void OnEnable() override;
    void OnDisable() override;
    void AtlassLoaded() override;
    void onLogin(bool success) override;
    void SendAsk(const std::vector<std::string>& ids) override;

    Game::gameState rememberedState() const { return state_; }
    window current = window::defaul;
    GetCoinsAndFuelOpener& coinsAndFuel() { return _getCoinsAndFuelModel; }

private:
    void ShowShade();
    void HideWith(engine::GameObject* panel, bool raiseClosed);
    void RefreshSelectButtons();
    Game::gameState state_ = Game::gameState::None;
    menu_kit::CloseOnce closer_;
};
