/*
 * Runs three mission slots whose names and counters live in Progress and whose goals and rewards
 * come from AchievementsNew_Config. At Start the controller clears stale names, draws missions for
 * empty slots and calls Init on the panels; after that each panel polls its saved counter and
 * offers the take button once the goal is met. Taking the reward pays it, calls back into
 * RegenerateAch, which refills the slot and runs Init on the same panel, and then saves. The draw
 * compares candidates with _currentAchName, a copy of the saved names, so ReadNames has to follow
 * a direct change of those names.
 */
#include "menus/missions/achievements_new_controller.h"

#include <algorithm>

#include "core/audio/audio.h"
#include "core/progress/progress.h"
#include "core/shop/shop_manager.h"
#include "engine/anim/animation_player.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/interface_controllers_view.h"
#include "menus/menu_window_kit.h"
#include "menus/settings_window_model.h"

using namespace engine;
using Config = AchievementsNew_Config;

namespace {
void SetShown(const Handle<GameObject>& o, bool shown) {
    if (GameObject* g = o.Get()) g->SetActive(shown);
}
void Replace(std::string& s, char what, const std::string& with) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // character can't loop for ever.
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + with.size()))
        s.replace(p, 1, with);
}
}  // namespace

// Returns a reference into the progress record, so assigning to the result or clearing it changes
// the player's progress directly. Slots count from 1, and a number other than 1 or 2 lands on slot
// 3.
std::string& AchievementsNew_Controller::SavedName(int pos) {
    auto& a = Progress::achievements();
    return pos == 1 ? a.CurrentAchName1 : pos == 2 ? a.CurrentAchName2 : a.CurrentAchName3;
}

int& AchievementsNew_Controller::SavedCounter(int pos) {
    auto& a = Progress::achievements();
    return pos == 1 ? a.CounterAch1 : pos == 2 ? a.CounterAch2 : a.CounterAch3;
}

// ---- panel ----

void AchievementsNew_Panel::OnEnable() {
    // Starting at 60 makes the first Update refresh at once instead of a full round later.
    counter = 60;
    if (Button* b = TakeBtn.Get()) b->onClick.AddListener(this, [this] { PressTakeRevard(); });
}

void AchievementsNew_Panel::OnDisable() {
    if (Button* b = TakeBtn.Get()) b->onClick.RemoveAllListeners();
}

int AchievementsNew_Panel::SlotCounter() const { return AchievementsNew_Controller::SavedCounter(_pos); }

// Copies the slot's mission into the panel's own fields and redraws it. It runs again after each
// successful draw, so the former mission's take button is hidden first; the closing Refresh brings
// it back if the saved counter already meets the goal.
void AchievementsNew_Panel::Init(AchievementsNew_Controller* controller, int pos) {
    _controller = controller;
    _pos = pos;
    if (Button* b = TakeBtn.Get()) b->gameObject().SetActive(false);
    _rewardVisible = false;
    counter = 60;
    const std::string& name = AchievementsNew_Controller::SavedName(pos);
    const auto& list = Config::instance().Achievs;
    const bool empty = name.empty() || list.empty();
    // The position means something only for a filled slot, so the uses below test empty first.
    const int position = Config::GetIndexByName(name);
    const Config::Ach none{};
    const Config::Ach& ach = empty ? none : list[position];
    _rewardValue = ach.RewardValue;
    _toWinValue = ach.ValueToWin;
    _tupe = ach.RewardType;
    name_ = empty ? "NO MISSION" : ach.Name;
    description_ = empty ? "NO MISSION INFO" : ach.Description;
    if (Image* icon = Icon.Get()) {
        // The table may be longer than the icon list: with 20 sprites, position 20 hides the icon
        // instead of reading past the end.
        const bool has = !empty && position < static_cast<int>(iconSprites.size());
        icon->gameObject().SetActive(has);
        if (has) icon->SetSprite(iconSprites[position]);
    }
    ReTranslate();
    if (Text* t = WinCounter.Get()) t->SetText(std::to_string(_toWinValue));
    if (Image* fill = ProgressImg.Get()) fill->fillAmount = 0;
    SetShown(RevardCoinsObj, _tupe == Config::AchRewardType::Coins);
    SetShown(RevardKeysObj, _tupe == Config::AchRewardType::Keys);
    SetShown(RevardFuelObj, false);
    if (Text* t = RevardCoinsText.Get()) t->SetText(std::to_string(_rewardValue));
    if (Text* t = RevardKeysText.Get()) t->SetText(std::to_string(_rewardValue));
    Refresh();
}

