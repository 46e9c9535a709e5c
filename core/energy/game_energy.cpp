/*
 * Keeps the player's fuel: it loads the saved amount and the economy values when the component
 * wakes, refills by elapsed time in each Update, takes fuel for starts and plans a notification
 * for the moment the barrel is full. The saved date of the last refill is the clock behind all
 * this, so time spent outside the game counts too. Changes to the barrel are copied to Progress by
 * SaveFuel, and the notification is planned again where the time to full has moved. The static
 * functions at the end reach the component through instance() and fall back to false, zero or
 * empty when there is no world.
 */
#include "core/energy/game_energy.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/game/menu_link.h"
#include "core/game/service_calls.h"
#include "core/progress/progress.h"
#include "core/shop/price_config.h"
#include "engine/core/log.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace {

constexpr int kDefaultRestoreMinutes = 3;

// A float or double to int: clamped to the int's range, NaN gives 0.
int ClampToInt(double v) {
    // Must come first: NaN fails both comparisons below, and casting it to int is undefined.
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);  // truncates toward zero
}

int64_t ClampToInt64(double v) {
    if (std::isnan(v)) return 0;
    // The limit lies a little below 2^63 (about 9.22e18), so the cast below stays in range.
    if (v >= 9.0e18) return std::numeric_limits<int64_t>::max();
    if (v <= -9.0e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

// Fractions are cut and whole hours drop out: 75.9 gives "01:15", 3700 gives "01:40". Negative
// time shows as "00:00".
std::string TimerText(double seconds) {
    int64_t s = ClampToInt64(seconds);
    if (s < 0) s = 0;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", static_cast<int>((s / 60) % 60), static_cast<int>(s % 60));
    return buf;
}

}  // namespace

// Null while there is no current world, so callers must check the result.
GameEnergy* GameEnergy::instance() {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? &world->PersistentComponent<GameEnergy>(kObjectName) : nullptr;
}

bool GameEnergy::Init() { return instance() != nullptr; }

void GameEnergy::Reset() {
    engine::World* world = engine::World::CurrentOrNull();
    if (GameEnergy* old = world ? world->FindPersistentComponent<GameEnergy>(kObjectName) : nullptr) {
        // Switched off before it is destroyed; instance() then asks again for a component under
        // the same name.
        old->SetEnabled(false);
        old->world().Destroy(&old->gameObject());
    }
    instance();
}

void GameEnergy::Awake() {
    const PriceConfig::Energy& prices = PriceConfig::instance().energy;
    // Opening the box raises the maximum by fb. GetMaximum repeats this formula, so change both
    // together.
    energyConfig.maximum = prices.maxValue + (Progress::game().isOpenBox ? prices.fb : 0);
    energyConfig.eachStart = prices.eachStart;
    energyConfig.eachStartEndless = prices.eachStartEndless;
    energyConfig.restoreTime = prices.restoreTime;
    energyConfig.values = {prices.fuelPack1, prices.fuelPack2, prices.fuelPack3, prices.fuelPack4};
    energyConfig.prices = {prices.fuelPack1Price, prices.fuelPack2Price, prices.fuelPack3Price,
                           prices.fuelPack4Price};

    barrel.maxVolume = static_cast<float>(energyConfig.maximum);
    const auto& saved = Progress::gameEnergy();
    // With infinite fuel the barrel starts at least full, because TakeFuel still checks the amount
    // even though it takes nothing. A saved amount above the maximum is kept.
    if (saved.isInfinite && saved.energy < energyConfig.maximum)
        barrel.volume = barrel.maxVolume;
    else
        barrel.volume = static_cast<float>(saved.energy);

    if (energyConfig.restoreTime <= 0) {
        // A refill interval of zero would refill without end; the economy values must be missing.
        engine::Log::Warning("Fuel refill interval is " + std::to_string(energyConfig.restoreTime) +
                             " minutes; using " + std::to_string(kDefaultRestoreMinutes));
        energyConfig.restoreTime = kDefaultRestoreMinutes;
    }
    // The config holds minutes per unit, the member seconds: 3 becomes 180.
    restoreTime = static_cast<float>(energyConfig.restoreTime) * 60.0f;

    // Nothing is left to refill, so a "full barrel" notification planned earlier is dropped.
    if (barrel.Volume() >= barrel.maxVolume) {
        auto& notifications = Progress::notifications();
        int id = notifications.GetNotificationId(notificationName);
        if (id >= 0) ServiceCalls::Current().clearNotification(id);
        notifications.Remove(notificationName);
    }
}

void GameEnergy::Start() {
    // The cheat menu's fuel label, drawn over everything while showEnergy is set.
    if (auto* rs = world().GetSystem<engine::RenderSystem>()) {
        overlayToken_ = rs->AddOverlay(
            [this](engine::RenderBackend& b) {
                // The overlay stays registered and checks the flag at each draw, so showEnergy can
                // be switched at any time.
                if (!showEnergy) return;
                float h = static_cast<float>(b.ScreenHeight());
                engine::TextStyle style{engine::FontStyle::Bold, static_cast<int>(h / 20)};
                b.DrawText(DebugText(), {0, h * 0.1f}, style, engine::Color{0, 0, 0, 1});
            },
            200);
    }
}

void GameEnergy::OnDestroy() {
    // The overlay's lambda holds this, so it must be removed before the component goes away. A
    // token of 0 means none was added.
    if (overlayToken_)
        if (auto* rs = world().GetSystem<engine::RenderSystem>()) rs->RemoveOverlay(overlayToken_);
    overlayToken_ = 0;
}

std::string GameEnergy::DebugText() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "fuel: %02d ", Energy());
    return buf + FuelTimer;
}

