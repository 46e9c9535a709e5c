#include "menus/dialog_window_model.h"

#include "core/audio/audio.h"
#include "engine/core/log.h"

DialogWindowModel::DialogWindowModel(IDialogWindowView* view, std::function<void()> closeCallback)
    : _view(view), _closeCallback(std::move(closeCallback)) {
    if (!_view) {
        engine::Log::Error("DialogWindowModel: no dialog view; the dialogs stay shut");
        return;
    }
    _view->Init(this);
}

void DialogWindowModel::SetPanel(DialogType type, bool show) {
    if (_view) _view->SetPanel(type, show);
}

void DialogWindowModel::SetConnectPanel(bool isConnected) {
    if (_view) _view->SetConnectPanel(isConnected);
}

void DialogWindowModel::OnMessageBtnClose() {
    Audio::PlayAction(Audio::Action::OnClick);
    if (_closeCallback) _closeCallback();
    SetPanel(DialogType::Messages, false);
}

void DialogWindowModel::OnNoFuelBtnClose() {
    Audio::PlayAction(Audio::Action::OnClick);
    SetPanel(DialogType::NoFuel, false);
}

void DialogWindowModel::OnNoFuelBtnGet() {
    Audio::PlayAction(Audio::Action::OnClick);
    if (_view) _view->ShowFuelPanel();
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
