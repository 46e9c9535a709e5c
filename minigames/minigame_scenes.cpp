/*
 * Connects the mini-games to the rest of the program by registering their scene builders with the
 * world and filling two hooks on MiniGameLink. Through those hooks the playroom reaches the
 * fortune view and the cooldowns, so this has to run before either hook is called.
 */
#include "minigames/minigame_scenes.h"

#include "engine/scene/world.h"
#include "menus/playroom/mini_game_link.h"
#include "minigames/fortune/fortune_scene.h"
#include "minigames/fortune/fortune_view.h"
#include "minigames/gameman/game_man_scene.h"
#include "minigames/hidden/hidden_scene.h"
#include "minigames/mini_games_timer_manager.h"

void RegisterMiniGameScenes(engine::World& world) {
    world.RegisterScene(kFortuneScene, BuildFortuneScene);
    world.RegisterScene(kGameManScene, BuildGameManScene);
    world.RegisterScene(kHiddenScene, BuildHiddenScene);
    // What the playroom asks of the mini-games.
    MiniGameLink::showFortune = [](engine::World& w, std::function<void()> close) {
        // Without a view the hook returns false and close is dropped uncalled, so the caller must
        // carry on by itself.
        FortuneView* view = w.FindObjectOfType<FortuneView>(true);
        if (!view) return false;
        view->Show(std::move(close));
        return true;
    };
    MiniGameLink::cooldown = [](bool gameMan) {
        // Checked before Instance(), which would otherwise create a manager with both cooldowns 0.
        if (!MiniGamesTimerManager::HasInstance())
            MiniGamesTimerManager::AddWithSettings(
                engine::World::Current().CreateObject(MiniGamesTimerManager::kObjectName));
        auto& m = MiniGamesTimerManager::Instance();
        MiniGameLink::Cooldown c;
        c.canPlay = gameMan ? m.CanPlayGameMan() : m.CanPlayHidden();
        c.secondsLeft = gameMan ? m.TimeLeftForGameMan() : m.TimeLeftForHidden();
        c.secondsNeeded = gameMan ? m.timeNeededForGameMan : m.timeNeededForHidden;
        return c;
    };
}
