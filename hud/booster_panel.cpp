/*
 * Runs the booster menu before a race and the revive offer during it, both on top of the saved
 * counts and coins in Progress. AttachEvents ties the buttons to Buy and BuyRevive; these check
 * the request, call the owner's Act callbacks, change the saved numbers and refresh the widgets.
 * The bought array and isReviveBuyed limit each item to one use until they are reset. The revive
 * offer also depends on _reviveIsActive and videoPending_, which keep late animation and video
 * answers from acting on an offer that has moved on.
 */
#include "hud/booster_panel.h"

#include <map>

#include "core/audio/audio.h"
#include "core/game/game.h"
#include "core/progress/progress.h"
#include "engine/anim/animation_player.h"
#include "engine/app/trace.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "hud/hud_race.h"
#include "menus/achievements_new_config.h"
#include "services/ads/advert_wrapper.h"

using engine::GameObject;
using engine::Handle;

namespace {
// A handle that gives no object is passed over, so optional widgets may stay unset.
void Active(const Handle<GameObject>& h, bool on) {
    if (auto* o = h.Get()) o->SetActive(on);
}
// Gives a reference into the saved progress, so Buy takes one from stock by changing it directly.
int& Stock(IGUIBoosterPanel::Booster b) {
    auto& g = Progress::game();
    switch (b) {
        case IGUIBoosterPanel::Booster::Magnet: return g.boostMagnet;
        case IGUIBoosterPanel::Booster::Turbo: return g.boostTurbo;
        default: return g.boostTripleRockets;
    }
}
// The mission of the missions table each booster counts for.
int MissionEntry(IGUIBoosterPanel::Booster b) {
    switch (b) {
        case IGUIBoosterPanel::Booster::Magnet: return 3;
        case IGUIBoosterPanel::Booster::Turbo: return 7;
        default: return 8;
    }
}
}  // namespace

int IGUIBoosterPanel::Price(Booster booster, const std::string& level) {
    // Each row is indexed by the Booster value, so its order must stay magnet, turbo, triple
    // rockets: Turbo at Level2 is entry 1, 800 coins.
    static const std::map<std::string, std::array<int, 3>> prices = {
        {"Level1", {400, 600, 1000}},
        {"Level2", {600, 800, 1500}},
        {"Level3", {1000, 1200, 2000}},
        {"Level4", {1300, 1500, 3000}},
    };
    auto it = prices.find(level);
    if (it == prices.end()) return -1;
    return it->second[static_cast<size_t>(booster)];
}

engine::Event<>& IGUIBoosterPanel::boostersBought() {
    static engine::Event<> event;
    return event;
}

void IGUIBoosterPanel::AttachEvents() {
    // A second call would add the listeners again, and one click would then run Buy twice.
    if (attached_) return;
    attached_ = true;
    for (int i = 0; i < 3; ++i)
        if (auto* b = boosters[i].button.Get())
            b->onClick.AddListener(this, [this, i] { Buy(static_cast<Booster>(i)); });
    if (auto* b = _buyReviveBtn.Get()) b->onClick.AddListener(this, [this] { BuyRevive(); });
    if (auto* b = _buttonCoins.Get())
        b->onClick.AddListener(this, [this] { coinsAndFuel_.Open(*this, true); });
    if (auto* b = _buttonFuel.Get())
        b->onClick.AddListener(this, [this] { coinsAndFuel_.Open(*this, false); });
}

void IGUIBoosterPanel::RefreshCounters() {
    bool infinite = Progress::gameEnergy().isInfinite;
    Active(_infiniteFuel, infinite);
    if (auto* t = _fuelText.Get()) {
        t->gameObject().SetActive(!infinite);
        t->SetText(std::to_string(Progress::gameEnergy().energy));
    }
    if (auto* t = _curencyText.Get()) t->SetText(std::to_string(Progress::game().currency));
    const std::string& level = Progress::game().activeLevel;
    for (int i = 0; i < 3; ++i) {
        auto& w = boosters[i];
        int stock = Stock(static_cast<Booster>(i));
        if (auto* t = w.count.Get()) t->SetText("x" + std::to_string(stock));
        // Just one of the three looks is on. Taking the last one from stock leaves 0, but bought
        // then hides the buy look and shows the taken one.
        Active(w.buyLook, stock <= 0 && !bought[i]);
        Active(w.stockLook, stock > 0 && !bought[i]);
        Active(w.takenLook, bought[i]);
        int price = Price(static_cast<Booster>(i), level);
        // An unknown location gives -1, which shows as an empty price.
        if (auto* t = w.price.Get()) t->SetText(price > 0 ? std::to_string(price) : "");
        if (auto* b = w.button.Get()) b->SetInteractable(!bought[i]);
    }
}

