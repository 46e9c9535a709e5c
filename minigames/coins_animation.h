#pragma once
// Pays a mini-game reward visibly: a burst of coin (or fuel) icons springs out of pointA, scatters,
// then homes in on pointB; each landing icon adds its share of the reward and refreshes the counter.
// Icons wait in a pool between flights. Flights may overlap: each keeps its own counts and finishes
// (remainder, finished action) when its own icons have landed.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"

class AudioAction;
class CoinAnimationItem;
namespace engine {
class GameObject;
class Random;
class Text;
}  // namespace engine

class CoinsAnimation : public engine::Component {
public:
    static constexpr double kSpawnInterval = 0.025;
    static constexpr int kHiddenCoinIcons = 15;
    static constexpr int kHiddenFuelIcons = 5;

    void Setup(int coinsGot, bool hidden, bool isCoin);
    static void StopMusic();
    // Icons of a normal-mode flight: 50 → 10, 150 → 15, 250 and 350 → 25, any other amount → itself.
    static int GetCoinsCount(int value);
    static int IconCount(int amount, bool hidden, bool isCoin);

    // Icons not in flight.
    std::vector<engine::Handle<CoinAnimationItem>> pool;
    std::function<void()> OnAnimationFinished;
    std::string coinSprite = "ui/icon_coin";
    std::string fuelSprite = "ui/icon_fuel";
    engine::Handle<engine::GameObject> pointA;
    engine::Handle<engine::GameObject> pointB;
    // Template of a new icon; empty: a plain coin image of iconSize under this object.
    std::string coinPrefab;
    float iconSize = 64;
    // Hidden-object mode's lengths are world units; canvas pixels per unit on a UI screen.
    float hiddenScale = 1;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Text> textFuel;
    // False for a flight that only shows a prize already paid (the counters stay as they are).
    bool creditSavedState = true;
    // The source of the burst directions and speeds; the world's when not set.
    engine::Random* random = nullptr;

    int countCoints = 0;
    int totalCountOfCoins = 0;

    static inline engine::Handle<AudioAction> audioAction;
    static inline bool isPlaying = false;
    // Icons of every running flight not yet landed, and of every running flight.
    static inline int countOfCoinsFlying = 0;
    static inline int countOfCoinsFlyingTotal = 0;

    // A screen closed mid-flight: the rest of every flight is credited at once and its icons go
    // back to the pool, so no credit waits for the next opening.
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

    // Flights of this emitter still in the air.
    int flightsRunning() const { return static_cast<int>(flights_.size()); }

private:
    struct Flight {
        int id = 0;
        int amount = 0;
        int icons = 0;
        int flying = 0;
        int credited = 0;
        bool isCoin = true;
        bool credit = true;
        std::function<void()> onFinished;
    };
    engine::Routine Spawn(int flightId, engine::Vec3 start, bool hidden);
    CoinAnimationItem& TakeIcon();
    void OnIconLanded(CoinAnimationItem& icon, int flightId);
    Flight* FindFlight(int id);
    void Credit(Flight& flight, int value);

    std::vector<Flight> flights_;
    int nextFlight_ = 1;
};
