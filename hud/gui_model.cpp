/*
 * Carries out what the HUD's buttons ask for: it changes the game state, plays the click sounds,
 * saves progress, loads scenes and tells the view what to show. The view is reached through a
 * handle that is looked up on every use, so calls made after it is gone skip the view work. Two
 * flags guard against repeated taps: started_ lets a race start once per booster menu, and
 * leaving_ lets Home or a granted restart happen once.
 */
#include "hud/gui_model.h"

#include <algorithm>

#include "core/audio/audio.h"
#include "core/energy/game_energy.h"
#include "core/game/game.h"
#include "core/progress/progress.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"
#include "hud/gui_view.h"
#include "hud/hud_race.h"
#include "services/gameservice/game_center_wrapper.h"

// The view receives this pointer last, when the model's members are already set.
GUIModel::GUIModel(GUIView& view, float finish) : finishPosition(finish), view_(&view) { view.Init(this); }

GUIView* GUIModel::view() const { return view_.Get(); }

// The first location goes to Race at once and hides the teleport. Other locations start the
// teleport and do not set Race here. A test drive does both: it sets Race and starts the teleport.
void GUIModel::OnGoClick() {
    if (started_) return;
    started_ = true;
    auto* v = view();
    if (!v) return;
    // An empty level name counts as the first location.
    bool firstLocation = Progress::game().activeLevel == "Level1" || Progress::game().activeLevel.empty();
    bool testDrive = HudRace::Current().isTestLevel();
    if (Progress::statistics().days <= 1) v->HideTeleport();
    if (firstLocation || testDrive) {
        Audio::PlayAction(Audio::Action::OnClick);
        Game::OnStateChange(Game::gameState::Race);
    }
    v->SetBoosterPanel(false);
    if (!firstLocation || testDrive)
        v->StartTeleport();
    else
        v->HideTeleport();
}

void GUIModel::OnPauseClick() {
    auto* v = view();
    if (!v) return;
    Game::OnStateChange(Game::gameState::PausedRace);
    Audio::PlayAction(Audio::Action::OnClick);
    v->SetPausePanel(true);
    v->SetMusicBtn(Progress::settings().isMusic);
    v->SetSoundBtn(Progress::settings().isSound);
}

void GUIModel::OnResumeClick() {
    auto* v = view();
    if (!v) return;
    Audio::PlayAction(Audio::Action::OnClickExit);
    Game::OnStateChange(Game::gameState::Race);
    v->SetPausePanel(false);
}

void GUIModel::OnMusicClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    auto& s = Progress::settings();
    s.isMusic = !s.isMusic;
    Audio::musicEnabled(!Audio::musicEnabled());
    if (auto* v = view()) v->SetMusicBtn(s.isMusic);
}

void GUIModel::OnSoundClick() {
    // The click is requested before the switch flips, so it is played under the old setting.
    Audio::PlayAction(Audio::Action::OnClick);
    auto& s = Progress::settings();
    s.isSound = !s.isSound;
    Audio::soundEnabled(!Audio::soundEnabled());
    if (auto* v = view()) v->SetSoundBtn(s.isSound);
}

void GUIModel::OnHomeClick() {
    // Home leaves the race's coins unbanked; a second tap asks for no second scene.
    if (leaving_) return;
    leaving_ = true;
    if (auto* v = view()) v->EndLessons();
    Audio::PlayAction(Audio::Action::OnClick);
    // Saved before the state change and the scene load, while this scene is still up.
    GameCenterWrapper::SaveGameSave();
    Game::OnStateChange(Game::gameState::Map);
    Game::LoadLevel(Game::Scene::Map);
}

void GUIModel::OnRestartClick() {
    if (leaving_) return;
    auto* v = view();
    if (!v) return;
    // A test drive restarts without asking for fuel and reloads the trip directly.
    if (HudRace::Current().isTestLevel()) {
        leaving_ = true;
        v->EndLessons();
        Game::OnStateChange(Game::gameState::Race);
        Game::LoadLevel(Game::Scene::Trip);
        return;
    }
    // leaving_ is set only when fuel is granted, so after the no-fuel notice the player can still
    // tap Restart or Home.
    if (GameEnergy::GetFuelForRace()) {
        leaving_ = true;
        v->EndLessons();
        v->ShowAnim();
        return;
    }
    Audio::PlayAction(Audio::Action::OnClick);
    v->ShowNoFuel();
}

void GUIModel::Restart() {
    // A race banks once: a race that already banked (death, finish) is not banked again.
    auto& race = HudRace::Current();
    // Banking comes before both saves so that they can include the race's money. The raised day
    // count is saved before the scene loads, because GUILogic::Init reads it: going from 1 to 2
    // makes the next start open the booster menu.
    if (!race.IsBanked()) race.SendMoneyToBank();
    GameCenterWrapper::SaveGameSave();
    Audio::PlayAction(Audio::Action::OnStartGame);
    Game::OnStateChange(Game::gameState::Race);
    Progress::statistics().days += 1;
    Progress::Save();
    engine::World::Current().LoadScene("Trip");
}

void GUIModel::OnFuelClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    if (auto* v = view()) v->InitGetCoinsAndFuel(false);
}

void GUIModel::SetBoosterMenu(bool show) {
    auto* v = view();
    if (!v) return;
    if (show) {
        // Without this reset OnGoClick would return early and the reopened menu could not start
        // the race.
        started_ = false;  // the menu's start button starts the race again
        if (Progress::game().activeLevel == "Level1")
            v->HideTeleport();
        else
            engine::Time::SetTimeScale(1);
    }
    v->SetBoosterPanel(show);
}

void GUIModel::HideInterfaces() {
    if (auto* v = view()) v->HideInterface(false);
}

void GUIModel::SetCurrencyValue(int value) {
    currency_ = value;
    if (auto* v = view()) v->SetCurrency(value);
}

void GUIModel::SetDistanceValue(int value) {
    // A run that starts behind its start line reads 0 m, never a negative distance.
    if (auto* v = view()) v->SetDistance(std::max(value, 0));
}

void GUIModel::SetGameProgressBar(float percent) {
    if (auto* v = view()) v->SetPlayerProgress(percent);
}

void GUIModel::SetResultWindow(int enemy, int distance, int collected, bool isEndless, float timeToShow) {
    auto* v = view();
    if (!v) return;
    v->SetResultWindow(enemy, distance, collected, Progress::statistics().days, timeToShow);
    if (isEndless) {
        v->SetEndlessResult(static_cast<float>(Progress::statistics().distanceMaxReached));
    } else if (finishPosition > 0) {
        // The slider is the share of the way covered, kept within 0 and 1: 450 of 1000 gives 0.45,
        // and 1200 gives 1. A finish of 0 or less skips this, which avoids dividing by zero and
        // leaves the slider alone.
        auto& race = HudRace::Current();
        v->_resultSliderPos =
            std::clamp(race.DistanceWithoutBonusAndLoop(race.BobX()) / finishPosition, 0.0f, 1.0f);
    }
}
