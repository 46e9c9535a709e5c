#include "menus/mail_box_view.h"

void mailBoxView::ShowEndFuel() {
    if (auto* s = shade.Get()) s->SetActive(true);
    state_ = Game::p_currentState;
    open_ = true;
    Game::OnStateChange(Game::gameState::mailBox);
    if (auto* m = mailWindow.Get()) m->SetActive(false);
    if (auto* e = endFuelWindow.Get()) e->SetActive(true);
}

void mailBoxView::CloseEndFuel() {
    if (!open_) return;
    open_ = false;
    if (auto* e = endFuelWindow.Get()) e->SetActive(false);
    if (auto* s = shade.Get()) s->SetActive(false);
    Game::OnStateChange(state_);
}
