/*
 * Runs a round of the hidden-object game on objects already placed in the picture. Init wires the
 * timer and resets the round, then SetupGame groups the objects by kind, draws the tasks and picks
 * the object to find for each. Taps arrive through OnItemFound and OnBtnFakeClick, the end of time
 * through OnTimeOver. CloseGame pays for the found items and starts the routine that plays the
 * ending and closes the view. Items and tasks hold pointers into the config's itemTypes, so that
 * vector must stay unchanged during a round.
 */
#include "minigames/hidden/hidden_logic.h"

#include <algorithm>

#include "core/achievements/achievement_item_actions.h"
#include "core/audio/audio.h"
#include "core/progress/progress.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "minigames/hidden/hidden_timer.h"
#include "minigames/hidden/hidden_view.h"
#include "minigames/mini_games_timer_manager.h"
#include "services/ads/advert_wrapper.h"
#include "services/analytics/analytics_manager.h"

namespace {
bool Owns(const char* suit) { return Progress::Player().boughtSuits.Get(suit); }
engine::Button* ButtonOf(engine::GameObject* o) { return o ? o->GetComponent<engine::Button>() : nullptr; }
}  // namespace

// The object to switch on or off for an item: its parent if it has one, so everything under that
// parent goes with it, else the object itself. Null when the object is gone.
engine::GameObject* HiddenLogic::HiddenItem::holder() const {
    engine::GameObject* o = object.Get();
    return o && o->parent() ? o->parent() : o;
}

// A generator set in `random` takes the place of the world's, which makes the draws repeatable
// when it is seeded.
engine::Random& HiddenLogic::Rng() { return random ? *random : world().random(); }

void HiddenLogic::OnEnable() { Audio::PlayAction(Audio::Action::OnMusicGameMan); }

// "Item_Sock_3" splits into an empty part, which is dropped, and "Sock_3", which gives "Sock";
// "SockItem_2" gives "Sock" as well. A name without "Item_" is cut at its first '_', and "Item_"
// alone gives an empty key.
std::string HiddenLogic::KeyOf(const std::string& objectName) {
    // The name split at "Item_" (empty parts dropped), first part, then split at "_", first part.
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= objectName.size()) {
        size_t at = objectName.find("Item_", start);
        std::string part = objectName.substr(start, at == std::string::npos ? std::string::npos : at - start);
        if (!part.empty()) parts.push_back(part);
        if (at == std::string::npos) break;
        start = at + 5;
    }
    if (parts.empty()) return "";
    const std::string& first = parts.front();
    return first.substr(0, first.find('_'));
}

void HiddenLogic::Init(HiddenView* view, engine::GameObject* itemsContainer) {
    _hiddenView = view;
    _itemsContainer = itemsContainer;
    // The timer keeps these callbacks, so they hold handles and do nothing once the logic or the
    // view is gone.
    engine::Handle<HiddenLogic> self = this;
    if (HiddenInGameTimer* timer = _hiddenTimer.Get()) {
        timer->OnTimeOverAct = [self] {
            if (HiddenLogic* l = self.Get()) l->OnTimeOver();
        };
        engine::Handle<HiddenView> v = view;
        timer->OnTimeChangedAct = [v](int seconds, bool red) {
            if (HiddenView* hv = v.Get()) hv->UpdateTimerText(seconds, red);
        };
        timer->SetWhiteColor();
    }
    rewardedItems.clear();
    _allItemsForTasks.clear();
    // WaitForGameToClose waits for this shared counter to reach 0, so a count left from an earlier
    // round would hold up the closing.
    HiddenCollectedItemController::objectsAreComing = 0;
    _gameIsFinished = false;
    gameIsActive = true;
    gameIsVideo = false;
    noNeedForSecondAnim = false;
    closing = false;
    SetupGame();
}

// The order matters: tasks are drawn before the objects are filtered by them, and the buttons come
// after both, since they depend on the tasks and skip objects switched off by the filter. The
// timer starts last, when the picture is ready.
void HiddenLogic::SetupGame() {
    _boughtTimeAlready = false;
    _items.clear();
    _hiddenItemsDictionary.clear();
    _typesForTasks.clear();
    _tasksCompleted = 0;
    ScanMapForItems();
    CreateDictionary();
    SetupTasks();
    FilterTaskedItems();
    SetupButtonsOnItems();
    if (HiddenView* view = _hiddenView.Get()) view->SetupTasksTexts(_typesForTasks);
    if (HiddenInGameTimer* timer = _hiddenTimer.Get()) timer->StartTimer(true);
}

