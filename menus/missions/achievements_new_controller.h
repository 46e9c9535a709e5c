#pragma once
// The three rotating missions of the menu: a panel with one slot per mission, the draw of a new
// mission for a slot and the take button that pays a finished mission's reward.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "menus/achievements_new_config.h"

namespace engine {
class AnimationPlayer;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class AchievementsNew_Controller;

// One mission slot of the panel.
class AchievementsNew_Panel : public engine::Component {
public:
    engine::Handle<engine::Button> TakeBtn;
    engine::Handle<engine::Image> Icon;
    std::vector<std::string> iconSprites;  // by table position
    engine::Handle<engine::Text> Name, Info, WinCounter, ProgressText;
    engine::Handle<engine::Image> ProgressImg;
    engine::Handle<engine::GameObject> RevardCoinsObj, RevardKeysObj, RevardFuelObj, DoneObj;
    engine::Handle<engine::Text> RevardCoinsText, RevardKeysText, RevardFuelText;
    AchievementsNew_Config::AchRewardType _tupe = AchievementsNew_Config::AchRewardType::none;
    int _pos = 1;
    int _rewardValue = 0;
    int _toWinValue = 0;
    bool _rewardVisible = false;
    int counter = 60;

    void Init(AchievementsNew_Controller* controller, int pos);
    void ReTranslate();
    void PressTakeRevard();
    int GetNumToWin() const { return _toWinValue; }
    // The slot's counter and the refresh of its progress and take button.
    int SlotCounter() const;
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Handle<AchievementsNew_Controller> _controller;
    std::string description_;
    std::string name_;
};

class AchievementsNew_Controller : public engine::Component {
public:
    static constexpr int kRelaxAfter = 20;    // attempts before the difficulty stops counting
    static constexpr int kMaxAttempts = 400;  // a table that offers nothing leaves the slot empty

    engine::Handle<engine::Button> ShowBut, CloseBtn;
    engine::Handle<engine::AnimationPlayer> ShowAnimator;
    engine::Handle<engine::GameObject> MarkerNew, Root;
    std::array<engine::Handle<AchievementsNew_Panel>, 3> Panels;
    std::array<std::string, 3> _currentAchName;
    int CountToGnr = 0;
    int counter = 0;
    // A number 0..999 for the draw (the world's random numbers unless a test sets it).
    std::function<int()> drawNumber;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Draws a new mission into slot pos (1 to 3); false when the table offers none.
    bool RegenerateAch(int pos);
    void Show();
    void ClosePress();
    void TakePress(int pos);
    void RefreshLanguege();
    void ReInitSuit();
    bool isOpen() const { return open_; }

    static std::string& SavedName(int pos);
    static int& SavedCounter(int pos);

private:
    bool Acceptable(int position, int pos) const;
    void ReadNames();
    bool open_ = false;
    bool emptyLogged_ = false;
};
