/*
 * Connects a running race to its HUD. Awake registers with the links, Start collects the race's
 * arguments, and Init finds the view and the panels, hands them callbacks into the race and
 * creates the GUIModel. After that, reports from the race pass through the forwarders to the model
 * or straight to the view; most are dropped while there is no model, so a HUD that never got
 * through Init stays quiet instead of failing. Rearm, weapon and fire reports go out as static
 * events and need neither. The back key and application pause are turned into the same model calls
 * as the buttons.
 */
#include "hud/gui_logic.h"

#include "core/game/game.h"
#include "core/progress/progress.h"
#include "core/quit/quit_game.h"
#include "core/shop/shop_manager.h"
#include "engine/app/trace.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "hud/bob_shouts.h"
#include "hud/booster_panel.h"
#include "hud/coins_animation_gui.h"
#include "hud/gui_container.h"
#include "hud/gui_controls.h"
#include "hud/gui_model.h"
#include "hud/gui_view.h"
#include "hud/hud_race.h"
#include "hud/skill_bar.h"
#include "hud/tutorial_race.h"
#include "menus/get_coins_and_fuel_view.h"

using engine::Vec2;

// Defined here because the header only forward-declares GUIModel, and unique_ptr needs the
// complete type to destroy it.
GUILogic::GUILogic() = default;
GUILogic::~GUILogic() = default;

engine::Event<>& GUILogic::OnJumpTriggerAct() {
    static engine::Event<> event;
    return event;
}
engine::Event<>& GUILogic::OnShootTriggerAct() {
    static engine::Event<> event;
    return event;
}

void GUILogic::Awake() {
    GUILink::Register(*this);
    CombatLink::RegisterHud(*this);
}

void GUILogic::OnDestroy() { GUILink::Unregister(this); }

// With no arguments waiting, Init is not run and model_ stays null, which turns most forwarders
// into no-ops.
void GUILogic::Start() {
    GUIStartArgs args;
    startedByRace_ = GUILink::TakeStartArgs(args);
    if (startedByRace_) Init(std::move(args));
}

void GUILogic::OnEnable() {
    SubscribeWhileEnabled(QuitGame::OnQuitAction, [this] { OnBackKey(); });
}

void GUILogic::Init(GUIStartArgs args) {
    if (initDone_) return;
    auto* v = view.Get();
    if (!v) v = world().FindObjectOfType<GUIView>(true);
    auto* container = _igui_container.Get();
    if (!container) container = world().FindObjectOfType<IGUIContainer>(true);
    if (!v || !container) {
        engine::Log::Error("The HUD scene has no GUIView or IGUIContainer; the race runs without a HUD");
        return;
    }
    // Set only once both the view and the container are found, so a failed Init can be called
    // again, while a second call after success does nothing.
    initDone_ = true;
    view = v;
    _igui_container = container;
    if (auto* t = args.target.Get()) _startPosition = t->transform().position().x;
    _playerTransform = args.target;
    if (auto* s = shouts.Get()) s->target = args.target;
    _finishPosition = args.finishPosition;
    auto* controls = container->interface_Controls.Get();
    if (controls) controls->InitControlls(args.actions);
    // The constructor also calls the view's Init, so the view knows its controller before anything
    // below uses it. The model gets its own copy of the finish position; a later SetFinishPoint
    // changes only the one kept here.
    model_ = std::make_unique<GUIModel>(*v, _finishPosition);
    auto& race = HudRace::Current();
    if (auto* skill = v->_skillsBarController.Get()) {
        skill->raceIsFinished = [] { return HudRace::Current().RaceIsFinished(); };
        // Copied out because args ends with Init while the skill bar keeps the callback. This path
        // calls the race's action directly and does not raise the control panel's skill event.
        auto onSkill = args.actions.onSkill;
        skill->makeSkill = [onSkill] {
            if (onSkill) onSkill();
        };
    }
    if (auto* boosters = container->interface_Boosters.Get()) {
        // These callbacks look up the current race when they run instead of holding the reference
        // taken above.
        boosters->BuyMagnetAct = [] { HudRace::Current().SetMagnet(); };
        boosters->BuyTurboAct = [] { HudRace::Current().TurboBonus(); };
        boosters->BuyTripleRocketsAct = [] { HudRace::Current().SetTripleRockets(); };
        boosters->BuyReviveAct = [] { HudRace::Current().SetRevive(); };
        boosters->CloseMenuAct = [this] { SetBoosterMenu(false); };
        boosters->AttachEvents();
        boosters->_reviveIsActive = false;
        if (race.HasCar()) model_->HideInterfaces();
    }
    // Must come before the choice below: OnGoClick may move the game to Race at once, and setting
    // PreRace afterwards would undo that.
    Game::OnStateChange(Game::gameState::PreRace);
    SetBestProgressMarker(args.currentLevel);
    // With a day count of 0 or 1, or on a test level, the race starts without the booster menu;
    // from 2 on the menu opens first.
    if (Progress::statistics().days < 2 || race.isTestLevel())
        model_->OnGoClick();
    else
        model_->SetBoosterMenu(true);
    if (race.isTestLevel())
        for (auto& h : v->DisableOnTestDrive)
            if (auto* o = h.Get()) o->SetActive(false);
    engine::Trace::Line("hud", "up at location " + std::to_string(args.currentLevel));
}

