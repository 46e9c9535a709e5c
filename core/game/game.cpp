/*
 * Changes scenes and keeps the game state for the whole run. LoadLevel notes the wanted scene and
 * hands its name to the base loader, which goes through the preloader scene. OnStateChange updates
 * the static state pair, sets the time scale, tells the listeners and then picks the sound;
 * setting the pair directly does none of this. Cloud saves and the mail box use routines on the
 * same persistent object to wait across frames.
 */
#include "core/game/game.h"

#include "core/achievements/in_game_achievements_manager.h"
#include "core/audio/audio.h"
#include "core/game/menu_link.h"
#include "core/game/race_link.h"
#include "core/game/service_calls.h"
#include "core/progress/progress.h"
#include "core/quit/quit_game.h"
#include "core/shop/price_config.h"
#include "engine/app/trace.h"
#include "engine/core/log.h"
#include "engine/data/preference_store.h"
#include "engine/scene/world.h"

namespace {

// Indexed by the value of Scene, so the order and the bound of 10 in SceneName must follow the
// enum.
constexpr const char* kSceneNames[] = {"None",        "Preloader", "Menu",   "Garage",      "Trip",
                                       "TripEndless", "Fortune",   "Comics", "FinalComics", "Map"};
constexpr const char* kStateNames[] = {
    "None", "Preloader", "Menu",    "Comics",    "Garage",      "Trip", "PausedRace", "PreRace",
    "Race", "Finish",    "Fortune", "PrevState", "FinalComics", "Map",  "Settings",   "mailBox"};

}  // namespace

const char* Game::SceneName(Scene scene) {
    int i = static_cast<int>(scene);
    return i >= 0 && i < 10 ? kSceneNames[i] : "None";
}

const char* Game::SceneToLoad(Scene scene) {
    if (scene == Scene::Trip || scene == Scene::TripEndless) return "Trip";
    return SceneName(scene);
}

std::string Game::StateName(gameState state) {
    int i = static_cast<int>(state);
    return i >= 0 && i < 16 ? kStateNames[i] : std::to_string(i);
}

Game* Game::instance() {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? &world->PersistentComponent<Game>(kObjectName) : nullptr;
}

void Game::Awake() {
    // The World's service events, followed for as long as the game manager lives.
    serviceEvents_[0] = engine::Subscription(ServiceCalls::OnAvailableSaveFound(), [] { OnSavesLoaded(); });
    serviceEvents_[1] =
        engine::Subscription(ServiceCalls::OnAchievementsLoaded(), [] { OnAchievementsLoaded(); });
    InGameAchievementsManager::Instance().Init();
}

bool Game::Init() { return instance() != nullptr; }

void Game::Start() {
    engine::GameObject& checker = world().CreateObject(QuitGame::kObjectName);
    checker.AddComponent<QuitGame>();
    world().DontDestroyOnLoad(checker);
}

// A name given to SetPreloaderSceneName is stored in the base but not used for loading, as this
// override ignores it.
const std::string& Game::preloaderSceneName() const {
    static const std::string name = kPreloaderScene;
    return name;
}

void Game::LoadLevel(Scene scene) {
    CurrentScene = scene;
    // Both race members load the scene "Trip", so the name alone loses the kind of run. After
    // LoadLevel(Scene::TripEndless) the scene is "Trip" and levelType is TripEndless.
    if (scene == Scene::Trip || scene == Scene::TripEndless) RaceLink::levelType = scene;
    LoadLevel(std::string(SceneToLoad(scene)));
}

void Game::LoadLevel(const std::string& nextScene) {
    Game* game = instance();
    if (!game) return;
    game->p_LoadLevel(nextScene);
    game->nextLev = nextScene;
    // Game's own OnStateChange hides the base's string overload, hence the qualified call. Names
    // with an underscore skip it.
    if (nextScene.find('_') == std::string::npos) game->GameBase::OnStateChange(nextScene);
}

void Game::OnStateChange(gameState gs) {
    gameState old = p_currentState;
    gameState passed = gs;
    // PrevState asks for a swap: from PausedRace with Race before it, the current state becomes
    // Race and the previous one PausedRace. Listeners are then passed PausedRace, the state just
    // left, so one that needs the new state must read currentState().
    if (gs == gameState::PrevState) {
        p_currentState = p_previousState;
        p_previousState = old;
        passed = old;
    } else {
        p_currentState = gs;
        p_previousState = old;
    }
    engine::Trace::Line("state", StateName(p_currentState));

    switch (p_currentState) {
        case gameState::PausedRace:
        case gameState::PreRace:
        case gameState::FinalComics: engine::Time::SetTimeScale(0); break;
        case gameState::Preloader:
        case gameState::Menu:
        case gameState::Garage:
        case gameState::Race:
        case gameState::Map:
        case gameState::Settings: engine::Time::SetTimeScale(1); break;
        // These keep the time scale they find: Finish entered from Race goes on at 1, and Comics
        // entered from PausedRace would stay at 0.
        case gameState::None:
        case gameState::Comics:
        case gameState::Trip:
        case gameState::Finish:
        case gameState::Fortune:
        case gameState::mailBox: break;
        default: engine::Log::Warning("wtf?\?!"); break;
    }

    // The state and time scale are already set here, so listeners see the new values. The sound
    // comes last and needs the instance; without a World it is skipped.
    OnGameStateChanged.Raise(passed);
    if (Game* game = instance()) game->SoundState();
}

