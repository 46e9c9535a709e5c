/*
 * Runs the tutorial hook if one is registered, then connects, marking the try beforehand so a
 * failure isn't repeated.
 */
#include "menus/hub/menu_initializator.h"

#include "core/game/game.h"

void MenuInitializator::Start() {
    if (InitTutorial) InitTutorial();
    InitGameCenter();
}

void MenuInitializator::InitGameCenter() {
    if (isConnectionTried) return;
    isConnectionTried = true;
    Game::InitGameCenter();
}

void MenuInitializator::InitMenu() { Game::OnStateChange(Game::gameState::Menu); }