// Never returns a negative span. The negated test also catches NaN.
double GameEnergy::SecondsSinceLastAdded(const DateTime& now) {
    DateTime last = lastAddedDate();
    double span = now.SecondsSince(last);
    if (!(span >= 0)) {
        // The clock went back (or the date was ahead of now): the refill clock starts now.
        lastAddedDate(now);
        span = 0;
    }
    return span;
}

void GameEnergy::Update() {
    // A full barrel leaves the clock, timeSpan and FuelTimer as they are; TakeFuel restarts the
    // clock when it takes from a full barrel.
    if (barrel.Volume() >= barrel.maxVolume) return;
    DateTime now = DateTime::Now();
    timeSpan = SecondsSinceLastAdded(now);
    if (barrel.Volume() >= barrel.maxVolume) return;  // an empty clock just filled the barrel
    // Kept because timeSpan is zeroed by a refill. The label then shows "00:00" for that update,
    // as the span is longer than the interval.
    double shownSpan = timeSpan;
    if (timeSpan > restoreTime) {
        // One unit for each whole interval: 400 seconds at 180 per unit give 2.
        int64_t n = ClampToInt64(timeSpan / restoreTime);
        int64_t room = static_cast<int64_t>(ClampToInt(barrel.maxVolume)) - ClampToInt(barrel.Volume());
        // Refilling stops at the maximum: with 48 of 50 and 7 units due, only 2 are added. Only
        // gifts go above it.
        if (static_cast<double>(barrel.Volume()) + static_cast<double>(n) > barrel.maxVolume) n = room;
        if (n < 0) n = 0;
        // The clock restarts at the refill, and the full-barrel notification is planned from
        // the restarted clock, so it can't fire before the barrel is really full.
        lastAddedDate(now);
        // No replanning here, since AddNotificationOfFullBarrel is called just below, after
        // listeners have heard of the change.
        AddFuelHere(static_cast<int>(n), false);
        MenuLink::fuelChanged.Raise();
        AddNotificationOfFullBarrel(true);
        timeSpan = 0;
    }
    FuelTimer = TimerText(restoreTime - shownSpan);
}