void HiddenLogic::ScanMapForItems() {
    engine::GameObject* root = _itemsContainer.Get();
    if (!root) return;
    root->Walk(
        [&](engine::GameObject& o) {
            // Takes any object with "Item" in its name, a wider test than the "Item_" that KeyOf
            // splits at. The container itself is left out.
            if (&o != root && o.name().find("Item") != std::string::npos) _items.push_back(&o);
        },
        true);
}

void HiddenLogic::CreateDictionary() {
    HiddenConfig* config = _hiddenConfig.Get();
    for (auto& handle : _items) {
        engine::GameObject* o = handle.Get();
        if (!o) continue;
        std::string key = KeyOf(o->name());
        HiddenItem item;
        item.name = o->name();
        item.object = o;
        if (config)
            for (const auto& t : config->itemTypes)
                if (t.typeName == key) {
                    item.type = &t;
                    break;
                }
        // An object whose key matches no kind is kept with a null type. It can't become a task,
        // and OnItemFound ignores it.
        _hiddenItemsDictionary[key].push_back(item);
    }
}

// One weight per kind, in the order of itemTypes, so an index is valid in both. Owning Amigo takes
// the hat out of the draw, and owning a suit of a key's pair halves that key: the built-in
// KeySilver falls from 0.6 to 0.3. Without a config the list is empty.
std::vector<float> HiddenLogic::TaskWeights() const {
    std::vector<float> weights;
    HiddenConfig* config = _hiddenConfig.Get();
    if (!config) return weights;
    bool amigo = Owns("Amigo"), silver = Owns("BoyScout") || Owns("Tank"),
         gold = Owns("UltraForce") || Owns("Rasta");
    bool hatDone = false, silverDone = false, goldDone = false;
    for (const auto& t : config->itemTypes) {
        float w = std::max(0.0f, t.chanceOfBecomingTask);
        if (amigo && !hatDone && t.typeName == "HatAmigo") {
            w = 0;
            hatDone = true;
        } else if (silver && !silverDone && t.typeName == "KeySilver") {
            w /= 2;
            silverDone = true;
        } else if (gold && !goldDone && t.typeName == "KeyGold") {
            w /= 2;
            goldDone = true;
        }
        weights.push_back(w);
    }
    return weights;
}

// Lays the weights end to end as ranges of weight × 100 and returns the one that holds r. Weights
// 1, 0 and 0.5 give 0 to 100, nothing, and 100 to 150. The lower end is included and the upper is
// not, so r = 100 gives index 2. -1 means r lies outside them all.
int HiddenLogic::PickTask(const std::vector<float>& weights, float r) {
    float previous = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        float c = previous + weights[i] * 100;
        if (weights[i] > 0 && previous <= r && r < c) return static_cast<int>(i);
        previous = c;
    }
    return -1;
}

void HiddenLogic::SetupTasks() {
    HiddenConfig* config = _hiddenConfig.Get();
    if (!config) return;
    std::vector<float> weights = TaskWeights();
    std::vector<const HiddenConfig::HiddenItemType*> working;
    for (const auto& t : config->itemTypes) working.push_back(&t);
    _tasksCompleted = 0;
    for (int n = 0; n < _countOfTasks && !working.empty(); ++n) {
        float total = 0;
        for (float w : weights) total += w * 100;
        // With no weight left the draw stops, so a round can have fewer tasks than _countOfTasks.
        if (total <= 0) break;
        // r in [0, total): every draw with a weight left picks a kind.
        float r = std::min(Rng().Range(0.0f, total), std::nextafter(total, 0.0f));
        int pick = PickTask(weights, r);
        if (pick < 0) continue;
        _typesForTasks.push_back(working[pick]);
        // A drawn kind leaves both lists at the same index, which keeps them parallel and prevents
        // the same kind from being drawn twice.
        working.erase(working.begin() + pick);
        weights.erase(weights.begin() + pick);
    }
}

// Compares addresses, not names, so the pointer must come from the config's own itemTypes; a copy
// of a kind is never a task.
bool HiddenLogic::IsTask(const HiddenConfig::HiddenItemType* type) const {
    return type && std::find(_typesForTasks.begin(), _typesForTasks.end(), type) != _typesForTasks.end();
}

