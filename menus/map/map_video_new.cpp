/*
 * Runs the rest and reward cycle of three rewarded-video buttons. Whether a button can be used
 * follows from a UTC time kept in the player's progress, so a rest goes on while the map is
 * closed. OnEnable shows either the button or its countdown, a click asks for an advert, and a
 * successful answer reaches Reward, which pays and, once the series is used up, calls StartRest.
 * StartRest stores the new time and starts the Countdown routine that later brings the button
 * back.
 */
#include "menus/map/map_video_new.h"

#include <cstdio>

#include "core/energy/game_energy.h"
#include "core/progress/progress.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menus/achievements_new_config.h"
#include "menus/interface_controllers_view.h"
#include "services/ads/advert_wrapper.h"

using namespace engine;

namespace {
// Gives a reference into the achievements, so the same call serves Elapsed for reading and
// StartRest for overwriting the time.
DateTime& Stamp(MapVideo_new::Kind kind) {
    auto& a = Progress::achievements();
    switch (kind) {
        case MapVideo_new::Kind::Fuel: return a.LastWatchVideoFuel_Map;
        case MapVideo_new::Kind::Coins: return a.LastWatchVideoCoins_Map;
        default: return a.LastWatchVideoKey_Map;
    }
}
}  // namespace

double MapVideo_new::Elapsed(Kind kind) {
    return DateTime::UtcNow().ToUnixSeconds() - Stamp(kind).ToUnixSeconds();
}

// The enum's value is the index, so the order of kRestSeconds has to follow Kind. The comparison
// is strict: at exactly 3600 seconds fuel still rests.
bool MapVideo_new::Available(Kind kind) { return Elapsed(kind) > kRestSeconds[static_cast<int>(kind)]; }

// The fraction of the elapsed time is cut off: 0.4 s into an hour's rest gives 3600 - 1 - 0 =
// 3599. At exactly 3600 s the result is -1, which Format shows as zero.
int64_t MapVideo_new::SecondsLeft(Kind kind) {
    return kRestSeconds[static_cast<int>(kind)] - 1 - static_cast<int64_t>(Elapsed(kind));
}

std::string MapVideo_new::Format(Kind kind, int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char buf[16];
    // The key needs the hours: 10799 s becomes 02:59:59. The short form drops them, which suits a
    // one-hour rest, as its countdown begins at 3599 s.
    if (kind == Kind::Key)
        std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600 % 24),
                      static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    else
        std::snprintf(buf, sizeof buf, "%02lld:%02lld", static_cast<long long>(seconds / 60 % 60),
                      static_cast<long long>(seconds % 60));
    return buf;
}

Button* MapVideo_new::ButtonOf(Kind kind) const {
    return kind == Kind::Fuel ? FuelBut.Get() : kind == Kind::Coins ? CoinsBut.Get() : KeyBut.Get();
}
GameObject* MapVideo_new::TimerOf(Kind kind) const {
    return kind == Kind::Fuel    ? FuelTimerObj.Get()
           : kind == Kind::Coins ? CoinsTimerObj.Get()
                                 : KeyTimerObj.Get();
}
Text* MapVideo_new::TextOf(Kind kind) const {
    return kind == Kind::Fuel    ? NextVideoFuel.Get()
           : kind == Kind::Coins ? NextVideoCoins.Get()
                                 : NextVideoKey.Get();
}

void MapVideo_new::OnEnable() {
    // Everything is hidden first because the next loop shows just one of each pair, and neither
    // for fuel while energy is infinite.
    for (Kind k : {Kind::Fuel, Kind::Coins, Kind::Key}) {
        if (Button* b = ButtonOf(k)) b->gameObject().SetActive(false);
        if (GameObject* t = TimerOf(k)) t->SetActive(false);
    }
    for (Kind k : {Kind::Fuel, Kind::Coins, Kind::Key}) {
        if (k == Kind::Fuel && Progress::gameEnergy().isInfinite) continue;
        if (Available(k)) {
            if (Button* b = ButtonOf(k)) b->gameObject().SetActive(true);
        } else {
            if (GameObject* t = TimerOf(k)) t->SetActive(true);
            timers_[static_cast<int>(k)] = StartRoutine(Countdown(k));
        }
    }
    // Hidden buttons get their listener too, since Countdown may show them later without adding
    // one.
    for (Kind k : {Kind::Fuel, Kind::Coins, Kind::Key})
        if (Button* b = ButtonOf(k)) b->onClick.AddListener(this, [this, k] { OnButtonClick(k); });
}

