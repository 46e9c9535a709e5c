#pragma once
// The list of the classic achievements (scene "Achievements", root "AchievementsRoot"): a row
// each with its icon, name and description and one of three states; rows in progress first, the
// most advanced at the top.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class AchievementItem;
class AchievementsView;

class AchievementContainer : public engine::Component {
public:
    engine::Handle<AchievementsView> _achievementsView;
    engine::Handle<engine::GameObject> _typeOfAchievementsTransform, _openedAchievementTransform,
        _completedAchievementTransform, _claimedAchievementTransform;
    engine::Handle<engine::Text> _textAchievementName, _textAchievementDescription, _textAchievementReward,
        _textAchievementProgress;
    engine::Handle<engine::Image> _progressFill;
    engine::Handle<engine::Button> _btnClaimReward;
    AchievementItem* currentAchievement = nullptr;
    int creationIndex = 0;

    void OnEnable() override;
    void OnDisable() override;
    // Shows a row (keeping the item it has when given none).
    void Init(AchievementItem* achievement);
    // Progress, highest first.
    bool CompareTo(const AchievementContainer& other) const;
    void OnBtnClaimRewardClick();
};

class AchievementsView : public engine::Component {
public:
    static constexpr const char* kRoot = "AchievementsRoot";
    // Makes one row under the list's content (the scene's row layout).
    std::function<AchievementContainer*(engine::GameObject& content)> makeRow;
    engine::Handle<engine::GameObject> _contentTransform;
    engine::Handle<engine::Button> _closeButton;
    std::vector<engine::Handle<AchievementContainer>> achievementContainers, _containers;
    // The items to list (the classic achievements unless a test gives its own).
    std::vector<AchievementItem*> items;
    bool useManager = true;

    void OnEnable() override;
    void OnDisable() override;
    void Setup();
    void SortContainers();
    void OnCloseClick();
};

namespace engine {
class World;
}
// Registers the scene "Achievements".
void RegisterAchievementsScene(engine::World& world);
