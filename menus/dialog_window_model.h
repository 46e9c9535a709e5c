#pragma once
// The dialog window (scene "DialogCanvas"): a connection panel, a messages panel, a no-fuel panel and
// an ask-for-fuel panel. Each owner keeps its own controller; all of them drive the one view.
#include <functional>

#include "engine/core/handle.h"
#include "engine/object/component.h"

class IDialogWindowController {
public:
    virtual ~IDialogWindowController() = default;
    virtual void OnMessageBtnClose() = 0;
    virtual void OnNoFuelBtnClose() = 0;
    virtual void OnNoFuelBtnGet() = 0;
    virtual void OnNoFuelBtnAsk() = 0;
    virtual void OnAskBtnClose() = 0;
    virtual void OnConnectBtnClose() = 0;
};

class DialogWindowModel;

class IDialogWindowView {
public:
    enum class Panel { Connection = 0, Messages = 1, NoFuel = 2, AskFoeFuel = 3 };
    virtual ~IDialogWindowView() = default;
    virtual void Init(IDialogWindowController* controller) = 0;
    virtual void SetPanel(Panel type, bool show) = 0;
    virtual void ShowFuelPanel() = 0;
    virtual void SetConnectPanel(bool isConnected) = 0;
    // A controller that goes away: the view stops calling it.
    virtual void Forget(IDialogWindowController* controller) = 0;
};

class DialogWindowModel : public IDialogWindowController {
public:
    static constexpr const char* kScene = "DialogCanvas";
    using DialogType = IDialogWindowView::Panel;

    DialogWindowModel(IDialogWindowView* view, std::function<void()> closeCallback);
    ~DialogWindowModel() override;
    DialogWindowModel(const DialogWindowModel&) = delete;
    DialogWindowModel& operator=(const DialogWindowModel&) = delete;

    void SetPanel(DialogType type, bool show);
    void SetConnectPanel(bool isConnected);

    void OnMessageBtnClose() override;
    void OnNoFuelBtnClose() override;
    void OnNoFuelBtnGet() override;
    void OnNoFuelBtnAsk() override;
    void OnAskBtnClose() override;
    void OnConnectBtnClose() override;

private:
    // The view while it lives (the dialog scene may go before its owners).
    IDialogWindowView* view() const;
    IDialogWindowView* _view = nullptr;
    engine::Handle<engine::Component> _viewComponent;
    bool _viewIsComponent = false;
    std::function<void()> _closeCallback;
};
