/*
 * Turns a reward into a flight record and a set of pooled icons, and credits the amount as they
 * land. Setup queues the flight and starts Spawn, which launches the icons one after another; each
 * landing comes back through OnIconLanded. Flights are looked up by id because flights_ can
 * reallocate or lose entries while icons are in the air. The flying counts and the sound are
 * static, so they are shared by all emitters. OnDisable settles whatever is still running.
 */
#include "minigames/coins_animation.h"

#include <algorithm>

#include "core/audio/audio.h"
#include "core/audio/audio_action.h"
#include "core/energy/game_energy.h"
#include "core/progress/progress.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "minigames/coin_animation_item.h"

int CoinsAnimation::GetCoinsCount(int value) {
    switch (value) {
        case 50: return 10;
        case 150: return 15;
        case 250:
        case 350: return 25;
        default: return value;
    }
}

int CoinsAnimation::IconCount(int amount, bool hidden, bool isCoin) {
    if (hidden) return isCoin ? kHiddenCoinIcons : kHiddenFuelIcons;
    return GetCoinsCount(amount);
}

void CoinsAnimation::Setup(int coinsGot, bool hidden, bool isCoin) {
    countCoints = coinsGot;
    totalCountOfCoins = coinsGot;
    Flight flight;
    flight.id = nextFlight_++;
    flight.amount = coinsGot;
    flight.icons = IconCount(coinsGot, hidden, isCoin);
    flight.isCoin = isCoin;
    // The credit mode and finish action are copied into the flight, so changing the members later
    // doesn't affect flights already started.
    flight.credit = creditSavedState;
    flight.onFinished = OnAnimationFinished;
    // With no icons nothing would ever land to finish the flight, so it is settled here. In normal
    // mode this is an amount of zero or less, which Credit ignores.
    if (flight.icons <= 0) {
        Credit(flight, coinsGot);
        if (flight.onFinished) flight.onFinished();
        return;
    }
    countOfCoinsFlying += flight.icons;
    countOfCoinsFlyingTotal += flight.icons;
    flights_.push_back(std::move(flight));
    engine::Vec3 start = pointA ? pointA->transform().position() : transform().position();
    StartRoutine(Spawn(flights_.back().id, start, hidden));
}

void CoinsAnimation::OnDisable() {
    if (flights_.empty()) return;
    // The flights are moved out first, so a landing that still arrives finds no flight and can't
    // credit twice, and a finish action may call Setup without disturbing the loops below.
    std::vector<Flight> cut = std::move(flights_);
    flights_.clear();
    for (Flight& flight : cut) {
        countOfCoinsFlying = std::max(0, countOfCoinsFlying - flight.flying);
        countOfCoinsFlyingTotal = std::max(0, countOfCoinsFlyingTotal - flight.icons);
        Credit(flight, flight.amount - flight.credited);
    }
    // Rebuilding the pool from the children, inactive ones included, recovers icons that were
    // flying or waiting to be shown, without listing any of them twice.
    pool.clear();
    for (CoinAnimationItem* icon : gameObject().GetComponentsInChildren<CoinAnimationItem>(true)) {
        icon->gameObject().SetActive(false);
        pool.push_back(icon);
    }
    StopMusic();
    for (Flight& flight : cut)
        if (flight.onFinished) flight.onFinished();
}

CoinsAnimation::Flight* CoinsAnimation::FindFlight(int id) {
    for (Flight& f : flights_)
        if (f.id == id) return &f;
    return nullptr;
}

void CoinsAnimation::Credit(Flight& flight, int value) {
    // A flight that doesn't credit keeps credited at 0, and its counters aren't refreshed. The
    // value check also drops shares that round down to zero.
    if (!flight.credit || value <= 0) return;
    flight.credited += value;
    if (flight.isCoin) {
        Progress::game().currency += value;
    } else {
        GameEnergy::AddFuel(value);
    }
    if (engine::Text* t = text.Get()) t->SetText(std::to_string(Progress::game().currency));
    if (engine::Text* t = textFuel.Get()) t->SetText(std::to_string(Progress::gameEnergy().energy));
}

void CoinsAnimation::StopMusic() {
    if (AudioAction* a = audioAction.Get()) a->Stop();
    isPlaying = false;
}

