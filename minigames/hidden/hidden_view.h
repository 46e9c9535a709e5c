#pragma once
// What the player sees of the hidden-object game: the picture with its items, the clock, the
// three task slots, the leave and time-out windows, the flights of found items to their slots and
// the closing sequence that pays coins and fuel and leaves the screen.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/ui/ui_event.h"
#include "minigames/hidden/hidden_logic.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class CoinsAnimation;
class FortuneEffect;
class HiddenFinishWindow;

// The sprite and the texts of an item kind.
struct HiddenKindLook {
    static std::string Sprite(const std::string& typeName);
    static const char* Name(const std::string& typeName);
    static const char* Description(const std::string& typeName);
};

// A bar that slides between its place and a hidden place off to one side, in game time.
class HiddenSlide : public engine::Component {
public:
    void Awake() override;
    void Update() override;
    void Show(bool show);
    void Snap(bool show);
    bool IsPlaying() const { return playing_; }
    bool shown() const { return shown_; }
    engine::Vec2 hiddenOffset{0, 300};
    float seconds = 0.35f;
    bool fade = false;  // fades its graphics instead of moving
    float fadeTo = 1;   // the alpha when shown

private:
    void Apply(float p);
    engine::Vec3 rest_{};
    bool restKnown_ = false;
    bool shown_ = true;
    bool playing_ = false;
    float p_ = 1;
};

class HiddenTaskContainer : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void SetType(const std::string& type);
    void SetCompleted();
    void OnDescriptionClick();
    void CloseDescription();
    bool found() const;

    engine::Handle<class HiddenView> view;
    engine::Handle<engine::GameObject> foundObject, notFoundObject, descriptionPanel, iconsPanel, glowPanel;
    engine::Handle<engine::Button> buttonDescription;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> nameText, descriptionText;
    std::string currentItem;

private:
    engine::ListenerId listener_ = 0;
};

// A flying copy of a found item (to its task slot), or of a paid one (rising away).
class HiddenCollectedItemController : public engine::Component {
public:
    static inline int objectsAreComing = 0;
    void SetType(const std::string& type);
    void Init(engine::Vec3 start, engine::Vec3 end, const std::string& type, bool isBezier);
    // "itm_collectIn" (show and reward), "show_item", "itm_collectOut" (reward) or "hide_item".
    void StartAnimation(bool show, bool reward);
    // The point of the flight at u (0..1): a quadratic Bezier that bows upward, or a straight line.
    static engine::Vec3 FlightPoint(engine::Vec3 start, engine::Vec3 end, bool bezier, float u);
    void Update() override;
    void OnDisable() override;

    engine::Handle<engine::Image> image;
    engine::Handle<FortuneEffect> _animationController;
    std::string currentType;
    engine::Vec3 start{}, end{};
    float timeCounter = 0;
    float totalTime = 0.6f;
    bool isInited = false;
    bool _isBezier = true;
    bool counts = true;  // a found-item flight that the closing sequence waits for
};

// The red ring that marks a task item not found when the time ran out.
class HiddenNotFound : public engine::Component {
public:
    void SetType(const std::string& type) { currentType = type; }
    void StartAnimation();
    bool IsPlaying() const;
    engine::Handle<FortuneEffect> _animationController;  // "show_unfound"
    std::string currentType;
};

class HiddenView : public engine::Component {
public:
    static constexpr const char* kRootName = "HiddenRoot";

    void OnEnable() override;
    void OnDisable() override;
    void UpdateTimerText(int seconds, bool red);
    static std::string TimerText(int seconds);
    void PlayPanelsAnim(bool show, bool timer, bool tasks, bool close, bool resources);
    void PlayRewardAnimation(bool show);
    void ShowFinishWindow();
    void ShowLeaveGameWindow(bool show);
    void ShowSceneClearedMessage();
    void ShowTasksAndResources();
    void ShowResources();
    void HideFinalPanel();
    void SetupTasksTexts(const std::vector<const HiddenConfig::HiddenItemType*>& kinds);
    void SetTaskComplete(const std::string& type);
    void HideAllDescriptionsExcept(const std::string& type);
    bool CannotClickOnItem() const;
    void ShowMinusTimeAnim();
    void OnCollectItemProcess(engine::GameObject* item, const std::string& type);
    engine::Routine ShowNotFoundItems(std::vector<HiddenLogic::HiddenItem> remaining);
    void SendGoldToCollector(std::function<void()> callback, bool isWin);
    void OnAnimationFinished() { _somethingIsAnimating = false; }
    void OnItemFlyCompleted(const std::string& type);
    void CloseGame();
    bool LeaveGameWindowIsOpened() const;
    const std::vector<engine::Handle<HiddenTaskContainer>>& GetTasksContainers() const { return _tasks; }

    engine::Handle<engine::Button> _fakeInputButton, _refreshButton, _closeButton, _buttonConfirmLeave,
        _buttonDeclineLeave;
    engine::Handle<HiddenLogic> _hiddenLogic;
    engine::Handle<engine::GameObject> _itemsContainer;
    engine::Handle<engine::Text> _timerText, _coinsText, _fuelText;
    engine::Handle<engine::GameObject> _sceneClearedObject, _leaveGameWindow, _coinsBank, _fuelBank,
        _infiniteFuel, flyAnimMarker, collectEmitter;
    engine::Handle<HiddenFinishWindow> _hiddenFinishWindow;
    engine::Handle<engine::GameObject> _rewardsWindow;
    engine::Handle<HiddenSlide> _rewardsWindowAnimation, _animCloseButton, _animTimer, _animTasks,
        _animResource;
    engine::Handle<CoinsAnimation> _coinsEmittor;
    std::vector<engine::Handle<FortuneEffect>> minusTimeAnimations;
    std::vector<engine::Handle<HiddenTaskContainer>> _tasks;
    std::vector<engine::Handle<HiddenCollectedItemController>> _collectedItems, _itemsToShowAsReward;
    std::vector<engine::Handle<HiddenNotFound>> _itemsNotFound;
    bool _somethingIsAnimating = false;
    float _tmpTime = 0;

private:
    engine::Routine CollectItem(engine::Handle<engine::GameObject> item, std::string type);
    engine::Routine Payout(std::function<void()> callback, bool isWin);
    engine::Routine RiseReward(engine::Handle<HiddenCollectedItemController> copy, engine::Vec3 from);
    std::vector<engine::ListenerId> listeners_;
    engine::EventToken quitToken_ = 0;
    int pendingFlights_ = 0;
};

// The time-out offer: more time for a video, or the end; it closes itself after five seconds.
class HiddenFinishWindow : public engine::Component {
public:
    static constexpr float kSeconds = 5;
    static constexpr float kCloseAt = 5.5f;
    static std::string CountdownText(float elapsed);
    void OnEnable() override;
    void OnDisable() override;
    void OnBuyTimeClick();
    void OnExitGameButton();
    void Close();

    engine::Handle<engine::Button> _buyTimeButton, _exitGameButton;
    engine::Handle<engine::Text> _textTimer;
    engine::Handle<HiddenLogic> _hiddenLogic;
    bool _clickedYes = false;

private:
    engine::Routine Countdown();
};
