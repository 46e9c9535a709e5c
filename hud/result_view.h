#pragma once
// The result window: slides in over the race, counts the race's coins up line by line with a
// ticking sound, offers a video for 15 percent more, reminds of the gift box, marks a new best
// distance, and leads back to the map (or to the final comic after the whole trip). The coins
// shown were banked by the race; the window credits only the video bonus.
#include "engine/core/handle.h"
#include "engine/object/component.h"

class AudioAction;
class CoinsAnimationGUI;
namespace engine {
class AnimationPlayer;
class Button;
class GameObject;
class Text;
}  // namespace engine

class GUIResultView;

class GUIResultModel : public engine::Component {
public:
    engine::Handle<GUIResultView> _view;
    void OnButtonHomeClick();
    void OnVideoEnableClick(int total, int videoCoins);
    void GetRewardForVideo(int total, int videoCoins);

private:
    bool leaving_ = false;
};

class GUIResultView : public engine::Component {
public:
    // The video bonus of a total: 15 percent, truncated.
    static int VideoCoins(int total);

    engine::Handle<GUIResultModel> model;
    engine::Handle<engine::Text> _textDay, _textDistanceCoins, _textCollectedCoins, _textEnemyCoins,
        _textAllCoins;
    engine::Handle<engine::Text> _textVideoReward, _textVideoRewardDisabled;
    engine::Handle<engine::Button> _buttonHome, _buttonVideoEnabled;
    engine::Handle<engine::GameObject> _buttonObjectVideoDisabled;
    engine::Handle<engine::AnimationPlayer> _boxAnimation, _bestDistanceAnim, _windowAnim, _shadowAnim;
    engine::Handle<CoinsAnimationGUI> _coinsAnimationGUI;
    int videoCoins = 0;
    int totalCoins = 0;
    bool showInterstitial = true;

    void Init();
    void ShowWindow(bool isConnected);
    void SetResultPayment(int enemy, int distance, int collected, int days);
    void HideWindow();
    void SetBestDistance();
    void AddtotalCoins(int total, int need);
    void ChangeStateOfAdvertButton();
    // The tally has written its last number.
    bool countingEnded() const { return countingEnded_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Opening();
    engine::Routine BoxReminder();
    engine::Routine Payment(int enemy, int distance, int collected);
    engine::Routine TextCounter(engine::Handle<engine::Text> label, int current, int need, bool* done);
    engine::Routine TickSound();

    bool isInited_ = false;
    bool countingEnded_ = false;
    bool lineDone_ = false, totalDone_ = false, videoDone_ = false;
    engine::RoutineHandle soundRoutine_{};
    engine::Handle<AudioAction> tick_;
};
