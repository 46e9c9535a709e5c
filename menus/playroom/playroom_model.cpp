/*
 * Fills the playroom's cards from the minigame catalogue and starts the chosen game. A start hides
 * the menu panel, raises OnMiniGameStartedAct and runs a routine that loads the game's scene
 * additively, so the menu stays loaded behind it. Later starts reuse what was loaded: a remembered
 * root object for the grid and hidden-object games, the installed showFortune function for the
 * wheel. A scene that can't be opened ends in GiveBack, which undoes the start.
 */
#include "menus/playroom/playroom_model.h"

#include "core/audio/audio.h"
#include "core/shop/shop_manager.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "menus/achievements_new_config.h"
#include "menus/interface_controllers_view.h"
#include "menus/playroom/mini_game_link.h"
#include "menus/playroom/playroom_item_controller.h"
#include "menus/playroom/playroom_view.h"
#include "menus/shop/shop_click_guard.h"
#include "menus/shop/shop_ui.h"

namespace {
const std::vector<ShopManager::Item>& Games() { return ShopManager::instance().minigames; }
}  // namespace

void PlayroomModel::OnEnable() {
    SubscribeWhileEnabled(OnSomethingClickedAct, [this] { ClearDescriptionsAndPreviews(); });
    SubscribeWhileEnabled(InterfaceControllersView::OnMiniGameFinishedAct, [this] { OnMiniGameClosed(); });
}

void PlayroomModel::Init(PlayroomView& view) {
    _view = &view;
    _carousel.Init(static_cast<int>(view._containers.size()), static_cast<int>(Games().size()));
    // A step of 0 draws the cards for the first time; the view and the carousel must be set by
    // then.
    ChangeIndexes(0);
}

void PlayroomModel::ChangeIndexes(int difference) {
    _carousel.Step(difference);
    if (auto* view = _view.Get())
        for (int s = 0; s < _carousel._countOfItems; ++s)
            view->SetItem(s, Games()[static_cast<size_t>(_carousel._indexes[static_cast<size_t>(s)])].name,
                          *this);
}

void PlayroomModel::OnButtonNextClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    ChangeIndexes(1);
}

void PlayroomModel::OnButtonPreviousClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    ChangeIndexes(-1);
}

// The type is the catalogue name of the game. An unlisted one plays the click sound and starts
// nothing.
void PlayroomModel::OnItemClick(const std::string& type) {
    if (ShopClickGuard::Blocked()) return;
    Audio::PlayAction(Audio::Action::OnClick);
    if (type == "Fortune") {
        AchievementsNew_Config::BumpMissionCounter(0, 1);
        StartFortune();
    } else if (type == "GameMan") {
        AchievementsNew_Config::BumpMissionCounter(2, 1);
        StartGameMan();
    } else if (type == "Hidden") {
        AchievementsNew_Config::BumpMissionCounter(1, 1);
        StartHidden();
    }
}

void PlayroomModel::OnButtonDescriptionClick(PlayroomItemController& container, const std::string& type) {
    Audio::PlayAction(Audio::Action::OnClick);
    if (auto* view = _view.Get()) view->ChangeDescription(container, type);
    // Read after the view has handled the click. HideAllDescriptions shows the excluded panel, so
    // calling it for a closed one would open it.
    if (shop_ui::Shown(container.description)) HideAllDescriptions(&container);
}

// Passing a null exclude closes every description, since empty containers are skipped and no
// remaining one equals null.
void PlayroomModel::HideAllDescriptions(PlayroomItemController* exclude) {
    if (auto* view = _view.Get())
        for (auto* c : view->GetContainers())
            if (c) shop_ui::Show(c->description, c == exclude);
}

// Balances a start that already hid the panel and raised OnMiniGameStartedAct: listeners get the
// matching finished event, this model included, and the panel is shown again.
void PlayroomModel::GiveBack(const std::string& what) {
    engine::Log::Error("Playroom: " + what + " could not be opened; the menu comes back");
    InterfaceControllersView::OnMiniGameFinishedAct.Raise();
    if (auto* view = _view.Get()) view->ShowPanel();
}

void PlayroomModel::StartGameMan() { StartRoutine(Launch("GameMan", "GameManRoot", &gameManRoot)); }
void PlayroomModel::StartHidden() { StartRoutine(Launch("Hidden", "HiddenRoot", &hiddenRoot)); }

// The names are taken by value because the routine runs on after its caller returns, and
// references to the temporary strings would dangle across the waits. root points to a member of
// this component, which receives the loaded root.
engine::Routine PlayroomModel::Launch(std::string scene, std::string rootName,
                                      engine::Handle<engine::GameObject>* root) {
    if (auto* view = _view.Get()) view->HidePanel();
    InterfaceControllersView::OnMiniGameStartedAct.Raise();
    co_await engine::WaitSeconds(0.25);
    // A root remembered from an earlier launch is simply activated, so the scene isn't loaded a
    // second time.
    if (auto* known = root->Get()) {
        known->SetActive(true);
        co_return;
    }
    if (!world().HasScene(scene)) {
        GiveBack(scene);
        co_return;
    }
    world().LoadScene(scene, engine::LoadSceneMode::Additive);
    // The root is looked up only after two frames, leaving the requested scene time to appear in
    // the world.
    co_await engine::WaitFrame();
    co_await engine::WaitFrame();
    *root = world().Find(rootName);
    if (!*root) engine::Log::Warning("Playroom: no object \"" + rootName + "\" in the scene " + scene);
}

void PlayroomModel::StartFortune() {
    if (auto* view = _view.Get()) view->HidePanel();
    InterfaceControllersView::OnMiniGameStartedAct.Raise();
    // After a first success the wheel is shown directly. The function is tested before the call
    // because calling an empty std::function throws; if the wheel can't be shown, the scene is
    // loaded as on a first start.
    if (_fortuneShown && MiniGameLink::showFortune && MiniGameLink::showFortune(world(), [] {})) return;
    StartRoutine(LoadFortune());
}

engine::Routine PlayroomModel::LoadFortune() {
    // Both conditions are checked before loading, as the scene is of no use without a function to
    // show its wheel.
    if (!world().HasScene("Fortune") || !MiniGameLink::showFortune) {
        GiveBack("Fortune");
        co_return;
    }
    world().LoadScene("Fortune", engine::LoadSceneMode::Additive);
    co_await engine::WaitFrame();
    co_await engine::WaitFrame();
    // Remembers the result, so only a wheel that really appeared lets the next start skip the
    // loading.
    _fortuneShown = MiniGameLink::showFortune(world(), [] {});
    if (!_fortuneShown) GiveBack("Fortune");
}