void Game::SoundState() {
    switch (p_currentState) {
        case gameState::Preloader: Audio::PlayAction(Audio::Action::OnPreloadMusic); break;
        case gameState::Menu: Audio::PlayAction(Audio::Action::OnMainMenuMusic); break;
        case gameState::Comics: Audio::PlayAction(Audio::Action::OnStartComixMusic); break;
        case gameState::Trip: Audio::PlayAction(Audio::Action::OnGamePlayMusic); break;
        case gameState::Fortune: Audio::PlayAction(Audio::Action::OnFortuneGame); break;
        case gameState::Map: Audio::PlayAction(Audio::Action::OnGarageMusic); break;
        case gameState::Garage:
            if (Audio::paused() || Audio::pausedBackground()) {
                Audio::Resume();
                Audio::ResumeBackgroundMusic();
            }
            Audio::PlayAction(Audio::Action::OnGarageMusic);
            break;
        case gameState::PausedRace:
            Audio::Pause();
            Audio::PauseBackgroundMusic();
            break;
        case gameState::Race:
            // Coming from PreRace, or with neither channel paused, the car and Bob are switched
            // on. Otherwise, as when returning from PausedRace, which pauses both channels, the
            // sound is only resumed.
            if ((!Audio::paused() && !Audio::pausedBackground()) || p_previousState == gameState::PreRace) {
                if (IGameRace* race = RaceLink::Current()) race->SwitchOnCarAndBob();
            } else {
                Audio::Resume();
                Audio::ResumeBackgroundMusic();
            }
            break;
        default: break;
    }
}

void Game::InitGameCenter() {
    ServiceCalls::Current().gameCenterInit();
    if (Game* game = instance()) game->StartRoutine(game->WaitForGameCenter());
}

void Game::OnSavesLoaded() {
    engine::Log::Info("Going to Show Cloud Progress Change on SCENE ->" + StateName(p_currentState));
    if (Game* game = instance()) game->StartRoutine(game->WaitForSaves());
}

// Polls with no time limit, so the saves are not asked for until the login succeeds.
engine::Routine Game::WaitForGameCenter() {
    while (!ServiceCalls::Current().gameCenterIsLoggedIn()) co_await engine::WaitFrame();
    ServiceCalls::Current().loadGameSaves();
}

// Holds the dialog back until the map is the current state, so a save found during a race waits
// for the map.
engine::Routine Game::WaitForSaves() {
    while (p_currentState != gameState::Map) co_await engine::WaitFrame();
    engine::Log::Info("CLOUD_SAVE_SHOW");
    co_await engine::WaitSeconds(1.0);
    ServiceCalls::Current().showCloudProgress();
}

// An empty handle means the window is not loaded; the routine then loads its scene and shows the
// page itself.
void Game::OnbtnMailClick() {
    if (IMailBox* view = MAilBox())
        view->ShowEndFuel();
    else
        StartRoutine(LoadmailBoxView());
}

IMailBox* Game::MAilBox() const { return engine::HandleCast<IMailBox>(_mailBoxView); }

engine::Routine Game::LoadmailBoxView() {
    world().LoadScene("mailbox", engine::LoadSceneMode::Additive);
    co_await engine::WaitFrame();
    IMailBox* view = world().FindObjectOfType<IMailBox>(true);
    // IMailBox is not a Component, so this casts across to the object's Component side; a null
    // view stays null and empties the handle.
    _mailBoxView = dynamic_cast<engine::Component*>(view);
    if (view) view->ShowEndFuel();
}

void Game::OnFbLogged(bool isLogged) {
    if (!isLogged) return;
    engine::PreferenceStore& prefs = engine::Prefs();
    if (prefs.GetInt("fbFirstLogin", 0) != 0) return;
    prefs.SetInt("fbFirstLogin", 1);
    Progress::game().currency += PriceConfig::instance().facebook.FirstLoginReward;
    Progress::Save();
}

void Game::ResetStatics() {
    p_currentState = gameState::None;
    p_previousState = gameState::None;
    CurrentScene = Scene::None;
    OnGameStateChanged.Clear();
    RaceLink::levelType = Scene::None;
    RaceLink::Unregister();
}
