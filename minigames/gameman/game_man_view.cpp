/*
 * Connects the GameMan screen's widgets to the game logic and to the stored progress. Enabling it
 * resets the cells, hooks up the buttons and starts StartSetup, which a frame later opens the
 * pre-game window, fills the cell matrix and initialises the logic. From then on the other methods
 * show state on request: number labels, windows and the top panel, whose icons are paired by
 * position with the logic's non-coin patterns. CloseGame restores the screen and hides its root,
 * while OnDisable takes back the listeners.
 */
#include "minigames/gameman/game_man_view.h"

#include <string>

#include "core/audio/audio.h"
#include "core/progress/progress.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menus/interface_controllers_view.h"
#include "minigames/coins_animation.h"
#include "minigames/gameman/game_man_tutorial.h"
#include "minigames/gameman/game_man_windows.h"
#include "minigames/menu_bus.h"

namespace {
void SetNumber(const engine::Handle<engine::Text>& text, int value) {
    if (engine::Text* t = text.Get()) t->SetText(std::to_string(value));
}
void ShowOnly(engine::GameObject* parent, const std::string& name) {
    if (!parent) return;
    for (const auto& child : parent->children()) child->SetActive(child->name() == name);
}
}  // namespace

void GameManView::OnEnable() {
    thisTryTutorial = false;
    InterfaceControllersView::MinigameIsOpened = true;
    RefreshSlots();
    Audio::PlayAction(Audio::Action::OnMusicGameMan);
    GameManLogic* logic = _gameManLogic.Get();
    engine::Handle<GameManLogic> logicHandle = logic;
    if (engine::Button* b = buyCoins.Get())
        buyListener_ = b->onClick.AddListener(this, [this] { OnClickBuyCoins(); });
    // The callback holds a handle to the logic rather than a raw pointer, so a click after the
    // logic is gone does nothing.
    if (engine::Button* b = _refreshButton.Get())
        refreshListener_ = b->onClick.AddListener(this, [logicHandle] {
            if (GameManLogic* l = logicHandle.Get()) l->RefreshGame();
        });
    if (engine::Button* b = _closeButton.Get())
        closeListener_ = b->onClick.AddListener(this, [logicHandle] {
            if (GameManLogic* l = logicHandle.Get()) l->OnCloseGameClick();
        });
    SetNumber(_countOfCoins, Progress::game().currency);
    // Raised before StartSetup subscribes this view, so it serves other subscribers; the view's
    // own label is filled in StartSetup.
    if (logic) logic->OnCountOfAttemptsChanged.Raise(logic->_startAttempts);
    StartRoutine(StartSetup());
}

void GameManView::OnDisable() {
    if (engine::Button* b = buyCoins.Get()) b->onClick.RemoveListener(buyListener_);
    if (engine::Button* b = _refreshButton.Get()) b->onClick.RemoveListener(refreshListener_);
    if (engine::Button* b = _closeButton.Get()) b->onClick.RemoveListener(closeListener_);
    // The subscribed callback holds a raw pointer to this view, so it has to be removed here.
    // Clearing the flag lets the next StartSetup subscribe again.
    if (subscribed_)
        if (GameManLogic* l = _gameManLogic.Get()) l->OnCountOfAttemptsChanged.Remove(attemptsToken_);
    subscribed_ = false;
    InterfaceControllersView::MinigameIsOpened = false;
}

engine::Routine GameManView::StartSetup() {
    GameManLogic* logic = _gameManLogic.Get();
    // The flag prevents a second subscription, which would also overwrite the token needed to
    // remove the first.
    if (logic && !subscribed_) {
        attemptsToken_ = logic->OnCountOfAttemptsChanged.Add([this](int n) { SetCountOfAttempts(n); });
        subscribed_ = true;
    }
    co_await engine::WaitFrame();
    SetupPreGameWindow();
    // Fills the matrix row by row: if size were 5, slots[7] would go to row 1, column 2. Cells
    // beyond size * size are left out. This is done before the logic's Init and InitPatterns run.
    for (int i = 0; i < static_cast<int>(slots.size()) && i < size * size; ++i)
        slotsMatrix[i / size][i % size] = slots[i];
    // Fetched again because the logic may have gone away during the wait. The attempts are read
    // after Init, so the label shows the value Init leaves.
    if (GameManLogic* l = _gameManLogic.Get()) {
        l->Init();
        l->InitPatterns();
        SetCountOfAttempts(l->_attempts);
    }
    UpdateValues();
}

