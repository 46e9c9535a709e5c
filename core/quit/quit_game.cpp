#include "core/quit/quit_game.h"

#include "core/game/game.h"
#include "core/game/service_calls.h"
#include "core/localization/localization_manager_drovik.h"
#include "engine/app/trace.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "menus/get_coins_and_fuel_view.h"
#include "menus/interface_controllers_view.h"
#include "menus/rate_us_window.h"

void QuitGame::Update() {
    engine::Input* input = world().GetSystem<engine::Input>();
    if (input && input->GetKeyDown(kBackKey)) OnBackKey();
}

void QuitGame::OnBackKey() {
    bool restoreOpen = ServiceCalls::Current().cloudRestoreOpened();
    switch (Game::p_currentState) {
        case Game::gameState::Garage: Game::LoadLevel(Game::Scene::Menu); break;
        case Game::gameState::Finish:
            if (!RateUsWindow::IsOpened && !restoreOpen) Game::LoadLevel(Game::Scene::Map);
            break;
        case Game::gameState::Map:
            if (!InterfaceControllersView::MinigameIsOpened && !RateUsWindow::IsOpened && !restoreOpen)
                Escape();
            break;
        case Game::gameState::Menu: Escape(); break;
        default: break;
    }
    OnQuitAction.Raise();
}

void QuitGame::Escape() {
    if (GetCoinsAndFuelView::IsPanelOpened || InterfaceControllersView::MinigameIsOpened) return;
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
    lastToast = it != table.end() ? it->second : std::string();
    ServiceCalls::Current().showToast(lastToast);
    co_await engine::WaitSeconds(delay);
    isEscape = false;
}
