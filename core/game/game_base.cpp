/*
 * Loads a level in two steps: the target's name is stored and the preloader scene is loaded, then
 * that scene's load event starts a routine that loads the target. Without a usable preloader the
 * target is loaded directly.
 */
#include "core/game/game_base.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

void GameBase::OnEnable() {
    SubscribeWhileEnabled(world().sceneLoaded,
                          [this](const std::string& name, engine::LoadSceneMode) { OnSceneWasLoaded(name); });
}

void GameBase::OnDisable() {}

void GameBase::p_LoadLevel(const std::string& _nextLevel) {
    engine::World& w = world();
    // An unknown name is dropped and the earlier target kept.
    if (!w.HasScene(_nextLevel)) return;
    const std::string& preloader = preloaderSceneName();
    if (!preloader.empty() && _nextLevel == preloader) {
        // The preloader loads its target after a frame: as its own target it would reload for ever.
        engine::Log::Warning("The loading scene " + preloader +
                             " can't be loaded as a level; the request is ignored");
        return;
    }
    // Stored before any load, because the routine started from the preloader reads it later.
    SetNextScene(_nextLevel);
    if (!preloader.empty() && w.HasScene(preloader))
        w.LoadScene(preloader);
    else
        w.LoadScene(_nextLevel);
}

void GameBase::OnSceneWasLoaded(const std::string& sceneName) {
    const std::string& preloader = preloaderSceneName();
    if (!preloader.empty() && sceneName == preloader) StartRoutine(LoadNextLevelAfterFrame());
}

engine::Routine GameBase::LoadNextLevelAfterFrame() {
    co_await engine::WaitEndOfFrame();
    world().LoadScene(nextScene());
}

void GameBase::LoadNextLevel() { world().LoadScene(nextScene()); }

bool GameBase::TogglePause(bool pause) {
    engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
    return !pause;
}

bool GameBase::TogglePause() {
    // A scale of 0.5 counts as running: the first call stops time, and the second sets 1, not 0.5.
    bool wasRunning = engine::Time::TimeScale() != 0.0f;
    engine::Time::SetTimeScale(wasRunning ? 0.0f : 1.0f);
    return wasRunning;
}
