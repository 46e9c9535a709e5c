#pragma once
// The HUD scene's view: every widget of the race's head-up display (health and armour, the booster
// bar panel, coins, distance, the progress slider with its location icons and best marker, candy
// slots, pickup flights, the boss and new-wave banners, the teleport flash) and its panels (pause
// with the day line and live fuel, the fuel-decrease before a restart, the result hand-over).
// Driven by the HUD controller (GUIModel) and the facade (GUILogic).
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "menus/get_coins_and_fuel_opener.h"

class IGUIController;
class IGUIContainer;
class GUIResultView;
class GuiSkillBarController;
class CoinsAnimationGUI;
class TutorialRace;
class TutorialGUI;
namespace engine {
class AnimationPlayer;
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

class GUIView : public engine::Component {
public:
    static constexpr const char* HUD_TOP_SHOW = "show_hudTop";
    static constexpr const char* HUD_TOP_HIDE = "hide_hudTop";
    static constexpr const char* HUD_BOTTOM_SHOW = "show_hudBottom";
    static constexpr const char* HUD_BOTTOM_HIDE = "hide_hudBottom";

    // ---- scene data ----
    engine::Handle<IGUIContainer> _container;
    engine::Handle<engine::GameObject> _teleport, _teleportFlash;
    engine::Handle<engine::AnimationPlayer> _teleportAnimation, _newWaveAnimation;
    engine::Handle<engine::Image> _healthSlider, _armorSlider;
    engine::Handle<engine::GameObject> _healthBar, _armorBar;
    engine::Handle<engine::GameObject> _healthIcons[2];  // [0] the car, [1] Bob
    engine::Handle<engine::Slider> _playerSlider;
    engine::Handle<GuiSkillBarController> _skillsBarController;
    engine::Handle<engine::Image> _sliderTurbo, _sliderRepair, _sliderBerserk;
    engine::Handle<engine::GameObject> BerserkFlyIco, TurboFlyIco, RepairFlyIco;
    engine::Handle<engine::GameObject> BerserkIco, TurboIco, RepairIco;
    engine::Handle<engine::GameObject> berserkImgFillBack, turboImgFillBack, repairImgFillBack;
    engine::Handle<engine::Text> _currencyText, _distanceText;
    int candyNum = 0;
    std::vector<engine::Handle<engine::GameObject>> CandyIcos;
    std::vector<engine::Handle<engine::GameObject>> startProgressIcos, endProgressIcos;
    engine::Handle<engine::AnimationPlayer> _hudTopAnim, _hudBottomAnim;
    engine::Handle<engine::GameObject> _bestPositionTransform;
    engine::Handle<engine::Slider> bestPositionMarkerSlider;
    engine::Handle<engine::Button> _pauseBtnOff, _homeBtn, _restartBtn, _resumeBtn, _endhimeBtn, _goBtn,
        _fuelBtn, _musicBtn, _soundBtn;
    engine::Handle<engine::AnimationPlayer> _boosterAnimPanel;
    engine::Handle<engine::GameObject> guiCanvas;
    engine::Handle<engine::GameObject> animBoss;
    engine::Handle<engine::AnimationPlayer> animBossFight;
    engine::Handle<engine::GameObject> newWaveBanner;
    std::vector<engine::Handle<engine::GameObject>> DisableOnTestDrive;
    engine::Handle<CoinsAnimationGUI> coinsAnimationGUI;
    engine::Handle<TutorialRace> lesson;
    engine::Handle<TutorialGUI> lessonHints;
    // Panels.
    engine::Handle<engine::GameObject> _pausePanel;
    engine::Handle<engine::Text> _planText;
    engine::Handle<engine::GameObject> _musicIcons[2], _soundIcons[2];
    engine::Handle<engine::GameObject> _infinityFuelIcon;
    engine::Handle<engine::Text> _pauseFuelText, _restartCostText;
    engine::Handle<engine::Text> _textFuel__;
    engine::Handle<engine::AnimationPlayer> animfuel;
    engine::Handle<engine::GameObject> _resultPanel;
    engine::Handle<GUIResultView> resultView;
    engine::Handle<engine::GameObject> _distanceSlider, _endlessBest;

