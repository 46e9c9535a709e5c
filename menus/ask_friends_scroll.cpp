/*
 * Keeps a list of friend rows in step with their toggles and lets the send button be pressed only
 * while a row is ticked. Clicks reach Flip through ClickCheckAll or OnMessageClick, and Update
 * then works out the button's state from allUsers. Without a network connection, Start opens the
 * connection window.
 */
#include "menus/ask_friends_scroll.h"

#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "menus/dialog_window_view.h"
#include "menus/network_reachability.h"

using namespace engine;

void AskFriendsScroll::Start() {
    if (Button* b = _btnChekAll.Get()) b->onClick.AddListener(this, [this] { ClickCheckAll(); });
    if (Button* b = _btnSend.Get()) b->onClick.AddListener(this, [this] { ClickSend(); });
    if (NetworkReachability::IsReachable()) {
        if (Button* b = _btnSend.Get()) b->SetInteractable(false);
    } else {
        ShowConnectionWindow(false);
    }
}

// An empty list counts as nothing ticked, so the send button stays disabled.
bool AskFriendsScroll::anyChecked() const {
    for (const auto& u : allUsers)
        if (u.isChecked) return true;
    return false;
}

void AskFriendsScroll::Update() {
    if (Button* b = _btnSend.Get()) b->SetInteractable(anyChecked());
}

void AskFriendsScroll::OnDisable() {
    // Each row's object is destroyed before its entry goes, because the entry's handle is the link
    // this class uses to reach it.
    for (auto& u : allUsers)
        if (GameObject* row = u.row.Get()) world().Destroy(row);
    allUsers.clear();
}

void AskFriendsScroll::Flip(UserGOCheck& user) {
    // The toggle decides when there is one, and isChecked is read back from it. A row that is gone
    // or has no toggle flips the flag alone.
    GameObject* row = user.row.Get();
    Toggle* t = row ? row->GetComponentInChildren<Toggle>(true) : nullptr;
    if (t) {
        t->SetIsOn(!t->isOn());
        user.isChecked = t->isOn();
    } else {
        user.isChecked = !user.isChecked;
    }
}

void AskFriendsScroll::ClickCheckAll() {
    bool someUnticked = false;
    // With ticks on, off, on, only the second row flips and all end ticked; a further click finds
    // none unticked and clears all three.
    for (const auto& u : allUsers) someUnticked = someUnticked || !u.isChecked;
    for (auto& u : allUsers)
        if (!someUnticked || !u.isChecked) Flip(u);
}

void AskFriendsScroll::OnMessageClick(GameObject* row) {
    for (auto& u : allUsers)
        if (u.row.Get() == row) Flip(u);
}

void AskFriendsScroll::ClickSend() {
    // No friends service: the list of friend ids stays empty and nothing is sent.
}

void AskFriendsScroll::OnRequestComplete(const std::vector<std::string>* ids) {
    // A null list leaves the panel open, while an empty one still closes it.
    if (!ids) return;
    if (auto* v = world().FindObjectOfType<DialogWindowView>(true))
        v->SetPanel(DialogWindowModel::DialogType::AskFoeFuel, false);
}

void AskFriendsScroll::ShowConnectionWindow(bool isConnected) {
    _dialogWindowModel.Open(*this, DialogWindowModel::DialogType::Connection, isConnected);
}

void AskFriendsScroll::OnLogin(bool success) {
    if (success) ShowConnectionWindow(true);
}

void AskFriendsScroll::OnDragStart() { _hideScroll.OnDragStart(scrollHandle.Get()); }
void AskFriendsScroll::OnDragEnd() { _hideScroll.OnDragEnd(*this, scrollHandle.Get()); }