void IGUIBoosterPanel::ShowBoosters(bool show) {
    // Set before CloseMenuAct can run below: if that callback leads back here with false, nothing
    // afterwards overwrites the closed state.
    menuOpen_ = show;
    engine::Trace::Line("hud", show ? "booster menu open" : "booster menu closed");
    bool hints = !Progress::tutorial().isBoosters;
    for (auto& w : boosters) Active(w.hint, show && hints);
    if (show) {
        Active(_menu, true);
        Active(_controls, false);
        for (auto& w : boosters)
            if (auto* b = w.button.Get()) b->gameObject().SetActive(true);
        RefreshCounters();
        // Nothing to take and nothing affordable on a profile that hasn't learnt the boosters:
        // the race starts by itself.
        const std::string& level = Progress::game().activeLevel;
        // Only a location outside the price table counts here, with Magnet standing for the whole
        // row; a lack of stock or coins does not close the menu.
        if (Price(Booster::Magnet, level) < 0) {
            engine::Log::Warning("Booster menu: no prices for the location \"" + level +
                                 "\"; the race starts");
            if (CloseMenuAct) CloseMenuAct();
        }
        return;
    }
    RefreshCounters();
    Active(_controls, true);
    Active(_menu, false);
}

void IGUIBoosterPanel::Buy(Booster booster) {
    size_t i = static_cast<size_t>(booster);
    int& stock = Stock(booster);
    int price = Price(booster, Progress::game().activeLevel);
    int& coins = Progress::game().currency;
    // Stock makes the coin check unnecessary, but a location without prices refuses even a stocked
    // booster.
    if (!menuOpen_ || bought[i] || price < 0 || (stock <= 0 && coins < price)) {
        // Only a lack of coins opens the coins window; a closed menu or a booster already taken
        // just refreshes the counters.
        if (menuOpen_ && !bought[i] && stock <= 0 && coins < price) coinsAndFuel_.OpenShortOfCoins(*this);
        RefreshCounters();
        return;
    }
    // Listeners and the Act callbacks below run before the booster is marked as taken and paid
    // for, so they still see the old stock and coins.
    boostersBought().Raise();
    static const char* kNames[] = {"magnet", "turbo", "triple rockets"};
    engine::Trace::Line("hud", std::string("booster taken: ") + kNames[i]);
    switch (booster) {
        case Booster::Magnet:
            if (BuyMagnetAct) BuyMagnetAct();
            break;
        case Booster::Turbo:
            if (BuyTurboAct) BuyTurboAct();
            break;
        case Booster::TripleRockets:
            if (BuyTripleRocketsAct) BuyTripleRocketsAct();
            break;
    }
    bought[i] = true;
    // Stock goes first: with 1 magnet and 500 coins at Level1 the stock drops to 0 and the coins
    // stay; with none in stock, 400 coins go and 100 remain.
    if (stock > 0)
        --stock;
    else
        coins -= price;
    Active(boosters[i].hint, false);
    Audio::PlayAction(Audio::Action::OnGamePlayBoosters);
    // A magnet alone ends the booster hints; the other two end them only once all three are taken.
    if (booster == Booster::Magnet) Progress::tutorial().isBoosters = true;
    AchievementsNew_Config::BumpMissionCounter(MissionEntry(booster));
    RefreshCounters();
    // Comes last because it may close the menu through CloseMenuAct, after the counters are up to
    // date.
    CheckForAllBoostersBought();
}

void IGUIBoosterPanel::CheckForAllBoostersBought() {
    if (!(bought[0] && bought[1] && bought[2])) return;
    Progress::tutorial().isBoosters = true;
    if (CloseMenuAct) CloseMenuAct();
}

void IGUIBoosterPanel::ShowRevive(int /*revivePrice*/, bool show) {
    // The offer opens with a stored revive or race coins to show (the video revive); a close
    // request always closes it.
    if (show && Progress::game().boostRevive < 1 && HudRace::Current().allCoins() <= 0) return;
    // A close request with no offer open stops here, so the closing clip is not played again.
    if (!show && !_reviveIsActive) return;
    if (show) {
        if (!_reviveIsActive) engine::Trace::Line("hud", "revive offer open");
        _reviveIsActive = true;
        Active(_revivePanel, true);
        // The hint shows only until a revive has been taken with it in view, and only while the
        // days statistic is below 2.
        Active(_tutorialRevive, !Progress::tutorial().isRevive && Progress::statistics().days < 2);
        if (auto* b = _buyReviveBtn.Get()) b->SetInteractable(!isReviveBuyed);
        if (auto* a = _reviveAnimation.Get()) a->Play("Booster_revive");
        RefreshRevive();
    } else {
        CloseRevive();
    }
}

