/*
 * Polls the back key once per frame and turns a press into a scene change, a quit request or
 * nothing, depending on the game state and the windows open. Quitting takes two presses: the first
 * starts a routine that holds isEscape true for 1.2 seconds, and a second within that time ends
 * the run. OnQuitAction is raised after every press, even when the state did nothing.
 */
#include "core/quit/quit_game.h"

#include "core/game/game.h"
#include "core/game/menu_link.h"
#include "core/game/service_calls.h"
#include "core/localization/localization_manager_drovik.h"
#include "engine/app/trace.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

void QuitGame::Update() {
    engine::Input* input = world().GetSystem<engine::Input>();
    if (input && input->GetKeyDown(kBackKey)) OnBackKey();
}

void QuitGame::OnBackKey() {
    bool restoreOpen = ServiceCalls::Current().cloudRestoreOpened();
    switch (Game::p_currentState) {
        case Game::gameState::Garage: Game::LoadLevel(Game::Scene::Menu); break;
        case Game::gameState::Finish:
            if (!MenuLink::rateUsOpen && !restoreOpen) Game::LoadLevel(Game::Scene::Map);
            break;
        case Game::gameState::Map:
            if (!MenuLink::miniGameOpen && !MenuLink::rateUsOpen && !restoreOpen) Escape();
            break;
        case Game::gameState::Menu: Escape(); break;
        default: break;
    }
    OnQuitAction.Raise();
}

void QuitGame::Escape() {
    if (MenuLink::coinsAndFuelOpen || MenuLink::miniGameOpen) return;
    if (isEscape) {
        engine::Trace::Line("quit", "back key");
        world().RequestQuit();
        return;
    }
    StartRoutine(escapeTrueForSeconds(kConfirmSeconds));
}

engine::Routine QuitGame::escapeTrueForSeconds(double delay) {
    isEscape = true;
    auto table = LocalizationManagerDrovik::instance().currentlyLanguageDatabase();
    auto it = table.find(kLeaveKey);
    // A language table without the key gives an empty toast text; the confirmation window still
    // opens.
    lastToast = it != table.end() ? it->second : std::string();
    ServiceCalls::Current().showToast(lastToast);
    co_await engine::WaitSeconds(delay);
    isEscape = false;
}