// The untranslated texts are kept in the panel, so a language change can translate from the source
// again. The goal goes in after translation, which lets each language place the * where it needs
// it: "Collect * coins" with a goal of 50 becomes "Collect 50 coins".
void AchievementsNew_Panel::ReTranslate() {
    if (Text* t = Name.Get()) t->SetText(menu_kit::Tr(name_));
    if (Text* t = Info.Get()) {
        std::string s = menu_kit::Tr(description_);
        Replace(s, '*', std::to_string(_toWinValue));
        t->SetText(s);
    }
}

void AchievementsNew_Panel::Refresh() {
    const int have = SlotCounter();
    // Asking for a goal above zero also keeps the division below from dividing by zero.
    const bool hasMission = !AchievementsNew_Controller::SavedName(_pos).empty() && _toWinValue > 0;
    // The counter may run past the goal: 3 of 12 fills 0.25 of the bar, while 15 of 12 stops at a
    // full bar and the text "12 / 12".
    if (Image* fill = ProgressImg.Get())
        fill->fillAmount = hasMission ? std::clamp(static_cast<float>(have) / _toWinValue, 0.0f, 1.0f) : 0;
    if (Text* t = ProgressText.Get())
        t->SetText(hasMission
                       ? std::to_string(std::min(have, _toWinValue)) + " / " + std::to_string(_toWinValue)
                       : "");
    // Once shown, the button stays until the reward is taken or Init runs; later refreshes skip
    // this block.
    if (!_rewardVisible && hasMission && have >= _toWinValue) {
        if (Button* b = TakeBtn.Get()) b->gameObject().SetActive(true);
        _rewardVisible = true;
    }
    SetShown(DoneObj, _rewardVisible);
}

void AchievementsNew_Panel::Update() {
    // Progress is polled on every 60th update, so a goal reached while the panel is active can
    // take that long to show.
    if (++counter < 60) return;
    counter = 0;
    Refresh();
}

void AchievementsNew_Panel::PressTakeRevard() {
    // Paid once: the button is gone until the new mission is finished.
    if (!_rewardVisible) return;
    _rewardVisible = false;
    if (Button* b = TakeBtn.Get()) b->gameObject().SetActive(false);
    if (_tupe == Config::AchRewardType::Keys) {
        Progress::game().goldenKeys += _rewardValue;
        if (auto* c = _controller.Get()) c->ReInitSuit();
    } else if (_tupe == Config::AchRewardType::Coins) {
        Progress::game().currency += _rewardValue;
    }
    // Raised after the balance has changed, so listeners that read it get the new amount.
    InterfaceControllersView::OnCurrencyChangedAct.Raise();
    Audio::PlayAction(Audio::Action::OnBuyItem);
    if (auto* c = _controller.Get()) {
        // RegenerateAch only ever raises this count, so its callers clear it first; left at 400,
        // it would end the next draw before the first attempt.
        c->CountToGnr = 0;
        c->RegenerateAch(_pos);
    }
    counter = 0;
    // Saving comes last, so the reward and the mission that follows it are written together.
    Progress::Save();
}

// ---- controller ----

void AchievementsNew_Controller::OnEnable() {
    SubscribeWhileEnabled(SettingsWindowModel::changeLanguage, [this] { RefreshLanguege(); });
    if (Button* b = ShowBut.Get()) b->onClick.AddListener(this, [this] { Show(); });
}

void AchievementsNew_Controller::OnDisable() {
    if (Button* b = ShowBut.Get()) b->onClick.RemoveAllListeners();
    if (Button* b = CloseBtn.Get()) b->onClick.RemoveAllListeners();
}

void AchievementsNew_Controller::ReadNames() {
    for (int p = 1; p <= 3; ++p) _currentAchName[p - 1] = SavedName(p);
}

