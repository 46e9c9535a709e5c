#pragma once
// The hidden-object game's rules: three item kinds of the picture are drawn as tasks, one item of
// each is left visible somewhere, and the player taps them all before the clock runs out. A tap
// beside the items costs time; when the time is up one rewarded video may give time back. Every
// close pays the found items' boosters, keys and suit and stamps the cooldown.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "minigames/hidden/hidden_config.h"

namespace engine {
class GameObject;
class Random;
}  // namespace engine
class HiddenInGameTimer;
class HiddenView;

class HiddenLogic : public engine::Component {
public:
    struct HiddenItem {
        std::string name;
        const HiddenConfig::HiddenItemType* type = nullptr;
        engine::Handle<engine::GameObject> object;
        engine::GameObject* holder() const;
    };
    static constexpr int kCountOfTasks = 3;
    static constexpr const char* kPlacement = "Hidden";

    void Init(HiddenView* view, engine::GameObject* itemsContainer);
    void SetupGame();
    void OnItemFound(const HiddenItem& item);
    void OnBtnFakeClick();
    void OnTimeOver();
    void BuyTime(bool needAnim, std::function<void()> exitCallback);
    void OnLeaveGameClick();
    void OnDeclineLeaveClick();
    void OnLeaveGameConfirmed();
    void TryToQuit();
    void OnRefreshClick() { RefreshGame(); }
    void RefreshGame();
    void CloseGame(bool win, bool timeOut, bool tasksBarActive);
    float HowMuchGoldItemGives(const std::string& type) const;
    float HowMuchFuelItemGives(const std::string& type) const;
    static void SetTime();
    // Pays what a found item gives at the close: its booster, the sock count, the suit, the key.
    static void GetReward(const HiddenConfig::HiddenItemType& type);
    // The key of an item's name "Item_<key>_<suffix>".
    static std::string KeyOf(const std::string& objectName);
    // The index of the first cumulative range [cum[i-1], cum[i]) holding r, or -1.
    static int PickTask(const std::vector<float>& weights, float r);
    // The kinds' weights for this draw with the player's suits applied.
    std::vector<float> TaskWeights() const;

    void OnEnable() override;

    engine::Handle<HiddenView> _hiddenView;
    engine::Handle<engine::GameObject> _itemsContainer;
    engine::Handle<HiddenConfig> _hiddenConfig;
    engine::Handle<HiddenInGameTimer> _hiddenTimer;
    std::vector<engine::Handle<engine::GameObject>> _items;
    std::map<std::string, std::vector<HiddenItem>> _hiddenItemsDictionary;
    std::vector<const HiddenConfig::HiddenItemType*> _typesForTasks;
    std::vector<HiddenItem> _allItemsForTasks;
    std::vector<HiddenItem> rewardedItems;
    int _tasksCompleted = 0;
    int _countOfTasks = kCountOfTasks;
    bool gameIsActive = true;
    bool gameIsVideo = false;
    bool _gameIsFinished = false;
    bool _boughtTimeAlready = false;
    bool _isWinAnimGoing = false;
    bool noNeedForSecondAnim = false;
    bool closing = false;
    // The source of the draws; the world's when not set.
    engine::Random* random = nullptr;

private:
    engine::Random& Rng();
    void ScanMapForItems();
    void CreateDictionary();
    void SetupTasks();
    void FilterTaskedItems();
    void SetupButtonsOnItems();
    void OnTimeBought(bool needAnim);
    bool IsTask(const HiddenConfig::HiddenItemType* type) const;
    engine::Routine WaitForGameToClose(bool win, bool timeOut, bool tasksBarActive);
};
