/*
 * Runs the two mail box windows and the rows of the friends list. Opening either window shows the
 * shade, remembers the game state from before and enters the mail-box state; closing goes through
 * HideWith, which gives that state back once the hide animation has ended. The field `current`
 * links the parts: it picks which close the back key runs, which pair of buttons a refresh
 * touches, and whether a loaded atlas opens the ask window. Rows are read through weak-style
 * handles, so each one is checked before use.
 */
#include "menus/mail_box_view.h"

#include "core/energy/game_energy.h"
#include "core/progress/progress.h"
#include "core/quit/quit_game.h"
#include "engine/anim/animation_player.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "menus/atlas.h"
#include "menus/get_coins_and_fuel_view.h"
#include "menus/interface_controllers_view.h"
#include "menus/menu_window_kit.h"
#include "menus/settings_window_view.h"

using namespace engine;

namespace {
// A handle that yields no object is skipped, so callers can switch optional parts on and off
// without testing them first.
void SetActive(const Handle<GameObject>& h, bool on) {
    if (GameObject* o = h.Get()) o->SetActive(on);
}
void SetActive(const Handle<Button>& h, bool on) {
    if (Button* b = h.Get()) b->gameObject().SetActive(on);
}
}  // namespace

// ---- one row ----

void mailBoxContainer::OnEnable() {
    // Both buttons lead to the same handler: a row is ticked as a whole, whichever side of it is
    // pressed.
    for (const auto* h : {&_btnTake, &_btnSent})
        if (Button* b = h->Get()) b->onClick.AddListener(this, [this] { OnBtnClick(); });
}

void mailBoxContainer::OnDisable() {
    // Pairs with OnEnable, so a row that is switched off and on again does not answer one press
    // twice.
    for (const auto* h : {&_btnTake, &_btnSent})
        if (Button* b = h->Get()) b->onClick.RemoveAllListeners();
}

// A missing toggle reads as off here and in sendOn, so a row may have just one of the two.
bool mailBoxContainer::takeOn() const { return _togleTake.Get() && _togleTake->isOn(); }
bool mailBoxContainer::sendOn() const { return _togleSend.Get() && _togleSend->isOn(); }

void mailBoxContainer::SetBoth(bool on) {
    if (Toggle* t = _togleTake.Get()) t->SetIsOn(on);
    if (Toggle* t = _togleSend.Get()) t->SetIsOn(on);
}

void mailBoxContainer::OnBtnClick() {
    // The take toggle alone decides the new value for both. With take off and send on, one click
    // turns both on, and the next turns both off.
    SetBoth(!takeOn());
    // Raised after the toggles have changed, so a listener that asks takeOn or sendOn gets the new
    // values.
    OnClick.Raise();
}

// ---- model ----

void mailBoxModel::OnEnable() {
    SubscribeWhileEnabled(Atlas::loadAtlass, [this] { AtlassLoaded(); });
}
void mailBoxModel::OnDisable() {}

void mailBoxModel::LoadAtlas() {
    std::string list;
    // The separator goes in front of each name once the list has text, so names a, b and c give
    // "a, b, c" with no trailing comma.
    for (const auto& a : Atlas::atlasesCircle) list += (list.empty() ? "" : ", ") + a;
    Log::Info("Atlas.instance.atlasesCircle -> " + list);
}

// ---- view ----