// Not a plain getter: with no saved date it fills the barrel and saves the fuel, and an unreadable
// date is replaced by now. Once read, the date is served from p_lastDate, so Update doesn't parse
// text each frame.
DateTime GameEnergy::lastAddedDate() {
    if (haveLastDate_) return p_lastDate;
    const std::string& text = Progress::gameEnergy().lastAddedDate;
    DateTime now = DateTime::Now();
    if (text.empty()) {
        Energy(ClampToInt(barrel.maxVolume));
        SaveFuel();
        return now;
    }
    if (auto parsed = DateTime::ParseExact(text, dateFormat, now)) {
        p_lastDate = *parsed;
        haveLastDate_ = true;
        return p_lastDate;
    }
    engine::Log::Warning("Fuel refill clock \"" + text + "\" can't be read; it starts now");
    lastAddedDate(now);
    return now;
}

// Cache and saved text are set together; writing just one would let them drift apart until the
// next load.
void GameEnergy::lastAddedDate(const DateTime& value) {
    p_lastDate = value;
    haveLastDate_ = true;
    Progress::gameEnergy().lastAddedDate = value.Format(dateFormat);
}

// Unlike lastAddedDate(), this changes no saved data: a missing or unreadable date counts as now
// and isn't cached, so the next call looks at the text again.
DateTime GameEnergy::lastAdvertDate() {
    if (haveAdvertDate_) return p_lastAddvertDate;
    const std::string& text = Progress::gameEnergy().lastAdvertDate;
    DateTime now = DateTime::Now();
    if (text.empty()) return now;
    if (auto parsed = DateTime::ParseExact(text, dateFormat, now)) {
        p_lastAddvertDate = *parsed;
        haveAdvertDate_ = true;
        return p_lastAddvertDate;
    }
    engine::Log::Warning("Fuel video time \"" + text + "\" can't be read; taken as now");
    return now;
}

void GameEnergy::lastAdvertDate(const DateTime& value) {
    p_lastAddvertDate = value;
    haveAdvertDate_ = true;
    Progress::gameEnergy().lastAdvertDate = value.Format(dateFormat);
}

int GameEnergy::Energy() const { return ClampToInt(barrel.Volume()); }

// Sets the base volume only; fuel in overVolume stays on top.
void GameEnergy::Energy(int value) { barrel.Volume(static_cast<float>(value)); }

// Saves volume and overVolume as one number. After 50 + 10 is saved as 60, Awake puts all 60 into
// volume, and the next Use splits it again: taking 5 leaves 50 and 5.
void GameEnergy::SaveFuel() { Progress::gameEnergy().energy = ClampToInt(barrel.Volume()); }

bool GameEnergy::TakeFuel(int cost) {
    if (barrel.Volume() < static_cast<float>(cost)) return false;
    // The refill clock starts when the barrel stops being full. This must be tested before Use;
    // otherwise all the time spent full would count towards the next unit.
    if (barrel.Volume() >= barrel.maxVolume) lastAddedDate(DateTime::Now());
    if (!Progress::gameEnergy().isInfinite) barrel.Use(static_cast<float>(cost));
    SaveFuel();
    AddNotificationOfFullBarrel(true);
    return true;
}

int GameEnergy::AddFuelHere(int amount, bool replan) {
    // A negative Use adds fuel, and what passes the maximum lands in overVolume.
    barrel.Use(-static_cast<float>(amount));
    SaveFuel();
    // Update passes false because it replans itself. An amount of exactly 1 leaves the plan alone
    // too.
    if (replan && amount != 1) AddNotificationOfFullBarrel(true);
    return ClampToInt(barrel.Volume());
}

void GameEnergy::AddNotificationOfFullBarrel(bool changed) {
    DateTime now = DateTime::Now();
    double since = SecondsSinceLastAdded(now);
    // now minus since is the same refill moment as before, so progress towards the next unit isn't
    // lost.
    if (changed) lastAddedDate(now.AddSeconds(-since));
    auto& notifications = Progress::notifications();
    int id = notifications.GetNotificationId(notificationName);
    // The old notification is withdrawn before a new one is planned, so two never wait under this
    // name.
    if (id >= 0) ServiceCalls::Current().clearNotification(id);
    notifications.Remove(notificationName);

    double deficit = static_cast<double>(barrel.maxVolume) - static_cast<double>(barrel.Volume());
    // Time already waited counts: 5 units missing at 180 seconds each, 60 seconds after the last
    // refill, give 900 - 60 = 840.
    double delay = static_cast<double>(restoreTime) * deficit - since;
    nextFullBarrel_ = now.AddSeconds(delay);
    if (!(delay > 0) || barrel.Volume() >= barrel.maxVolume) return;
    int planned = ServiceCalls::Current().scheduleNotification(kNotificationId, kNotificationTitle,
                                                               kNotificationText, ClampToInt(delay));
    // Stored under the name so that a later call, or Awake, can find the id and cancel it.
    notifications.Add(planned, notificationName);
}

