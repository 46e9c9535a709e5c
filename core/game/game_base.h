#pragma once
// The base of a scene loader: remembers the scene to load and shows a preloader scene first.
#include <string>

#include "engine/core/event.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"

class GameBase : public engine::Component {
public:
    // The creation hook.
    void Awake() override {}
    void OnEnable() override;
    void OnDisable() override;

    virtual const std::string& nextScene() const { return nextScene_; }
    virtual void SetNextScene(const std::string& name) { nextScene_ = name; }
    virtual const std::string& preloaderSceneName() const { return preloaderSceneName_; }
    virtual void SetPreloaderSceneName(const std::string& name) { preloaderSceneName_ = name; }

    virtual void InitAll() {}
    // Shows the preloader scene (when there is one), which then loads `_nextLevel`.
    virtual void p_LoadLevel(const std::string& _nextLevel);
    virtual void OnStateChange(const std::string& /*state*/) {}
    // Runs after every scene load on the persistent loader.
    virtual void OnSceneWasLoaded(const std::string& sceneName);

    // Time scale 0 when pausing, else 1; returns the opposite of `pause`.
    static bool TogglePause(bool pause);
    // Flips time between running and stopped; true when it was running before.
    static bool TogglePause();

    engine::Routine LoadNextLevelAfterFrame();
    void LoadNextLevel();

private:
    std::string nextScene_;
    std::string preloaderSceneName_;
};