void AchievementsNew_Controller::Start() {
    const auto& list = Config::instance().Achievs;
    // A retired mission ("Social") or one the table no longer has would hold its slot for ever.
    for (int p = 1; p <= 3; ++p) {
        // A reference, so the clear below empties the saved slot itself and the loop further down
        // sees it as free.
        std::string& name = SavedName(p);
        const bool known =
            std::any_of(list.begin(), list.end(), [&](const Config::Ach& a) { return a.Name == name; });
        if (name == "Social" || (!name.empty() && !known)) name.clear();
    }
    // Must come after the stale names are cleared, since both the search for empty slots and the
    // draw look at this copy.
    ReadNames();
    for (int p = 1; p <= 3; ++p)
        if (_currentAchName[p - 1].empty()) {
            CountToGnr = 0;
            RegenerateAch(p);
        }
    for (int p = 1; p <= 3; ++p)
        if (AchievementsNew_Panel* panel = Panels[p - 1].Get()) panel->Init(this, p);
    SetShown(MarkerNew, false);
}

bool AchievementsNew_Controller::Acceptable(int position, int pos) const {
    const auto& list = Config::instance().Achievs;
    const Config::Ach& ach = list[position];
    if (ach.Type == Config::AchType::none || ach.RewardType == Config::AchRewardType::none) return false;
    // All three names are compared, the slot's own old one included, so a mission just finished
    // isn't drawn again straight away.
    for (const std::string& n : _currentAchName)
        if (Config::GetIndexByName(n) == position) return false;
    // The highest level is asked first: Level3 gives 3 whether or not Level2 is set, and with
    // neither the difficulty is 1.
    const int difficulty = Progress::game().gameLevels.Get("Level3")   ? 3
                           : Progress::game().gameLevels.Get("Level2") ? 2
                                                                       : 1;
    // The current attempt is already counted here, so attempts 1 to 20 must match the difficulty
    // and from 21 on any difficulty passes. The other tests hold for every attempt.
    if (CountToGnr <= kRelaxAfter &&
        std::find(ach.DifficultyList.begin(), ach.DifficultyList.end(),
                  static_cast<Config::AchDifficulty>(difficulty)) == ach.DifficultyList.end())
        return false;
    // Never a mission that can't be done: everything to buy already owned.
    auto allOwned = [](const std::vector<ShopManager::Item>& items, const ProgressRecords::ItemsList& owned) {
        return std::all_of(items.begin(), items.end(),
                           [&](const ShopManager::Item& i) { return owned.Get(i.name); });
    };
    const auto& shop = ShopManager::instance();
    if (ach.Name == "Amigo" && (shop.suits.empty() || allOwned(shop.suits, Progress::Player().boughtSuits)))
        return false;
    if (ach.Name == "Gun Master" && (shop.guns.empty() || allOwned(shop.guns, Progress::Player().boughtGuns)))
        return false;
    (void)pos;
    return true;
}