void MapVideo_new::OnDisable() {
    for (auto& t : timers_)
        if (IsRunning(t)) StopRoutine(t);
    for (Kind k : {Kind::Fuel, Kind::Coins, Kind::Key})
        if (Button* b = ButtonOf(k)) b->onClick.RemoveAllListeners();
}

Routine MapVideo_new::Countdown(Kind kind) {
    while (true) {
        const int64_t left = SecondsLeft(kind);
        if (Available(kind)) {
            if (Button* b = ButtonOf(kind)) b->gameObject().SetActive(true);
            if (GameObject* t = TimerOf(kind)) t->SetActive(false);
            co_return;
        }
        if (Text* t = TextOf(kind)) t->SetText(Format(kind, left));
        // About a second of frame time passes between refreshes, but each pass works the value out
        // from the stored time, so late frames don't add up to an error.
        double waited = 0;
        while (waited < 1.0) {
            co_await WaitFrame();
            waited += world().clock().deltaTime;
        }
    }
}

void MapVideo_new::Update() {
    ++_counter;
    // Catches a fuel series that is already full while no countdown runs, from the 60th frame on.
    // StartRest zeroes the count, so the condition doesn't hold again on the next frame.
    if (_counter >= 60 && Progress::achievements().LastWatchVideoFuel_Map_Counter >= kSeries &&
        !IsRunning(timers_[0]) && !Progress::gameEnergy().isInfinite)
        StartRest(Kind::Fuel);
}

void MapVideo_new::OnButtonClick(Kind kind) {
    if (kind == Kind::Fuel && Progress::gameEnergy().isInfinite) {
        if (Button* b = ButtonOf(kind)) b->gameObject().SetActive(false);
        if (GameObject* t = TimerOf(kind)) t->SetActive(false);
        return;
    }
    // The advert may answer after this component is gone, so the callback keeps a handle and looks
    // it up again. Without success nothing is paid and the series doesn't move.
    Handle<MapVideo_new> self = this;
    AdvertWrapper::instance().ShowVarnetVideo(
        false, kPlacement,
        [self, kind](bool success) {
            if (MapVideo_new* me = self.Get(); me && success) me->Reward(kind);
        },
        nullptr, nullptr);
}

void MapVideo_new::Reward(Kind kind) {
    auto& a = Progress::achievements();
    switch (kind) {
        case Kind::Fuel:
            GameEnergy::AddFuel(1);
            InterfaceControllersView::OnFuelChangedAct.Raise();
            GameEnergy::SetAdvertTime();
            AchievementsNew_Config::BumpMissionCounter(20);
            a.LastWatchVideoFuel_Map_Counter += 1;
            Progress::settings().FOR_VIDEO += 1;
            // With kSeries at 3, two videos leave the button usable and the third starts the rest.
            if (a.LastWatchVideoFuel_Map_Counter >= kSeries) {
                StartRest(kind);
                _counter = 0;
            }
            break;
        case Kind::Coins:
            Progress::game().currency += 100;
            if (Text* t = CoinCurrency.Get()) t->SetText(std::to_string(Progress::game().currency));
            InterfaceControllersView::OnCurrencyChangedAct.Raise();
            AchievementsNew_Config::BumpMissionCounter(19);
            a.LastWatchVideoCoins_Map_Counter += 1;
            if (a.LastWatchVideoCoins_Map_Counter >= kSeries) StartRest(kind);
            break;
        case Kind::Key:
            Progress::game().goldenKeys += 1;
            if (Text* t = KeyCurrency.Get()) t->SetText(std::to_string(Progress::game().goldenKeys));
            // Bob keeps his suit; the office's suits refresh for the new key.
            InterfaceControllersView::OnKeyBankChangedAct.Raise();
            StartRest(kind);
            break;
    }
}

void MapVideo_new::StartRest(Kind kind) {
    if (Button* b = ButtonOf(kind)) b->gameObject().SetActive(false);
    if (GameObject* t = TimerOf(kind)) t->SetActive(true);
    // The time must be stored before Countdown starts: with the old one it could find the kind
    // available, show the button again and end.
    Stamp(kind) = DateTime::UtcNow();
    auto& a = Progress::achievements();
    if (kind == Kind::Fuel) a.LastWatchVideoFuel_Map_Counter = 0;
    if (kind == Kind::Coins) a.LastWatchVideoCoins_Map_Counter = 0;
    int i = static_cast<int>(kind);
    // An older countdown is stopped first, or two routines would write the same text.
    if (IsRunning(timers_[i])) StopRoutine(timers_[i]);
    timers_[i] = StartRoutine(Countdown(kind));
}