CoinAnimationItem& CoinsAnimation::TakeIcon() {
    // Pool entries are handles, so an icon destroyed in the meantime reads as null and is skipped.
    while (!pool.empty()) {
        CoinAnimationItem* icon = pool.back().Get();
        pool.pop_back();
        if (icon) return *icon;
    }
    engine::GameObject* object = nullptr;
    if (!coinPrefab.empty()) object = world().Instantiate(coinPrefab, &gameObject());
    if (!object) {
        auto& image = engine::UiBuild::MakeImage(gameObject(), "Coin", {.size = {iconSize, iconSize}},
                                                 {.sprite = coinSprite, .sliced = false});
        object = &image.gameObject();
    }
    // A new icon stays off until Spawn reaches its turn.
    object->SetActive(false);
    return object->GetOrAddComponent<CoinAnimationItem>();
}

engine::Routine CoinsAnimation::Spawn(int flightId, engine::Vec3 start, bool hidden) {
    // Handles rather than pointers are kept across the waits below, since icons may be destroyed
    // meanwhile. The flight pointer stays inside the inner block for the same reason: it may not
    // survive a wait.
    std::vector<engine::Handle<CoinAnimationItem>> icons;
    {
        Flight* flight = FindFlight(flightId);
        if (!flight) co_return;
        const int count = flight->icons;
        const bool isCoin = flight->isCoin;
        const int amount = flight->amount;
        engine::Vec3 finish = pointB ? pointB->transform().position() : transform().position();
        engine::Random& rng = random ? *random : world().random();
        engine::Handle<CoinsAnimation> self = this;
        for (int i = 0; i < count; ++i) {
            CoinAnimationItem& icon = TakeIcon();
            if (hidden)
                if (auto* image = icon.gameObject().GetComponent<engine::Image>())
                    image->SetSprite(isCoin ? coinSprite : fuelSprite);
            // Every icon is counted before the first one is shown. Otherwise an early landing
            // could bring the count to zero and finish the flight while others still wait.
            ++flight->flying;
            icon.Init(
                start, finish,
                [self, flightId](CoinAnimationItem& item, int, int, bool) {
                    if (CoinsAnimation* emitter = self.Get()) emitter->OnIconLanded(item, flightId);
                },
                count == 1, count / 5, amount, count, isCoin, hidden, rng, hiddenScale);
            icons.push_back(&icon);
        }
    }
    for (size_t i = 0; i < icons.size(); ++i) {
        // The first icon leaves at once. For 15 icons the last follows 14 × 0.025 = 0.35 seconds
        // later.
        if (i > 0) co_await engine::WaitSeconds(kSpawnInterval);
        if (CoinAnimationItem* icon = icons[i].Get()) icon->gameObject().SetActive(true);
    }
}

void CoinsAnimation::OnIconLanded(CoinAnimationItem& icon, int flightId) {
    // The icon is returned before the flight lookup, so it is reusable even if its flight has
    // already been settled.
    pool.push_back(&icon);
    Flight* flight = FindFlight(flightId);
    if (!flight) return;
    // The first landing starts the looping sound; later ones leave it running until StopMusic
    // clears isPlaying.
    if (!isPlaying && (!audioAction || audioAction->Finished())) {
        isPlaying = true;
        audioAction = Audio::PlayAction(Audio::Action::OnHiddenScore);
        if (AudioAction* a = audioAction.Get()) {
            if (!a->clips.empty()) {
                a->clips[0].loop = true;
                a->StopAndPlay();
            }
        }
    }
    --flight->flying;
    if (countOfCoinsFlying > 0) --countOfCoinsFlying;
    // Integer division: 100 coins on 15 icons give 6 per landing, 90 in all, and the last icon
    // adds the remaining 10. For 10 coins on 15 icons each share is 0, so the whole amount arrives
    // with the last one.
    Credit(*flight, flight->amount / flight->icons);
    if (flight->flying > 0) return;
    // The last icon of this flight: the remainder, so the flight credits exactly its amount.
    Credit(*flight, flight->amount - flight->credited);
    countOfCoinsFlyingTotal = std::max(0, countOfCoinsFlyingTotal - flight->icons);
    // The action is taken out before erase destroys the flight, and called last because it may
    // start a new flight and change flights_.
    auto finished = std::move(flight->onFinished);
    flights_.erase(flights_.begin() + (flight - flights_.data()));
    if (flights_.empty()) StopMusic();
    if (finished) finished();
}