void HiddenLogic::FilterTaskedItems() {
    HiddenConfig* config = _hiddenConfig.Get();
    if (!config) return;
    for (const auto& t : config->itemTypes) {
        auto it = _hiddenItemsDictionary.find(t.typeName);
        if (it == _hiddenItemsDictionary.end() || it->second.empty()) {
            engine::Log::Warning("Hidden: the picture has no item of the kind \"" + t.typeName + "\"");
            continue;
        }
        auto& list = it->second;
        int k = Rng().Range(0, static_cast<int>(list.size()));
        bool task = IsTask(&t);
        // For a task kind only object k stays visible; for the others every one is hidden. Each
        // object of a kind needs its own holder: with two under one parent and k = 0, the step for
        // index 1 would switch that parent off again.
        for (int i = 0; i < static_cast<int>(list.size()); ++i)
            if (engine::GameObject* h = list[i].holder()) h->SetActive(task && i == k);
        // The list holds the tasks still to be found: OnItemFound removes from it, and the
        // time-out ending shows what remains.
        if (task) _allItemsForTasks.push_back(list[k]);
    }
    // A wider match than the kind HatAmigo: any item with "Hat" in its name goes, together with
    // its parent.
    if (Owns("Amigo"))
        for (auto& handle : _items)
            if (engine::GameObject* o = handle.Get(); o && o->name().find("Hat") != std::string::npos) {
                o->SetActive(false);
                if (o->parent()) o->parent()->SetActive(false);
            }
}

void HiddenLogic::SetupButtonsOnItems() {
    HiddenConfig* config = _hiddenConfig.Get();
    if (!config) return;
    engine::Handle<HiddenLogic> self = this;
    for (const auto& t : config->itemTypes) {
        auto it = _hiddenItemsDictionary.find(t.typeName);
        if (it == _hiddenItemsDictionary.end()) continue;
        bool task = IsTask(&t);
        for (const HiddenItem& item : it->second) {
            engine::GameObject* o = item.object.Get();
            if (!o || !o->activeSelf()) continue;
            engine::Button* b = ButtonOf(o);
            if (!b) continue;
            b->SetInteractable(task);
            // SetupGame can run again on the same objects through RefreshGame; old listeners would
            // otherwise pile up and answer one tap several times.
            b->onClick.RemoveAllListeners();
            if (task)
                b->onClick.AddListener([self, item] {
                    if (HiddenLogic* l = self.Get()) l->OnItemFound(item);
                });
        }
    }
}

// Pays boosters, keys, the Amigo suit and the sock achievement. Coins and fuel are not added here.
// The special rewards go by parts of the kind's name, so renaming such a kind in the config also
// drops its reward.
void HiddenLogic::GetReward(const HiddenConfig::HiddenItemType& type) {
    auto& g = Progress::game();
    if (type.givesBooster) {
        switch (type.boosterType) {
            case HiddenConfig::HiddenItemType::BoosterType::MAGNET: ++g.boostMagnet; break;
            case HiddenConfig::HiddenItemType::BoosterType::TURBO: ++g.boostTurbo; break;
            case HiddenConfig::HiddenItemType::BoosterType::TRIPLE_ROCKETS: ++g.boostTripleRockets; break;
            case HiddenConfig::HiddenItemType::BoosterType::Revive: ++g.boostRevive; break;
        }
    }
    const std::string& name = type.typeName;
    if (name.find("Sock") != std::string::npos)
        AchievementItemActions::IncreaseCounter(Progress::achievements().MasterOfTheSocks, 1);
    if (name.find("HatAmigo") != std::string::npos) Progress::Player().boughtSuits.Set("Amigo", true);
    if (name.find("KeySilver") != std::string::npos) ++g.silverKeys;
    if (name.find("KeyGold") != std::string::npos) ++g.goldenKeys;
}

void HiddenLogic::OnItemFound(const HiddenItem& item) {
    HiddenView* view = _hiddenView.Get();
    if ((view && view->CannotClickOnItem()) || !gameIsActive || !item.type) return;
    // A found item has been erased from the list, so a second tap finds nothing and can't count
    // twice.
    auto it = std::find_if(_allItemsForTasks.begin(), _allItemsForTasks.end(),
                           [&](const HiddenItem& i) { return i.object == item.object.Get(); });
    if (it == _allItemsForTasks.end()) return;  // found already
    AchievementItemActions::IncreaseCounter(Progress::achievements().Explorer, 1);
    Audio::PlayAction(Audio::Action::OnCollectionGameMan);
    if (view) view->HideAllDescriptionsExcept("none");
    if (engine::Button* b = ButtonOf(item.object.Get())) b->SetInteractable(false);
    if (view) view->OnCollectItemProcess(item.object.Get(), item.type->typeName);
    ++_tasksCompleted;
    if (view) view->SetTaskComplete(item.type->typeName);
    // Only noted here; the reward is paid in CloseGame, so items found before a time-out or a
    // confirmed leave are paid as well.
    rewardedItems.push_back(item);
    _allItemsForTasks.erase(it);
    // The game is won when every task drawn is found.
    if (_tasksCompleted >= static_cast<int>(_typesForTasks.size())) {
        // Set before closing, so that TryToQuit and the leave button do nothing while the ending
        // plays.
        _gameIsFinished = true;
        CloseGame(true, false, false);
    }
}

