#pragma once
// The race's door into its HUD: a component of the HUD scene "GUI" that registers itself with the
// race's HUD link (and combat's) when the scene comes alive, takes the race's start arguments,
// builds the HUD controller, and either starts the race at once (first race, test drive) or opens
// the booster menu. It forwards every report of the race to the controller or the view, owns the
// back key and the application-pause reaction during a race.
#include <memory>

#include "combat/combat_link.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "race/gui_link.h"

class GUIModel;
class GUIView;
class IGUIContainer;
class BobShouts;

class GUILogic : public engine::Component, public IGUILogic, public ICombatHud {
public:
    GUILogic();
    ~GUILogic() override;

    engine::Handle<GUIView> view;
    engine::Handle<IGUIContainer> _igui_container;
    engine::Handle<BobShouts> shouts;
    bool IsPlayerDie = false;
    float _finishPosition = 1000;
    float _oldPosition = 0;
    float _startPosition = 0;
    engine::Handle<engine::GameObject> _playerTransform;

    // Runs the start-up with these arguments (Start does it with the race's, when it sent some).
    void Init(GUIStartArgs args);
    GUIModel* model() const { return model_.get(); }
    // Whether a race controller started this HUD (false: the scene runs on its own).
    bool startedByRace() const { return startedByRace_; }
    void OnBackKey();

    // ---- IGUILogic ----
    void SetPlayerDie(bool dead) override;
    void SetDistanceValue(int metres) override;
    void SetGameProgressValue(float fraction) override;
    void SetCurrencyValue(int raceCoins) override;
    void SetFinishPoint(float x) override { _finishPosition = x; }
    void SetOldPosition(float x) override { _oldPosition = x; }
    void SetBestProgressMarker(int level) override;
    void SetProgressBarPoints() override;
    void ShowNewWaveBar() override;
    void ShowAnimBoss() override;
    void SetPauseBtnDisable() override;
    void SetHealthValue(float fraction, bool car) override;
    void SetBerserkerValue(float f, bool firstTime) override;
    void SetTurboValue(float f, bool firstTime) override;
    void SetRepairValue(float f, bool firstTime) override;
    void OnRearmChanged(float fraction) override;
    void OnWeaponChanged(bool inCar) override;
    void OnFire() override;
    void SetCoin(engine::Vec2 position, const std::string& candyColor) override;
    void SetBerserk(engine::Vec2 position) override;
    void SetTurbo(engine::Vec2 position) override;
    void SetRepair(engine::Vec3 position) override;
    void SetReviveMenu(int price) override;
    void SetReviveMenu(bool show, int price) override;
    void ResetRevive() override;
    void SetGameResultWindow(int enemy, int distance, int collected, bool isEndless,
                             float timeToShow) override;
    void SetSkillBar(float fraction, const std::string& skill, bool firstTime) override;
    ICoinsFlight* GetCoinsAnimationGUI() override;
    void ShowShout(ShoutEvent event) override;
    void ShowShout(int index) override;
    void OnJumpTrigger() override;
    void OnShootTrigger() override;
    // ---- ICombatHud ----
    bool FlyBossCoins(engine::Vec2 screenPoint, int coins) override;

    // The back key's action in a game state (for tests and the key itself).
    enum class BackAction { None, Pause, Resume, Go };
    static BackAction BackKeyAction(int gameState, bool revivePanelActive, bool coinsAndFuelOpen,
                                    bool isBoosters);

    // Raised by the first-race tutorial (level triggers reach it through the link).
    static engine::Event<>& OnJumpTriggerAct();
    static engine::Event<>& OnShootTriggerAct();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void SetBoosterMenu(bool show);
    std::unique_ptr<GUIModel> model_;
    bool startedByRace_ = false;
    bool initDone_ = false;
    bool resultRequested_ = false;
};