void mailBoxView::OnEnable() {
    // The base call sets up the atlas subscription; leaving it out would cut off AtlassLoaded, and
    // with it the way to the ask window.
    mailBoxModel::OnEnable();
    SubscribeWhileEnabled(QuitGame::OnQuitAction, [this] { Closewindow(); });
    auto bind = [this](const Handle<Button>& h, void (mailBoxView::*f)()) {
        if (Button* b = h.Get()) {
            // OnDisable leaves the button listeners in place, so they are cleared before binding.
            // Otherwise each new enable would add another call per press.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener(this, [this, f] { (this->*f)(); });
        }
    };
    bind(_buttonEndFuelClose, &mailBoxView::CloseEndFuel);
    bind(_buttonGetFuel, &mailBoxView::OnButtonGetFuelClick);
    bind(_buttonAskFriend, &mailBoxView::OnBtnShowAskClick);
    bind(_buttonMesagesClose, &mailBoxView::OnButtonClosemailClick);
    bind(_buttonCheskAllMesage, &mailBoxView::OnBtnCheckAllClick);
    bind(_buttonSend, &mailBoxView::OnBtnSendClisk);
    bind(_buttonAccept, &mailBoxView::OnBtnAcceptClick);
    LoadAtlas();
}

void mailBoxView::OnDisable() { mailBoxModel::OnDisable(); }

void mailBoxView::ShowShade() {
    closer_.Cancel();  // shown again during its hide: the old close must not run later
    SetActive(shade, true);
    if (auto* a = _animationShadow.Get()) a->Play("shade_show");
    if (auto* a = _animationPanel.Get()) a->Play("pane_show");
}

void mailBoxView::ShowEndFuel() {
    ShowShade();
    // Set on opening so that the back key closes this window by CloseEndFuel and a loaded atlas
    // does not bring up the ask window.
    current = window::end;
    // Opened again while open: keep the state from before the first opening, or closing would
    // leave the game in the mail-box state.
    if (Game::p_currentState != Game::gameState::mailBox) state_ = Game::p_currentState;
    // Must follow the line that fills state_, which needs the state from before this change.
    Game::OnStateChange(Game::gameState::mailBox);
    SetActive(mailWindow, false);
    SetActive(endFuelWindow, true);
}

// Starts the hide animations and leaves the real closing to `done`. The flag raiseClosed tells the
// friends close, which raises closeMailPanel, from the end-of-fuel close, which does not.
void mailBoxView::HideWith(GameObject* panel, bool raiseClosed) {
    if (closer_.pending()) return;  // the close already runs: a second back key or tap adds nothing
    if (auto* a = _animationShadow.Get()) a->Play("shade_hide");
    // A handle is captured instead of the raw pointer because `done` runs later, and the panel may
    // be gone by then.
    Handle<GameObject> target = panel;
    auto done = [this, target, raiseClosed] {
        Game::OnStateChange(state_);
        if (GameObject* p = target.Get()) p->SetActive(false);
        // The friends close can come while the end-of-fuel panel is up (the ask button): the whole
        // window goes with the shade, or a panel would be left over the menu without it.
        SetActive(endFuelWindow, false);
        SetActive(mailWindow, false);
        // Listeners run after the earlier game state is back and both panels are off, but before
        // the shade goes.
        if (raiseClosed) closeMailPanel.Raise(true);
        SetActive(shade, false);
    };
    closer_.Close(_animationPanel.Get(), "pane_hide", done);
}

void mailBoxView::CloseEndFuel() { HideWith(endFuelWindow.Get(), false); }

void mailBoxView::OnButtonGetFuelClick() { _getCoinsAndFuelModel.Open(*this, false); }

void mailBoxView::OnBtnShowAskClick() {
    // Set before Login, so that an atlas event from then on opens the ask window. The end-of-fuel
    // panel stays up until ShowAskFuel runs, and a back key in between takes the friends close.
    current = window::ask;
    Login();
}

void mailBoxView::AtlassLoaded() {
    if (current == window::ask) ShowAskFuel();
}