void HiddenLogic::OnBtnFakeClick() {
    // Without this check, taps made while the leave question or a video is open would still cost
    // time.
    if (!gameIsActive) return;
    Audio::PlayAction(Audio::Action::OnLoseGameMan);
    if (HiddenInGameTimer* timer = _hiddenTimer.Get())
        timer->MinusTime(_hiddenConfig ? _hiddenConfig->minusTimeCount : 0);
    if (HiddenView* view = _hiddenView.Get()) {
        view->ShowMinusTimeAnim();
        view->HideAllDescriptionsExcept("none");
    }
}

void HiddenLogic::OnTimeOver() {
    gameIsActive = false;
    _gameIsFinished = true;
    if (HiddenInGameTimer* timer = _hiddenTimer.Get()) timer->StopMusic();
    // Extra time can be bought once per round: the first time-out offers the finish window, the
    // next one after a purchase closes the game.
    if (_boughtTimeAlready) {
        CloseGame(false, true, true);
        return;
    }
    if (HiddenView* view = _hiddenView.Get()) view->ShowFinishWindow();
}

void HiddenLogic::BuyTime(bool needAnim, std::function<void()> exitCallback) {
    if (HiddenInGameTimer* timer = _hiddenTimer.Get()) timer->StopTimer();
    gameIsActive = false;
    gameIsVideo = true;
    engine::Handle<HiddenLogic> self = this;
    // Shared because `fail` is copied, once into the answer callback and once as the failure
    // callback; both copies use the same exit function.
    auto exit = std::make_shared<std::function<void()>>(std::move(exitCallback));
    auto fail = [self, exit] {
        HiddenLogic* l = self.Get();
        // gameIsVideo marks a request still waiting for its answer. The first failure clears it,
        // so a second one can't exit or close again.
        if (!l || !l->gameIsVideo) return;
        l->gameIsVideo = false;
        // No video: the game closes as a time-out, so close and back never face a dead screen.
        if (*exit) {
            (*exit)();
        } else {
            l->CloseGame(false, true, false);
        }
    };
    AdvertWrapper::instance().ShowVarnetVideo(
        true, kPlacement,
        [self, needAnim, fail](bool success) {
            HiddenLogic* l = self.Get();
            if (!l) return;
            if (!success) {
                fail();
                return;
            }
            Quillop::Analytics::AnalyticsManager::Log_Event("video", "ads_watched", "hidden", -1);
            l->OnTimeBought(needAnim);
            l->noNeedForSecondAnim = false;
            l->gameIsVideo = false;
        },
        fail, nullptr);
    // The reward animation starts here already, so the time-out ending in WaitForGameToClose
    // leaves it out if the video fails.
    noNeedForSecondAnim = true;
    if (HiddenView* view = _hiddenView.Get()) view->PlayRewardAnimation(false);
}

void HiddenLogic::OnTimeBought(bool needAnim) {
    // Undoes the flags set by OnTimeOver, so taps and the leave button work again, and records the
    // purchase so that the next time-out is final.
    gameIsActive = true;
    _gameIsFinished = false;
    _boughtTimeAlready = true;
    if (HiddenInGameTimer* timer = _hiddenTimer.Get())
        timer->AddTime(_hiddenConfig ? _hiddenConfig->buyTimeCount : 0);
    if (needAnim)
        if (HiddenView* view = _hiddenView.Get()) {
            view->PlayPanelsAnim(true, true, true, true, false);
            view->PlayRewardAnimation(false);
        }
}

void HiddenLogic::OnLeaveGameClick() {
    if (_gameIsFinished) return;
    Audio::PlayAction(Audio::Action::OnClick);
    if (HiddenView* view = _hiddenView.Get()) view->ShowLeaveGameWindow(true);
    if (HiddenInGameTimer* timer = _hiddenTimer.Get()) timer->StopTimer();
    // Taps in the picture are ignored while the question is open; OnDeclineLeaveClick turns them
    // back on and starts the timer again.
    gameIsActive = false;
}

void HiddenLogic::OnDeclineLeaveClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    if (HiddenView* view = _hiddenView.Get()) view->ShowLeaveGameWindow(false);
    if (HiddenInGameTimer* timer = _hiddenTimer.Get()) timer->StartTimer(false);
    gameIsActive = true;
}