void IGUIBoosterPanel::RefreshRevive() {
    int stored = Progress::game().boostRevive;
    Active(_buyReviveBtnEnabledMore1, stored > 0);
    if (auto* t = _reviveCountText.Get()) t->SetText("x" + std::to_string(stored));
    // Adds the coins of the current race to the saved ones: 300 saved and 45 collected show as
    // 345.
    if (auto* t = _totalCoinsText.Get())
        t->SetText(std::to_string(Progress::game().currency + HudRace::Current().allCoins()));
}

void IGUIBoosterPanel::CloseRevive() {
    // Every way out of the offer (a close request, the revive taken, the video's answer) says so once.
    if (_reviveIsActive) engine::Trace::Line("hud", "revive offer closed");
    // Cleared before the delayed hide starts, because that routine reads it to tell whether the
    // offer has been opened again.
    _reviveIsActive = false;
    Active(_tutorialRevive, false);
    // A visible panel plays its clip backwards and is hidden afterwards; without an animation or a
    // visible panel there is nothing to wait for, so it is hidden at once.
    if (auto* a = _reviveAnimation.Get(); a && _revivePanel.Get() && _revivePanel->activeSelf()) {
        a->PlayBackward("Booster_revive");
        StartRoutine(HideRevivePanelLater());
    } else {
        Active(_revivePanel, false);
    }
}

engine::Routine IGUIBoosterPanel::HideRevivePanelLater() {
    co_await engine::WaitRealSeconds(0.35);
    // An offer reopened during the 0.35 seconds has set the flag again, and its panel must stay.
    if (!_reviveIsActive) Active(_revivePanel, false);
}

// The shared end of both ways to a revive, a stored one and a watched video; the caller settles
// the payment first.
void IGUIBoosterPanel::TakeRevive() {
    if (auto* hint = _tutorialRevive.Get(); hint && hint->activeSelf()) {
        Progress::tutorial().isRevive = true;
        hint->SetActive(false);
    }
    // Set before BuyReviveAct, so a press that arrives during the callback is refused by
    // BuyRevive.
    isReviveBuyed = true;
    engine::Trace::Line("hud", "revive taken");
    if (BuyReviveAct) BuyReviveAct();
    if (auto* b = _buyReviveBtn.Get()) b->SetInteractable(false);
    CloseRevive();
}

void IGUIBoosterPanel::BuyRevive() {
    // One revive until ResetRevive, and no second request while a video's answer is still awaited.
    if (isReviveBuyed || videoPending_ || !_reviveIsActive) return;
    auto& race = HudRace::Current();
    race.SetPausesNotNeedREVIVE(true);
    if (Progress::game().boostRevive > 0) {
        --Progress::game().boostRevive;
        TakeRevive();
        return;
    }
    // No stored revive: a rewarded video would pay for it. This platform shows none, so the
    // answer is "no video": Bob gets his controls back, the offer closes and the race goes on to
    // its end as after a refused revive.
    race.SetBobEnabled(false);
    videoPending_ = true;
    // The answer may come after the panel is gone, so the callbacks hold a handle and look the
    // panel up again instead of keeping a raw pointer.
    Handle<IGUIBoosterPanel> self(this);
    auto restore = [self] {
        auto* p = self.Get();
        // The same function serves as several of the video's callbacks; the first call clears
        // videoPending_, and later ones do nothing.
        if (!p || !p->videoPending_) return;
        p->videoPending_ = false;
        engine::Trace::Line("hud", "revive video: none shown");
        HudRace::Current().SetBobEnabled(true);
        HudRace::Current().SetPausesNotNeedREVIVE(false);
        p->CloseRevive();
    };
    auto success = [self, restore](bool watched) {
        auto* p = self.Get();
        if (!p) return;
        if (!watched) {
            restore();
            return;
        }
        // Cleared first, so a restore call that follows a watched video finds nothing pending and
        // cannot undo the revive.
        p->videoPending_ = false;
        HudRace::Current().SetBobEnabled(true);
        p->TakeRevive();
        HudRace::Current().SetPausesNotNeedREVIVE(false);
    };
    // Without an advert instance no callback would ever come, so the refusal runs directly and
    // Bob's controls do not stay off.
    if (AdvertWrapper::HasInstance())
        AdvertWrapper::instance().ShowVarnetVideo(false, "Revive", success, restore, restore);
    else
        restore();
}

void IGUIBoosterPanel::Update() {
    // Race coins can change while the offer is open, so its numbers are read again each frame.
    if (_reviveIsActive) RefreshRevive();
}
