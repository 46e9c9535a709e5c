#pragma once
// The persistent game manager ("_gameManager"): scene changes through the preloader scene and
// the game-state machine with its time scale and music.
#include <string>

#include "core/game/game_base.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

class IMailBox;

class Game : public GameBase {
public:
    enum class Scene {
        None = 0,
        Preloader,
        Menu,
        Garage,
        Trip,
        TripEndless,
        Fortune,
        Comics,
        FinalComics,
        Map
    };
    enum class gameState {
        None = 0,
        Preloader,
        Menu,
        Comics,
        Garage,
        Trip,
        PausedRace,
        PreRace,
        Race,
        Finish,
        Fortune,
        PrevState,
        FinalComics,
        Map,
        Settings,
        mailBox,
    };

    static constexpr const char* kObjectName = "_gameManager";
    static constexpr const char* kPreloaderScene = "Preloader";

    static const char* SceneName(Scene scene);      // the member's name
    static const char* SceneToLoad(Scene scene);    // "Trip" for both race members
    static std::string StateName(gameState state);  // the member's name, or the number

    // The instance, made on first use.
    static Game* instance();
    static bool Init();

    static void LoadLevel(Scene scene);
    static void LoadLevel(const std::string& nextScene);

    // The one way to change the game state.
    static void OnStateChange(gameState gs);
    void SoundState();

    // The cloud save: waits for the game service, and shows the restore dialog on the map.
    static void InitGameCenter();
    static void OnSavesLoaded();
    static void OnAchievementsLoaded() {}
    engine::Routine WaitForGameCenter();
    engine::Routine WaitForSaves();

    // The mail box's out-of-fuel window.
    void OnbtnMailClick();
    IMailBox* MAilBox() const;
    engine::Routine LoadmailBoxView();

    // First-login reward for a social sign-in.
    static void OnFbLogged(bool isLogged);

    void sentAsk() {}
    void sentFuel() {}
    void ShowCountMail() {}

    const std::string& preloaderSceneName() const override;
    void SetPreloaderSceneName(const std::string& name) override { GameBase::SetPreloaderSceneName(name); }

    void Awake() override;
    void Start() override;

    // ---- state ----
    static inline gameState p_currentState = gameState::None;
    static inline gameState p_previousState = gameState::None;
    static inline Scene CurrentScene = Scene::None;
    static inline engine::Event<gameState> OnGameStateChanged;
    static gameState currentState() { return p_currentState; }
    static void currentState(gameState s) { p_currentState = s; }
    static gameState previousState() { return p_previousState; }
    static void previousState(gameState s) { p_previousState = s; }

    std::string nextLev;

    // Back to a fresh start (tests).
    static void ResetStatics();

private:
    engine::Subscription serviceEvents_[2];
    engine::Handle<engine::Component> _mailBoxView;
};
