/*
 * Drives a list of tickable rows: one button ticks or unticks the whole list, the other can be
 * pressed only while a row is ticked. Enabling starts from an empty list and binds both buttons;
 * disabling destroys the rows and unbinds them, so ticks don't outlast the panel.
 */
#include "menus/messages_scroll.h"

#include "core/audio/audio.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menus/dialog_window_view.h"

using namespace engine;

void MessagesScroll::Clear() {
    // Rows are destroyed before the list is emptied, as the list holds the handles that lead to
    // them.
    for (auto& r : allRequests)
        if (GameObject* row = r.row.Get()) world().Destroy(row);
    allRequests.clear();
}

void MessagesScroll::OnEnable() {
    Clear();
    if (Button* b = _pMessageBtnCheckAll.Get()) b->onClick.AddListener(this, [this] { ClickCheckAll(); });
    if (Button* b = _pMessageBtnAccept.Get()) b->onClick.AddListener(this, [this] { ClickAccept(); });
}

void MessagesScroll::OnDisable() {
    Clear();
    for (auto& h : destroyOnDisable)
        if (GameObject* o = h.Get()) world().Destroy(o);
    destroyOnDisable.clear();
    for (const auto* h : {&_pMessageBtnCheckAll, &_pMessageBtnAccept})
        if (Button* b = h->Get()) b->onClick.RemoveAllListeners();
}

void MessagesScroll::Update() {
    bool any = false;
    for (const auto& r : allRequests) any = any || r.isChecked;
    if (Button* b = _pMessageBtnAccept.Get()) b->SetInteractable(any);
}

// One unticked row is enough to make this a "tick all": on, off, on flips just the middle row,
// while three ticked rows are all flipped.
void MessagesScroll::ClickCheckAll() {
    bool someUnticked = false;
    for (const auto& r : allRequests) someUnticked = someUnticked || !r.isChecked;
    for (auto& r : allRequests)
        if (!someUnticked || !r.isChecked) AskFriendsScroll::Flip(r);
}

void MessagesScroll::OnMessageClick(GameObject* row) {
    Audio::PlayAction(Audio::Action::OnChooseLetter);
    for (auto& r : allRequests) {
        // The clicked row is found by its object, and the check mark is set after the flip so that
        // it shows the new state.
        if (r.row.Get() != row) continue;
        AskFriendsScroll::Flip(r);
        if (GameObject* check = row->Find("Toggle/Check")) check->SetActive(r.isChecked);
    }
}

void MessagesScroll::HideMessagesPanel() {
    if (auto* v = world().FindObjectOfType<DialogWindowView>(true))
        v->SetPanel(DialogWindowModel::DialogType::Messages, false);
}

void MessagesScroll::ClickAccept() {
    Audio::PlayAction(Audio::Action::OnClick);
    // No friends service: with requests listed, nothing is accepted.
    if (allRequests.empty()) HideMessagesPanel();
}

// Just the pointer counts: null leaves the panel open, while a list, even an empty one, closes it.
void MessagesScroll::OnRequestComplete(const std::vector<std::string>* ids) {
    if (ids) HideMessagesPanel();
}

void MessagesScroll::OnDragStart() { _hideScroll.OnDragStart(scrollHandle.Get()); }
void MessagesScroll::OnDragEnd() { _hideScroll.OnDragEnd(*this, scrollHandle.Get()); }