// ---- static face ----

bool GameEnergy::GetFuelForRace() {
    GameEnergy* e = instance();
    return e && e->TakeFuel(e->energyConfig.eachStart);
}

bool GameEnergy::GetFuelForEndless() {
    GameEnergy* e = instance();
    return e && e->TakeFuel(e->energyConfig.eachStartEndless);
}

int GameEnergy::AddFuel(int amount) {
    GameEnergy* e = instance();
    return e ? e->AddFuelHere(amount, true) : 0;
}

void GameEnergy::setMaxFuel() {
    if (GameEnergy* e = instance()) {
        // Gift fuel in overVolume is kept on top of the full barrel.
        e->barrel.Volume(e->barrel.maxVolume);
        e->SaveFuel();
    }
}

int GameEnergy::GetEnergy() {
    GameEnergy* e = instance();
    return e ? e->Energy() : 0;
}

// Works from the price config alone, so it needs no world or component.
int GameEnergy::GetMaximum() {
    const PriceConfig::Energy& prices = PriceConfig::instance().energy;
    return prices.maxValue + (Progress::game().isOpenBox ? prices.fb : 0);
}

bool GameEnergy::isEnergyFull() {
    GameEnergy* e = instance();
    return e && e->barrel.Volume() >= e->barrel.maxVolume;
}

bool GameEnergy::isEnoughForRace() {
    GameEnergy* e = instance();
    // Energy() cuts fractions, but for whole costs the answer agrees with TakeFuel: 4.9 fuel is
    // too little for a cost of 5 either way.
    return e && e->Energy() >= e->energyConfig.eachStart;
}

bool GameEnergy::isEnoughForEndless() {
    GameEnergy* e = instance();
    return e && e->Energy() >= e->energyConfig.eachStartEndless;
}

double GameEnergy::GetTotalTime() {
    GameEnergy* e = instance();
    // The value of the last Update that measured it; it stands still while the barrel is full.
    return e ? e->timeSpan : 0;
}

float GameEnergy::GetRestoreTime() {
    GameEnergy* e = instance();
    return e ? e->restoreTime : 0;
}

std::string GameEnergy::NextFuelTimer() {
    GameEnergy* e = instance();
    return e ? e->FuelTimer : std::string();
}

std::vector<int> GameEnergy::Values() {
    GameEnergy* e = instance();
    return e ? e->energyConfig.values : std::vector<int>{};
}

std::vector<int> GameEnergy::Prices() {
    GameEnergy* e = instance();
    return e ? e->energyConfig.prices : std::vector<int>{};
}

bool GameEnergy::CanShowAdvertForFuel() {
    double since = DateTime::UtcNow().SecondsSince(Progress::achievements().LastWatchVideoFuel_Map);
    // Both advert checks use the UTC time in achievements, not lastAdvertDate. At exactly the
    // cooldown the answer is still false.
    return since > advertCooldown;
}

int GameEnergy::SecondsToNextAdvertForFuel() {
    double since = DateTime::UtcNow().SecondsSince(Progress::achievements().LastWatchVideoFuel_Map);
    // Goes negative once the cooldown has passed, so a caller showing it must expect that.
    return ClampToInt(static_cast<double>(advertCooldown) - since);
}

void GameEnergy::SetAdvertTime() {
    if (GameEnergy* e = instance()) e->lastAdvertDate(DateTime::Now());
    // Must be UtcNow(), as the checks above subtract it from UtcNow(). It is written even when
    // there is no component, so the cooldown starts regardless.
    Progress::achievements().LastWatchVideoFuel_Map = DateTime::UtcNow();
}