// Copies the stored amounts once. The labels don't follow Progress by themselves, so this has to
// be called again after an amount changes.
void GameManView::UpdateValues() {
    const auto& g = Progress::game();
    SetNumber(_countOfCoins, g.currency);
    SetNumber(_countOfTurbo, g.boostTurbo);
    SetNumber(_countOfMagnet, g.boostMagnet);
    SetNumber(_countOfTripleRockets, g.boostTripleRockets);
    SetNumber(_countOfRevives, g.boostRevive);
    SetNumber(_countOfSilverKeys, g.silverKeys);
    SetNumber(_countOfGoldenKeys, g.goldenKeys);
}

void GameManView::SetCountOfAttempts(int count) { SetNumber(_attemptsCountText, count); }

void GameManView::OnClickBuyCoins() { InterfaceControllersView::OnBuyCoinsAct.Raise(); }

void GameManView::SetupPreGameWindow() {
    if (GameManPreGameWindow* w = _gameManPreGameWindow.Get()) {
        w->gameObject().SetActive(true);
        // Switching the window on can run its own code, so Open is called only if the window is
        // still active afterwards.
        if (w->gameObject().activeSelf()) w->Open();
    }
}

void GameManView::ClosePreGameWindow() {
    if (GameManPreGameWindow* w = _gameManPreGameWindow.Get()) w->gameObject().SetActive(false);
}

void GameManView::SetupFinishWindow(GameManLogic::GamePhase phase,
                                    const std::vector<GameManSlot::Item>& rewards) {
    StartRoutine(OpenFinish(phase, rewards));
}

// Takes the rewards by value because the routine goes on after SetupFinishWindow has returned; a
// reference could point to a destroyed list once the delay is over.
engine::Routine GameManView::OpenFinish(GameManLogic::GamePhase phase,
                                        std::vector<GameManSlot::Item> rewards) {
    co_await engine::WaitSeconds(GameManFinishWindow::kOpenDelay);
    if (GameManFinishWindow* w = _gameManFinishWindow.Get()) {
        w->gameObject().SetActive(true);
        w->Open(phase, rewards);
    }
}

void GameManView::CloseFinishWindow() {
    if (GameManFinishWindow* w = _gameManFinishWindow.Get()) w->gameObject().SetActive(false);
}

void GameManView::OpenConfirmWindow() {
    if (GameManCloseConfirmWindow* w = _gameManCloseConfirmWindow.Get()) w->gameObject().SetActive(true);
}

void GameManView::CloseConfirmWindow() {
    if (GameManCloseConfirmWindow* w = _gameManCloseConfirmWindow.Get()) w->gameObject().SetActive(false);
}

// Looks at the whole hierarchy, so a window that is switched on under a hidden parent counts as
// closed.
bool GameManView::ConfirmWindowOpen() const {
    GameManCloseConfirmWindow* w = _gameManCloseConfirmWindow.Get();
    return w && w->gameObject().activeInHierarchy();
}

// Does the same as a click on the window's Yes button, whether or not the window is showing.
void GameManView::ConfirmClose() {
    if (GameManCloseConfirmWindow* w = _gameManCloseConfirmWindow.Get()) w->OnYesClick();
}

void GameManView::ShowAttemptsPanel() {
    if (GameManPreGameWindow* w = _gameManPreGameWindow.Get())
        if (engine::GameObject* p = w->_attemptsPanel.Get()) p->SetActive(true);
}

void GameManView::EnableButtons() {
    for (auto& s : slots)
        if (GameManSlot* cell = s.Get())
            if (engine::Button* b = cell->_slotButton.Get()) b->SetInteractable(true);
}

void GameManView::DisableButtons() {
    for (auto& s : slots)
        if (GameManSlot* cell = s.Get())
            if (engine::Button* b = cell->_slotButton.Get()) b->SetInteractable(false);
}

void GameManView::RefreshSlots() {
    for (auto& s : slots)
        if (GameManSlot* cell = s.Get()) cell->Refresh();
    // A cell's Refresh enables its button but doesn't undo DisableButtons, which works through the
    // separate interactable state.
    EnableButtons();
}