void HiddenLogic::OnLeaveGameConfirmed() {
    Audio::PlayAction(Audio::Action::OnClick);
    _gameIsFinished = true;
    // With win and timeOut both false the closing routine skips the endings, though items already
    // found are still paid.
    CloseGame(false, false, false);
    gameIsActive = false;
}

// The first call opens the leave question, and a second one while it is open confirms it. Once the
// round is finished, calls do nothing.
void HiddenLogic::TryToQuit() {
    if (_gameIsFinished) return;
    HiddenView* view = _hiddenView.Get();
    if (view && view->LeaveGameWindowIsOpened()) {
        OnLeaveGameConfirmed();
    } else {
        OnLeaveGameClick();
    }
}

void HiddenLogic::RefreshGame() {
    for (auto& handle : _items)
        if (engine::GameObject* o = handle.Get()) {
            // Undoes what the last filter switched off, before SetupGame chooses anew. An object
            // left inactive would be passed over by SetupButtonsOnItems.
            o->SetActive(true);
            if (o->parent()) o->parent()->SetActive(true);
            if (engine::Button* b = ButtonOf(o)) b->SetInteractable(true);
        }
    if (HiddenView* view = _hiddenView.Get()) view->HideFinalPanel();
    SetupGame();
}

void HiddenLogic::CloseGame(bool win, bool timeOut, bool tasksBarActive) {
    // Several events can end a round; the first wins and later calls return, so rewards are paid
    // once. Init clears the flag.
    if (closing) return;
    closing = true;
    for (const HiddenItem& item : rewardedItems)
        if (item.type) GetReward(*item.type);
    SetTime();
    if (HiddenInGameTimer* timer = _hiddenTimer.Get()) timer->StopTimer();
    StartRoutine(WaitForGameToClose(win, timeOut, tasksBarActive));
}

// A win plays the cleared message and the gold, a time-out shows the missed items before the gold,
// and a confirmed leave goes straight to closing the view. All three first wait for collected
// objects still on their way.
engine::Routine HiddenLogic::WaitForGameToClose(bool win, bool timeOut, bool tasksBarActive) {
    HiddenView* view = _hiddenView.Get();
    if (view) view->HideAllDescriptionsExcept("none");
    gameIsActive = false;
    while (HiddenCollectedItemController::objectsAreComing > 0) co_await engine::WaitFrame();
    // Looked up again, as the view may have gone during the wait.
    view = _hiddenView.Get();
    if (!view) co_return;
    if (win) {
        view->ShowSceneClearedMessage();
        co_await engine::WaitSeconds(1);
        // Raised before the call, since the callback lowers it: set afterwards, it could overwrite
        // a callback that had already run, and the loop below would not end.
        _isWinAnimGoing = true;
        view->SendGoldToCollector([this] { _isWinAnimGoing = false; }, true);
        while (_isWinAnimGoing) co_await engine::WaitFrame();
        co_await engine::WaitSeconds(0.5);
    } else if (timeOut) {
        co_await engine::WaitSeconds(1);
        _isWinAnimGoing = true;
        // True when bought time has run out as well, false when the video for more time failed.
        // The second case brings the tasks back along with the resources.
        if (tasksBarActive) {
            view->ShowResources();
        } else {
            view->ShowTasksAndResources();
            if (!noNeedForSecondAnim) view->PlayRewardAnimation(false);
        }
        co_await engine::WaitSeconds(0.5);
        co_await view->ShowNotFoundItems(_allItemsForTasks);
        view->SendGoldToCollector([this] { _isWinAnimGoing = false; }, false);
        while (_isWinAnimGoing) co_await engine::WaitFrame();
        co_await engine::WaitSeconds(1);
    }
    if (HiddenView* v = _hiddenView.Get()) v->CloseGame();
}

// Gives 0 for an unknown name or without a config; if two kinds share a name, the first one
// counts.
float HiddenLogic::HowMuchGoldItemGives(const std::string& type) const {
    if (HiddenConfig* c = _hiddenConfig.Get())
        for (const auto& t : c->itemTypes)
            if (t.typeName == type) return t.currency;
    return 0;
}

float HiddenLogic::HowMuchFuelItemGives(const std::string& type) const {
    if (HiddenConfig* c = _hiddenConfig.Get())
        for (const auto& t : c->itemTypes)
            if (t.typeName == type) return t.fuel;
    return 0;
}

// CloseGame calls this however the round ended, so a round left early is recorded as played too.
void HiddenLogic::SetTime() { Progress::game().lastHiddenPlayedDate = MiniGamesTimerManager::NowText(); }