// Closing the menu means starting the race, so it goes through OnGoClick, which also hides the
// panel, rather than through the model's SetBoosterMenu(false).
void GUILogic::SetBoosterMenu(bool show) {
    if (!model_) return;
    if (show)
        model_->SetBoosterMenu(true);
    else
        model_->OnGoClick();
}

// Depends only on its arguments, so each case can be checked without a scene. An open revive panel
// blocks pausing, and an open coins and fuel panel blocks resuming.
GUILogic::BackAction GUILogic::BackKeyAction(int gameState, bool revivePanelActive, bool coinsAndFuelOpen,
                                             bool isBoosters) {
    switch (static_cast<Game::gameState>(gameState)) {
        case Game::gameState::Race: return revivePanelActive ? BackAction::None : BackAction::Pause;
        case Game::gameState::PausedRace: return coinsAndFuelOpen ? BackAction::None : BackAction::Resume;
        case Game::gameState::PreRace: return isBoosters ? BackAction::Go : BackAction::None;
        default: return BackAction::None;
    }
}

void GUILogic::OnBackKey() {
    if (!model_) return;
    // Once Bob is dead the race is over: the back key no longer pauses (the result window follows).
    if (IsPlayerDie && Game::p_currentState == Game::gameState::Race) return;
    switch (BackKeyAction(static_cast<int>(Game::p_currentState), TutorialRevive::isRevivePanelActive,
                          GetCoinsAndFuelView::IsPanelOpened, Progress::tutorial().isBoosters)) {
        case BackAction::Pause: model_->OnPauseClick(); break;
        case BackAction::Resume: model_->OnResumeClick(); break;
        case BackAction::Go: model_->OnGoClick(); break;
        case BackAction::None: break;
    }
}

// The flag is not used, so both values react alike. Nothing happens once the player is dead or
// when the race reports that it needs no pause.
void GUILogic::OnApplicationPause(bool /*paused*/) {
    if (!model_ || IsPlayerDie) return;
    auto s = Game::p_currentState;
    if ((s == Game::gameState::Race || s == Game::gameState::PrevState) &&
        !HudRace::Current().PausesNotNeedREVIVE())
        model_->OnPauseClick();
}

// ---- forwarders ----

void GUILogic::SetDistanceValue(int metres) {
    if (model_) model_->SetDistanceValue(metres);
}
void GUILogic::SetGameProgressValue(float fraction) {
    if (model_) model_->SetGameProgressBar(fraction);
}
void GUILogic::SetCurrencyValue(int raceCoins) {
    if (model_) model_->SetCurrencyValue(raceCoins);
}

// The marker appears only when the level number equals the count of open levels. With three levels
// open and a best of 0.4, level 3 shows the marker at 0.4 and level 2 hides it. Level -1 leaves
// the marker as it is.
void GUILogic::SetBestProgressMarker(int level) {
    auto* v = view.Get();
    if (level == -1 || !v) return;
    int open = 0;
    for (const auto& l : ShopManager::instance().levels)
        if (Progress::game().gameLevels.Get(l.name)) ++open;
    float best = Progress::statistics().maxDistancePercentOnLevel;
    if (level == open && best > 0)
        v->SetBestThumb(best);
    else
        v->HideBestThumb();
}

