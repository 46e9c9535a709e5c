#pragma once
// The friends list of the dialog's ask-for-fuel panel. Nothing fills it in this game (there is no
// friends service); its ticks, check-all and send button still behave.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "menus/dialog_window_opener.h"
#include "menus/scroll_handle_fade.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Toggle;
}  // namespace engine

class AskFriendsScroll : public engine::Component {
public:
    static constexpr float kRowX = 25;
    struct UserGOCheck {
        engine::Handle<engine::GameObject> row;
        bool isChecked = false;
    };

    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::Image> scrollHandle;
    engine::Handle<engine::Button> _btnChekAll, _btnSend;
    std::vector<UserGOCheck> allUsers;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void ClickCheckAll();
    void OnMessageClick(engine::GameObject* row);
    void ClickSend();
    void OnRequestComplete(const std::vector<std::string>* ids);
    void ShowConnectionWindow(bool isConnected);
    void OnLogin(bool success);
    void OnDragStart();
    void OnDragEnd();

    // Flips a row's tick (its Toggle) and keeps isChecked with it.
    static void Flip(UserGOCheck& user);
    bool anyChecked() const;

private:
    DialogWindowOpener _dialogWindowModel;
    ScrollHandleFade _hideScroll;
};