void mailBoxView::ShowAskFuel() {
    ShowShade();
    // With the list emptied below, no row can be picked, so the window opens with the grey Send
    // and neither Accept button.
    SetActive(_buttonAcceptNo, false);
    SetActive(_buttonAccept, false);
    SetActive(_buttonSendNo, true);
    SetActive(_buttonSend, false);
    // Coming from the end-of-fuel window the state is already mailBox, so the one remembered there
    // is kept and closing returns to it.
    if (Game::p_currentState != Game::gameState::mailBox) state_ = Game::p_currentState;
    Game::OnStateChange(Game::gameState::mailBox);
    // The handles are dropped together with the row objects, so later loops over the list do not
    // meet rows from the last opening.
    conteiners.clear();
    if (GameObject* p = parent.Get())
        for (const auto& child : p->children())
            if (child->name() != "itm_mailMsg_noTxt_1") World::Current().Destroy(child.get());
    SetActive(_labelmail, false);
    SetActive(_labelAskl, true);
    SetActive(mailWindow, true);
    SetActive(endFuelWindow, false);
}

void mailBoxView::OnButtonClosemailClick() { HideWith(mailWindow.Get(), true); }

// Shows the live button when at least one row has either toggle on, and its grey twin otherwise.
// Just the pair that belongs to `current` is touched.
void mailBoxView::RefreshSelectButtons() {
    bool any = false;
    for (auto& h : conteiners)
        if (mailBoxContainer* c = h.Get()) any = any || c->takeOn() || c->sendOn();
    if (current == window::mail) {
        SetActive(_buttonAccept, any);
        SetActive(_buttonAcceptNo, !any);
    } else if (current == window::ask) {
        SetActive(_buttonSend, any);
        SetActive(_buttonSendNo, !any);
    }
}

// Works as a switch for the whole list: if one of three rows has send on, the first press clears
// all three, and the next press selects all three.
void mailBoxView::OnBtnCheckAllClick() {
    bool anySend = false;
    for (auto& h : conteiners)
        if (mailBoxContainer* c = h.Get()) anySend = anySend || c->sendOn();
    for (auto& h : conteiners)
        if (mailBoxContainer* c = h.Get()) c->SetBoth(!anySend);
    RefreshSelectButtons();
}

void mailBoxView::OnBtnSendClisk() {
    // No friends service: the list of picked friends stays empty and nothing is sent.
    bool any = false;
    for (auto& h : conteiners)
        if (mailBoxContainer* c = h.Get()) any = any || c->sendOn();
    SetActive(_buttonSend, any);
}

void mailBoxView::OnBtnAcceptClick() {
    bool any = false;
    for (auto& h : conteiners)
        if (mailBoxContainer* c = h.Get()) any = any || c->takeOn();
    SetActive(_buttonAccept, any);
}

void mailBoxView::SendAsk(const std::vector<std::string>&) {
    for (auto& h : conteiners)
        if (mailBoxContainer* c = h.Get()) c->SetBoth(false);
}

void mailBoxView::onLogin(bool success) {
    // The reward of 3 fuel needs both flags clear and sets both, so a second login does not pay
    // again. The change events come after the fuel is added, so listeners read the new amount.
    if (success && !Progress::game().isOpenBox && !SettingsWindowView::flag) {
        Progress::game().isOpenBox = true;
        GameEnergy::AddFuel(3);
        GameEnergy::Reset();
        SettingsWindowView::flag = true;
        InterfaceControllersView::OnCurrencyChangedAct.Raise();
        InterfaceControllersView::OnFuelChangedAct.Raise();
    }
    if (success) LoadAtlas();
}

void mailBoxView::Closewindow() {
    // Only an open window is closed: `current` outlives it, and a later back key must not hand
    // the game state back a second time.
    GameObject* s = shade.Get();
    if (!s || !s->activeSelf()) return;
    if (GetCoinsAndFuelView::TakesBackKey()) return;  // the coins-and-fuel window over it goes first
    // The ask and mail modes share one panel and so one close. In the default mode nothing has
    // been opened, and the key does nothing.
    switch (current) {
        case window::ask:
        case window::mail: OnButtonClosemailClick(); break;
        case window::end: CloseEndFuel(); break;
        case window::defaul: break;
    }
}