    bool isBerserkerActive = false, isTurboActive = false, isRepairActive = false;
    bool isBoosterPanelActive = false;
    std::string lastBoosterUsed;
    float _resultSliderPos = 0;

    // ---- set-up ----
    void Init(IGUIController* controller);
    IGUIController* controller() const { return controller_; }

    // ---- status ----
    void HideInterface(bool show);
    // The race is over (or being left): a first race's lesson and its hint cards end with it.
    void EndLessons();
    void SetHealthBar(float f, bool car);
    void SetTurboBar(float f, bool firstTime);
    void SetBerserkerBar(float f, bool firstTime);
    void SetRepairBar(float f, bool firstTime);
    void PlayBoosterAnim();
    void SetSkillGuiBar(float f);
    void SetupSkillsBar();
    // The counters' texts are made again only when the value or the text changed since.
    void SetCurrency(int coins);
    void SetDistance(int metres);
    void SetPlayerProgress(float position);
    void SetProgressBarPoints();
    void SetBestThumb(float percent);
    void HideBestThumb();
    void SetCandy(engine::Vec2 worldPosition, const std::string& color);
    void SetBerserk(engine::Vec2 worldPosition);
    void SetTurbo(engine::Vec2 worldPosition);
    void SetRepair(engine::Vec2 worldPosition);
    void ShowAnimBoss();
    void ShowAfterTeleportNewWaveBar();
    void StartTeleport();
    void HideTeleport();
    void SetBoosterPanel(bool enable);
    void SetRevivePanel(bool enable, int price);
    void ResetRevive();
    void SetPauseBtnDisable();

    // ---- panels ----
    void SetPausePanel(bool enable);
    void SetMusicBtn(bool on);
    void SetSoundBtn(bool on);
    void ShowAnim();  // the fuel-decrease before a restart
    void ShowNoFuel();
    void InitGetCoinsAndFuel(bool isShowCurrency);
    bool IsCoinsAndFuelOpen() const;
    void SetResultWindow(int enemy, int distance, int collected, int days, float timeToShow);
    void SetEndlessResult(float best);

    // Screen position (pixels from the bottom left) of a world point through the main camera.
    static engine::Vec2 WorldToScreen(engine::Vec2 world);
    // Which location pictures show for an active level name ("Level3": start 2, end 3).
    static int LevelNumber(const std::string& activeLevel);

    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    // Renders the wave and boss banners' texts at every size their clips pop them through
    // (pop_in_text.h), one banner a frame while the race's loading overlay still shows.
    engine::Routine PrepareBannerTexts();
    void BoosterStep(float f, bool firstTime, bool& flag, const char* kind,
                     const engine::Handle<engine::Image>& fill);
    engine::Routine IcoAnim(engine::Vec2 position, engine::Handle<engine::GameObject> icon, bool isCandy);
    engine::Routine BossBanner();
    engine::Routine NewWaveBanner();
    engine::Routine TeleportCycle();
    engine::Routine WaitForResultViewToShow(float timeToShow);
    engine::Routine WaitForResultView(int enemy, int distance, int collected, int days);
    engine::Routine LoadMailBox();

    // A counter's value and the text made for it, as last shown.
    struct ShownCount {
        bool any = false;
        int value = 0;
        std::string text;
    };
    static void ShowCount(engine::Text* text, ShownCount& shown, int value, const char* unit);

    IGUIController* controller_ = nullptr;
    ShownCount currencyShown_, distanceShown_;
    // What the health bar shows (the car's armour or Bob's health) once set.
    int healthShowsCar_ = -1;
    GetCoinsAndFuelOpener coinsAndFuel_;
    bool restartRequested_ = false;
    std::string planKey_ = "DAY *";
};