// Gives icon i the i-th pattern that isn't a coin: with a coin pattern first and two shapes after
// it, icons 0 and 1 take the shapes and further icons are hidden. Each used icon shows its item's
// picture and one marker per cell of the shape.
void GameManView::SetupTopPanel() {
    GameManLogic* logic = _gameManLogic.Get();
    if (!logic) return;
    std::vector<GameManPattern*> shapes;
    for (auto& p : logic->_activePatterns)
        if (!p->IsCoin()) shapes.push_back(p.get());
    for (size_t i = 0; i < _topPanelIcons.size(); ++i) {
        TopPanelIco& icon = _topPanelIcons[i];
        GameManPattern* pattern = i < shapes.size() ? shapes[i] : nullptr;
        if (engine::GameObject* root = icon.root.Get()) root->SetActive(pattern != nullptr);
        if (!pattern) continue;
        int n = pattern->ShapeCells();
        ShowOnly(icon.ico.Get(), GameManSlot::ItemName(pattern->_currentItem));
        // All six sets are cleared first, since the icon may have shown a shape of another size in
        // the last game. The progress images stay hidden until OnSlotCollected shows them.
        for (auto* set : {&icon.progressObjects4, &icon.progressImages4, &icon.progressObjects5,
                          &icon.progressImages5, &icon.progressObjects6, &icon.progressImages6})
            for (auto& o : *set)
                if (o) o->SetActive(false);
        // Shapes below five cells share the first set, so a three-cell shape lights three of its
        // markers. Shapes above six are cut off at the number of markers in the last set.
        auto& markers = n < 5    ? icon.progressObjects4
                        : n == 5 ? icon.progressObjects5
                                 : icon.progressObjects6;
        for (int k = 0; k < n && k < static_cast<int>(markers.size()); ++k)
            if (markers[k]) markers[k]->SetActive(true);
        // OnSlotCollected finds the icon by this value. A hidden icon keeps its old one, which
        // does no harm because that method stops at the number of shapes.
        icon.itemType = pattern->_currentItem;
    }
}

// Rebuilds the list with the same filter as SetupTopPanel, so the indices match as long as the
// logic's pattern order hasn't changed since then. It goes by the number of open cells, so it also
// works for a shape that is only partly open.
void GameManView::OnSlotCollected(GameManSlot::Item item) {
    GameManLogic* logic = _gameManLogic.Get();
    if (!logic) return;
    std::vector<GameManPattern*> shapes;
    for (auto& p : logic->_activePatterns)
        if (!p->IsCoin()) shapes.push_back(p.get());
    for (size_t i = 0; i < _topPanelIcons.size() && i < shapes.size(); ++i) {
        TopPanelIco& icon = _topPanelIcons[i];
        if (icon.itemType != item) continue;
        int n = shapes[i]->ShapeCells();
        int k = shapes[i]->OpenCells();
        auto& images = n < 5 ? icon.progressImages4 : n == 5 ? icon.progressImages5 : icon.progressImages6;
        // Shows the images from the start up to the open count: a five-cell shape with two open
        // cells shows images 0 and 1. Repeating the call changes nothing.
        for (int j = 0; j < k && j < static_cast<int>(images.size()); ++j)
            if (images[j]) images[j]->SetActive(true);
    }
}

void GameManView::CloseGame() {
    if (thisTryTutorial)
        if (GameManLogic* l = _gameManLogic.Get()) l->RefreshGame();
    menu_bus::CurrencyChanged();
    if (GameManPreGameWindow* w = _gameManPreGameWindow.Get()) w->OpenKostil();
    if (engine::GameObject* p = gameObject().root().FindDeep("AttemptsPannel")) p->SetActive(false);
    for (ScaleGameMan* s : gameObject().GetComponentsInChildren<ScaleGameMan>(true)) s->ResetScale();
    menu_bus::MiniGameFinished();
    Audio::PlayAction(Audio::Action::OnGarageMusic);
    InterfaceControllersView::MinigameIsOpened = false;
    // Climbs to the ancestor named kRootName, or to the topmost object if none has that name.
    // Hiding it comes last because it can disable this view as well and so run OnDisable.
    engine::GameObject* root = &gameObject();
    while (root->parent() && root->name() != kRootName) root = root->parent();
    root->SetActive(false);
}
