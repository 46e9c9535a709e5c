/*
 * Builds the cheat dialogs from captions paired with lambdas and hands them to the world's modal
 * window. CreateCheats is the way in: it finds or adds the component, and Show then brings back
 * the main dialog or makes a new one. Effects on a race, the map or the rating prompt go through
 * the hooks in DevHooks, while the others act on static game state and services directly.
 */
#include "services/dev/cheats/cheat_menu.h"

#include "core/energy/game_energy.h"
#include "core/progress/progress.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "services/dev/dev_hooks.h"
#include "services/dev/test_scenes/dev_scene_loader.h"
#include "services/gameservice/game_center_wrapper.h"
#include "services/notifications/local_notifications.h"

namespace dev {
namespace {

DevHooks& Hooks(engine::World& world) { return world.Service<DevHooks>(); }

// With no raceRunning hook set this is false, so the car and Bob buttons then do nothing.
bool InRace(engine::World& world) {
    auto& h = Hooks(world);
    return h.raceRunning && h.raceRunning();
}

// Calling an empty std::function throws, so a hook nobody has set is skipped here.
void Run(const std::function<void()>& f) {
    if (f) f();
}

}  // namespace

CheatMenu* CheatMenu::Find(engine::World& world) {
    engine::GameObject* o = world.Find(kObjectName);
    return o ? o->GetComponent<CheatMenu>() : nullptr;
}

CheatMenu* CheatMenu::CreateCheats(engine::World& world) {
    if (!world.devMode()) return nullptr;
    CheatMenu* menu = Find(world);
    if (!menu) menu = &world.CreateObject(kObjectName).AddComponent<CheatMenu>();
    menu->Show();
    return menu;
}

ModalWindow& CheatMenu::modal() { return ModalWindow::Instance(world()); }

void CheatMenu::Show() {
    ModalWindow& m = modal();
    // The remembered id decides: a dialog the modal window still holds is reused with the buttons
    // it was built with. The starting -1 means none has been made yet.
    if (m.HasWindow(cheatsWindowID_)) {
        m.Show(cheatsWindowID_, true);
        return;
    }
    cheatsWindowID_ = m.Show(kTitle, MainButtons());
    m.SetDialogLinesCount(cheatsWindowID_, kColumns);
}

// The lambdas keep a reference to the world or this menu's pointer, so the buttons must not be
// pressed after either has gone.
std::vector<ButtonInfo> CheatMenu::MainButtons() {
    engine::World& w = world();
    return {
        {"Test levels", [&w] { LoadDevScene(w, kTestMenuScene); }},
        {"Die Car",
         [&w] {
             // The race is checked at the press, not when the list is built, so a dialog opened
             // earlier still follows the current state.
             if (InRace(w)) Run(Hooks(w).killCar);
         }},
        {"Die Bob",
         [&w] {
             if (InRace(w)) Run(Hooks(w).killBob);
         }},
        {"enable Bob",
         [&w] {
             if (InRace(w)) Run(Hooks(w).toggleBob);
         }},
        {"Add 1 Candy",
         [&w] {
             // The count goes up before the hook runs, so a refresh can read the new value.
             Progress::game().candy += 1;
             Run(Hooks(w).refreshFortune);
         }},
        {"Energy", [this] { modal().Show("Energy", EnergyButtons()); }},
        {"Reset Achievements", [] { GameCenterWrapper::AchievementsReset(); }},
        {"ShowRateUsWindow", [&w] { Run(Hooks(w).tryToRate); }},
        {"Reset GameMan", [] { Progress::tutorial().isGameMan = false; }},
        {"GameCenter", [this] { modal().Show("GameCenter", GameCenterButtons()); }},
        {"Levels", [this] { modal().Show("Levels", LevelButtons()); }},
        {"Local Notification in 5sec",
         [] {
             Quillop::Notifications::LocalNotifications::ScheduleLocalNotification(
                 3, "Test Local", "Test local notification", 5, true, 0);
         }},
    };
}

// Fuel is taken away by adding a negative amount, so any lower limit has to be kept by AddFuel.
std::vector<ButtonInfo> CheatMenu::EnergyButtons() {
    return {
        {"Show/Hide", [] { GameEnergy::showEnergy = !GameEnergy::showEnergy; }},
        {"Add 10 Fuel", [] { GameEnergy::AddFuel(10); }},
        {"Del 10 Fuel", [] { GameEnergy::AddFuel(-10); }},
    };
}

std::vector<ButtonInfo> CheatMenu::GameCenterButtons() {
    return {
        {"ShowLB", [] { GameCenterWrapper::LeaderboardHighscoresShow(); }},
        {"ShowAchievements", [] { GameCenterWrapper::AchievementsShow(); }},
        {"Init", [] { GameCenterWrapper::Init(); }},
        {"SavesShow", [] { GameCenterWrapper::ShowCloudProgress(); }},
        {"Save game", [] { GameCenterWrapper::SaveGameSave(); }},
        {"Load game", [] { GameCenterWrapper::LoadGameSaves(); }},
    };
}

std::vector<ButtonInfo> CheatMenu::LevelButtons() {
    engine::World& w = world();
    return {
        {"2", [&w] { OpenLevels(w, {2}); }},
        {"3", [&w] { OpenLevels(w, {3}); }},
        {"4", [&w] { OpenLevels(w, {4}); }},
        {"ALL",
         [&w] {
             // One call with all three numbers runs levelsOpened once, after the last flag is set,
             // rather than three times.
             OpenLevels(w, {2, 3, 4});
         }},
    };
}

// Number 3 sets the flag "Level3". An empty list sets nothing but still logs and calls the hook.
void CheatMenu::OpenLevels(engine::World& world, const std::vector<int>& numbers) {
    for (int n : numbers) Progress::game().gameLevels.Set("Level" + std::to_string(n), true);
    engine::Log::Info("Cheat: levels opened");
    Run(Hooks(world).levelsOpened);
}

}  // namespace dev