// Draws numbers until one leads to an acceptable table row, and writes nothing to the slot before
// that. The count of attempts is shared with Acceptable, which loosens its rules as it grows.
bool AchievementsNew_Controller::RegenerateAch(int pos) {
    if (pos < 1 || pos > 3) return false;
    const auto& list = Config::instance().Achievs;
    const int n = static_cast<int>(list.size());
    // Leaving here also keeps 1000 / n below from dividing by zero. The flag limits the message to
    // once per controller.
    if (n == 0) {
        if (!emptyLogged_) Log::Error("Achievements_new: the missions table is empty; the slots stay empty");
        emptyLogged_ = true;
        return false;
    }
    auto draw = drawNumber ? drawNumber : [this] { return world().random().Range(0, 1000); };
    // Splits 0..999 into bands of w numbers, one band per row: with 20 rows w is 50, and a draw of
    // 730 gives row 14. Leftover numbers go to row 0: with 30 rows w is 33, and 990 to 999 give
    // 30, which is past the end. The max keeps w at 1 for a table of more than 1000 rows.
    const int w = std::max(1, 1000 / n);
    auto other = [this](int slot) { return Config::GetIndexByName(_currentAchName[slot - 1]); };
    const int others[3][2] = {{2, 3}, {1, 3}, {1, 2}};
    int accepted = -1;
    while (CountToGnr < kMaxAttempts) {
        const int c = draw();
        int position = c / w;
        if (position >= n) position = 0;
        // Counted before the tests, so refused draws use up attempts too and the loop is sure to
        // end.
        ++CountToGnr;
        if (position >= 14 && position <= 18) {
            const int a = other(others[pos - 1][0]);
            const int b = other(others[pos - 1][1]);
            if (a >= 14 && b < 19) continue;
            if (Progress::achievements().LastDeathBossNum > 4) continue;
            // Rows 14 to 18 are handed out in order, not by chance: whichever of them was drawn,
            // LastDeathBossNum picks the row, so 2 gives row 16. A value above 4 would leave the
            // range, and a shorter table is caught by the next check.
            position = 14 + Progress::achievements().LastDeathBossNum;
            if (position >= n) continue;
        }
        if (!Acceptable(position, pos)) continue;
        accepted = position;
        break;
    }
    // Logged even when a mission was found, since it then took more attempts than the difficulty
    // rule lasts.
    if (CountToGnr > kRelaxAfter) Log::Error("!!!! ERROR! CountToGnr > 20!!!!");
    if (accepted < 0) {
        Log::Error("Achievements_new: no mission fits slot " + std::to_string(pos) + "; it stays empty");
        return false;
    }
    _currentAchName[pos - 1] = list[accepted].Name;
    // Name and counter must be in place before Init, which reads both: the old counter could make
    // the new mission look finished at once.
    SavedName(pos) = list[accepted].Name;
    SavedCounter(pos) = 0;
    // Moves the sequence on, so the next draw from this range gives the following row.
    if (accepted >= 14 && accepted <= 18) Progress::achievements().LastDeathBossNum += 1;
    if (AchievementsNew_Panel* panel = Panels[pos - 1].Get()) panel->Init(this, pos);
    ReadNames();
    return true;
}

void AchievementsNew_Controller::Update() {
    if (++counter < 60) return;
    counter = 0;
    bool any = false;
    // The goal is read from the panel, so a slot without a panel, or with a goal of zero, doesn't
    // light the marker.
    for (int p = 1; p <= 3; ++p)
        if (AchievementsNew_Panel* panel = Panels[p - 1].Get())
            any = any || (!SavedName(p).empty() && panel->GetNumToWin() > 0 &&
                          SavedCounter(p) >= panel->GetNumToWin());
    SetShown(MarkerNew, any);
}

void AchievementsNew_Controller::Show() {
    Audio::PlayAction(Audio::Action::OnClick);
    SetShown(Root, true);
    open_ = true;
    // Refreshed at once, so the window doesn't open with numbers left from the last poll.
    for (auto& p : Panels)
        if (AchievementsNew_Panel* panel = p.Get()) panel->Refresh();
    if (AnimationPlayer* a = ShowAnimator.Get()) a->Play("missions_show");
    if (Button* b = CloseBtn.Get()) {
        // Show can run again while the window is open; removing first keeps one click from calling
        // ClosePress several times.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(this, [this] { ClosePress(); });
    }
}

void AchievementsNew_Controller::ClosePress() {
    Audio::PlayAction(Audio::Action::OnClick);
    open_ = false;
    // The callback holds its own copy of the handle instead of this, so it doesn't reach into the
    // controller when it runs.
    Handle<GameObject> root = Root;
    if (AnimationPlayer* a = ShowAnimator.Get())
        menu_kit::PlayThen(*a, "missions_hide", [root] { SetShown(root, false); });
    else
        SetShown(root, false);
    if (Button* b = CloseBtn.Get()) b->onClick.RemoveAllListeners();
}

void AchievementsNew_Controller::TakePress(int pos) {
    Audio::PlayAction(Audio::Action::OnBuyItem);
    CountToGnr = 0;
    RegenerateAch(pos);
}

void AchievementsNew_Controller::RefreshLanguege() {
    for (auto& p : Panels)
        if (AchievementsNew_Panel* panel = p.Get()) panel->ReTranslate();
}

void AchievementsNew_Controller::ReInitSuit() {
    // Bob keeps his suit: the office only refreshes its suits for the new keys.
    InterfaceControllersView::OnKeyBankChangedAct.Raise();
}