void GUILogic::SetProgressBarPoints() {
    if (model_ && view.Get()) view->SetProgressBarPoints();
}
void GUILogic::ShowNewWaveBar() {
    if (model_ && view.Get()) view->ShowAfterTeleportNewWaveBar();
}
void GUILogic::ShowAnimBoss() {
    if (view.Get()) view->ShowAnimBoss();
}
void GUILogic::SetPauseBtnDisable() {
    if (model_ && view.Get()) view->SetPauseBtnDisable();
}
void GUILogic::SetHealthValue(float fraction, bool car) {
    if (model_ && view.Get()) view->SetHealthBar(fraction, car);
}
void GUILogic::SetBerserkerValue(float f, bool firstTime) {
    if (model_ && view.Get()) view->SetBerserkerBar(f, firstTime);
}
void GUILogic::SetTurboValue(float f, bool firstTime) {
    if (model_ && view.Get()) view->SetTurboBar(f, firstTime);
}
void GUILogic::SetRepairValue(float f, bool firstTime) {
    if (model_ && view.Get()) view->SetRepairBar(f, firstTime);
}
void GUILogic::OnRearmChanged(float fraction) { IGUIControllsMessenger::OnRearmChanged(fraction); }
void GUILogic::OnWeaponChanged(bool inCar) { IGUIControllsMessenger::OnWeaponChangedAct().Raise(inCar); }
void GUILogic::OnFire() { GuiSkillBarController::OnFireAct().Raise(); }
void GUILogic::SetCoin(Vec2 position, const std::string& candyColor) {
    if (model_ && view.Get()) view->SetCandy(position, candyColor);
}
void GUILogic::SetBerserk(Vec2 position) {
    if (model_ && view.Get()) view->SetBerserk(position);
}
void GUILogic::SetTurbo(Vec2 position) {
    if (model_ && view.Get()) view->SetTurbo(position);
}
void GUILogic::SetRepair(engine::Vec3 position) {
    if (model_ && view.Get()) view->SetRepair({position.x, position.y});
}
// One stored revive or any race coins are enough to show the panel; the price is not compared
// here, only passed on.
void GUILogic::SetReviveMenu(int price) {
    bool show = Progress::game().boostRevive > 0 || HudRace::Current().allCoins() > 0;
    SetReviveMenu(show, price);
}
void GUILogic::SetReviveMenu(bool show, int price) {
    if (model_ && view.Get()) view->SetRevivePanel(show, price);
}
void GUILogic::ResetRevive() {
    if (model_ && view.Get()) view->ResetRevive();
}
// The flag also stops the back key from pausing and application pause from acting. Passing false
// clears it but does not bring the lessons back.
void GUILogic::SetPlayerDie(bool dead) {
    IsPlayerDie = dead;
    if (dead && view.Get()) view->EndLessons();
}
void GUILogic::SetGameResultWindow(int enemy, int distance, int collected, bool isEndless, float timeToShow) {
    // One result window per race, whatever asks twice.
    if (!model_ || resultRequested_) return;
    // Never cleared, so another result window needs a new GUILogic. A request that arrives before
    // the model exists does not use up the one allowed.
    resultRequested_ = true;
    model_->SetResultWindow(enemy, distance, collected, isEndless, timeToShow);
}
void GUILogic::SetSkillBar(float fraction, const std::string& /*skill*/, bool /*firstTime*/) {
    if (model_ && view.Get()) view->SetSkillGuiBar(fraction);
}
// Null until Init has succeeded or when the view has no coin flight, so callers must check.
ICoinsFlight* GUILogic::GetCoinsAnimationGUI() {
    if (!model_ || !view.Get()) return nullptr;
    return view->coinsAnimationGUI.Get();
}
void GUILogic::ShowShout(ShoutEvent event) {
    if (auto* s = shouts.Get()) s->ShowShout(event);
}
void GUILogic::ShowShout(int index) {
    if (auto* s = shouts.Get()) s->ShowShout(index);
}
void GUILogic::OnJumpTrigger() { OnJumpTriggerAct().Raise(); }
void GUILogic::OnShootTrigger() { OnShootTriggerAct().Raise(); }

// Returns false when no flight could start, in which case nothing here has credited the coins.
bool GUILogic::FlyBossCoins(Vec2 screenPoint, int coins) {
    auto* flight = view.Get() ? view->coinsAnimationGUI.Get() : nullptr;
    if (!model_ || !flight) return false;
    // Shake is off so that the landings themselves credit the race. The setting stays on the
    // flight object until someone calls SetShake again.
    flight->SetShake(false);
    if (auto* a = flight->pointA.Get()) a->transform().SetPosition(engine::Vec3(screenPoint, 0));
    flight->Setup(coins, true, nullptr, false);
    return true;
}
