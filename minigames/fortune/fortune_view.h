#pragma once
// The fortune wheel's screen: the spin button, the counters of coins, candy and boosters, the
// mascot's animations and the reward flights. A spin asked for here eats one candy first.
#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "engine/ui/ui_event.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class CoinsAnimation;
class Fortune;
class FortuneEffect;
class FreeCandyModel;
class FreeCandyView;

class FortuneView : public engine::Component {
public:
    engine::Handle<engine::Button> btnSpin, btnClick, btnGetCoins, btnCandy;
    engine::Handle<engine::Text> txtCoins, txtCandies, txtMagnet, txtTurbo, txtTripleRockets, txtRevive;
    engine::Handle<FortuneEffect> animEatCandy, animSpinStart, animEyesRotate, animEyesClip, animSmile,
        animWinShowSector, animWinMagnet, animWinTurbo, animWinTripleRockets, animWinRevive, animWinCoins,
        animLasVegas;
    engine::Handle<Fortune> fortune;
    // Shown for a moment when SPIN is pressed without candy; the "+" pulses with it.
    engine::Handle<engine::GameObject> noCandyHint;
    engine::Handle<FortuneEffect> animCandyPlus;
    std::function<void()> callbackClose = [] {};
    engine::Handle<CoinsAnimation> coinsEmitter;
    engine::Handle<FreeCandyView> freeCandyView;
    bool isSpinning = false;
    double clickDt = -1e9;

    static constexpr float kEatCandyCueAt = 1.0f;
    static constexpr double kClickCooldown = 1.0;
    static constexpr float kNoCandyHintSeconds = 2.0f;

    // Keeps the close action and opens the screen.
    void Show(std::function<void()> close);
    void UpdateValues();
    // The spin request of the spin button and the sectors.
    void FakeSpin();
    void PlayClick();
    void OnCandyBtnClick();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    FortuneView();
    ~FortuneView() override;

    void SpinStart();
    void SpinEnd(int sector);

private:
    engine::Routine FakeSpinning();
    void ShowNoCandyHint();
    engine::Routine HideNoCandyHintLater();
    engine::Routine SetupCoinsFly(int amount);
    engine::Routine WaitEndAnimation();
    void ArmSpinButton(bool armed);
    void ShowCandy(int candy);
    void FinishReward();

    std::unique_ptr<FreeCandyModel> _freeCandyModel;
    engine::EventToken startToken_ = 0, endToken_ = 0;
    engine::ListenerId clickListener_ = 0, candyListener_ = 0;
    bool listening_ = false;
};
