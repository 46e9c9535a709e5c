#pragma once
// The request list of the dialog's messages panel. Nothing fills it in this game (there is no
// friends service); its ticks, check-all and accept button still behave.
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "menus/ask_friends_scroll.h"
#include "menus/scroll_handle_fade.h"

class MessagesScroll : public engine::Component {
public:
    using ReqGOCheck = AskFriendsScroll::UserGOCheck;

    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::Image> scrollHandle;
    engine::Handle<engine::Button> _pMessageBtnCheckAll, _pMessageBtnAccept;
    std::vector<ReqGOCheck> allRequests;
    std::vector<engine::Handle<engine::GameObject>> destroyOnDisable;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ClickCheckAll();
    void OnMessageClick(engine::GameObject* row);
    void ClickAccept();
    void OnRequestComplete(const std::vector<std::string>* ids);
    void OnDragStart();
    void OnDragEnd();

private:
    void Clear();
    void HideMessagesPanel();
    ScrollHandleFade _hideScroll;
};
