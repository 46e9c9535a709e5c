/*
 * Connects an owner, such as a menu, to a dialog view that several models may share. Button
 * handlers play the click sound and then switch panels through the view, which view() checks
 * first. Showing a panel makes this model the one that answers, and the destructor tells the view
 * to forget it.
 */
#include "menus/dialog_window_model.h"

#include "core/audio/audio.h"
#include "engine/core/log.h"

DialogWindowModel::DialogWindowModel(IDialogWindowView* view, std::function<void()> closeCallback)
    : _view(view), _closeCallback(std::move(closeCallback)) {
    // A view that is also a component is tracked by handle, so its destruction can be noticed. A
    // null view fails the cast and leaves the raw pointer null.
    if (auto* c = dynamic_cast<engine::Component*>(view)) {
        _viewComponent = c;
        _viewIsComponent = true;
    }
    if (!_view) {
        engine::Log::Error("DialogWindowModel: no dialog view; the dialogs stay shut");
        return;
    }
    _view->Init(this);
}

DialogWindowModel::~DialogWindowModel() {
    if (auto* v = view()) v->Forget(this);
}

IDialogWindowView* DialogWindowModel::view() const {
    // A view that is no component cannot be checked this way, so it must outlive the model.
    if (_viewIsComponent && !_viewComponent.Get()) return nullptr;
    return _view;
}

void DialogWindowModel::SetPanel(DialogType type, bool show) {
    IDialogWindowView* v = view();
    if (!v) return;
    // Every owner drives the one view: the one that shows a panel answers its buttons.
    if (show) v->Init(this);
    v->SetPanel(type, show);
}

void DialogWindowModel::SetConnectPanel(bool isConnected) {
    // Does not call Init, so the model that answers the buttons stays the same.
    if (auto* v = view()) v->SetConnectPanel(isConnected);
}

void DialogWindowModel::OnMessageBtnClose() {
    Audio::PlayAction(Audio::Action::OnClick);
    // The owner's close step may drop this controller: keep what the hide step needs.
    IDialogWindowView* v = view();
    // A local copy, because a std::function must not be destroyed while it runs.
    auto callback = _closeCallback;
    if (callback) callback();
    if (v) v->SetPanel(DialogType::Messages, false);
}

void DialogWindowModel::OnNoFuelBtnClose() {
    Audio::PlayAction(Audio::Action::OnClick);
    SetPanel(DialogType::NoFuel, false);
}

void DialogWindowModel::OnNoFuelBtnGet() {
    Audio::PlayAction(Audio::Action::OnClick);
    if (auto* v = view()) v->ShowFuelPanel();
}

void DialogWindowModel::OnNoFuelBtnAsk() {
    Audio::PlayAction(Audio::Action::OnClick);
    SetPanel(DialogType::AskFoeFuel, true);
}

void DialogWindowModel::OnAskBtnClose() {
    Audio::PlayAction(Audio::Action::OnClick);
    SetPanel(DialogType::AskFoeFuel, false);
}

void DialogWindowModel::OnConnectBtnClose() {
    Audio::PlayAction(Audio::Action::OnClick);
    SetPanel(DialogType::Connection, false);
}
