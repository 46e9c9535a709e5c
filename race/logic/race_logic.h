#pragma once
// The race controller: one component of the race scene, reached through RaceLogic::instance().
// The race loader calls Init at its last stage; from then on the controller owns the car and Bob,
// measures the distance and the progress through the location every frame, counts the race's
// coins and candy, applies every pickup (Collect), offers and performs the revive, changes the
// location and ends the race (Bob's death, the end of the fourth location, the main boss), banking
// the race's coins and candy into the saved state exactly once.
#include <functional>
#include <string>
#include <vector>

#include "core/game/race_link.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"
#include "world/pickups/collectible_item.h"
#include "world/race_link_world.h"

class CarController;
class PlayerController;
class LevelGenerator;

namespace engine {
class GameObject;
}

class RaceLogic : public engine::Component, public IWorldRace, public IGameRace {
public:
    using OnRevive = std::function<void()>;
    // How the race ended; None while it runs.
    enum class RaceEnd { None, PlayerDied, TripFinished, MainBossKilled };

    // Distance units per distance coin, by location number - 1.
    static constexpr int DISTANCE_COINS_DELIMER[4] = {20, 8, 5, 3};
    static constexpr float kDistanceErrorStep = 80;

    float moneyRecieveCoof = 1.0f;
    int candiesCollected = 0;
    engine::Handle<LevelGenerator> generator;
    engine::Handle<CarController> car;
    engine::Handle<PlayerController> player;
    engine::Handle<engine::GameObject> carObject;     // the car's root object (also the bare mover)
    engine::Handle<engine::GameObject> playerObject;  // Bob's object
    engine::Event<> reviveEvent;
    bool isRevived = false;
    bool canSpawnBoosters = true;
    bool carDead = false;
    bool playerDead = false;
    bool reviveShowed = false;
    bool diedAlready = false;
    int _prevDistanceCoins = 0;
    engine::Vec2 startPos;
    int candyOnLevel = 0;
    float _finishPosition = 0;
    int _currentLevel = 1;
    float _distanceErrorLength = 0;
    bool _distanceErrorFixed = true;
    float _distanceErrorStart = 0;
    float _distanceErrorOffset = 0;
    float previousInOutPlayerPosition = 0;
    bool playerIsInCar = true;
    bool playerInHouse = false;
    bool isMainBoss = false;
    engine::Handle<engine::GameObject> carTransform;  // the HUD's target: Bob
    float finishPosition = 1000;
    std::function<void()> onFire, onJump, offFire, onSkill;
    engine::Vec3 realStartPos;
    int dist = 0;
    bool PausesNotNeedREVIVE = false;
    bool isGameCompleted = false;
    float tmpDistance = 0;
    int cachedDistanceMoney = 0;
    // What waits for Bob's return into the car after a revive: every boss that backed off.
    std::vector<std::function<void()>> _onCarRevived;
    bool bobWalksToCar = false;  // between a revive and boarding
    RaceEnd raceEnd = RaceEnd::None;
    bool moneyBanked = false;
    int revives = 0;  // revives performed in this race
    int pickups = 0;  // pickups and rewards applied in this race

    // Per-race statics (reset by Init, except the ones that live from race to race).
    static inline bool boughtMagnet = false;
    static inline bool boughtTripleRockets = false;
    static inline float TripleRocketsCoof_1 = 1, TripleRocketsCoof_2 = 1, TripleRocketsCoof_3 = 1,
                        TripleRocketsCoof_4 = 1;
    static inline engine::Event<> playerOnDie;
    static inline std::string lastCandyColor = "red";
    static inline std::vector<std::string> levelsToTrack;
    // Set by the program: the mission counters (menus) and the level-complete analytics (services).
    static inline std::function<void(int mission, int by)> bumpMission;
    static inline std::function<void(const std::string& level)> trackLevelComplete;
    // Receives the race's state lines (the program prints them with --trace).
    static inline std::function<void(const std::string&)> onTrace;

    // The location number that ends an active level name ("Level3" is 3); 1 when there is none.
    static int LocationOf(const std::string& activeLevel);
    // Clears what outlives a race (statics of the race, the triggers and the weather).
    static void ResetRaceStatics();

    // The race scene's controller (also while it is disabled), or null outside a race.
    static RaceLogic* instance();

    // Starts the race: x is the length of the current location as the level generator returned it.
    static void Init(float x, bool useCar = true, bool useGUI = true);
    static void Collect(CollectibleItem::Type cType, int cAmount);
    static void TrackLevelComplete();

    // Counters: a larger value pushes the new total to the HUD.
    int collectedCoins() const { return _collectedCoins; }
    int enemyKilledCoins() const { return _enemmyKilledCoins; }
    int distanceCoins() const { return _distanceCoins; }
    int allCoins() const { return _allCoins; }
    void SetCollectedCoins(int v);
    void SetEnemyKilledCoins(int v);
    void SetDistanceCoins(int v);
    bool canRevive() const { return _canRevive; }
    void SetCanRevive(bool v) override { _canRevive = v; }
    bool RaceIsFinished() const override { return playerDead; }

    void InitCar();
    void InitBareMover();
    engine::Vec3 CarStartPosition() const;
    void InitGUI();
    int GetCarNumberByName() const;
    void CheckMoneyCoof();
    void OnSkillUsed(const std::string& type);
    void UpdateSkillTime(float f, const std::string& type);
    void WaitForPlayerToPickCar(std::function<void()> onCarRevive) {
        _onCarRevived.push_back(std::move(onCarRevive));
    }
    void OnPlayerHouseState(bool runIn) { playerInHouse = runIn; }

    // Deaths, revive, location change and ends.
    void car_OnDie();
    void car_Out();
    void car_In();
    void CheckRevive() override;
    void SetRevive();
    void player_OnDie();
    void OnLevelFinished();
    void SetupNextLevel();
    void OnChangeLocationEnded();
    void LoadNextLevel(int currentLevel);
    void SetupHUD();
    void FinishGame();
    void EndGame();
    void ShowFinishWindowOnGameFinished();
    void SendMoneyToBank();
    void CheckDistancePercent(float percent, bool win);
    // One step of the per-frame accounting.
    void Accounting();
    // Bob on foot, else the car (or the bare mover).
    engine::GameObject* Runner() const;
    int RunDistance() const;
    // The counted run from the start to a world x (skipped and repeated patterns taken out).
    float RunAt(float x) const;
    // Development key D: Bob on foot dies of a wound.
    void WoundBobFatally();

    // IWorldRace
    void CollectPickup(CollectibleItemType type, int amount) override { RaceLogic::Collect(type, amount); }
    void SetLastCandyColor(const std::string& color) override { lastCandyColor = color; }
    void SetCanSpawnBoosters(bool v) override { canSpawnBoosters = v; }
    bool CarDead() const override { return carDead; }
    int CarWrecks() const override { return carWrecks_; }
    bool PlayerIsInCar() const override { return playerIsInCar; }
    bool IsPlayerInHouse() const override { return playerInHouse; }
    int CandiesCollected() const override { return candiesCollected; }
    engine::Event<>* ReviveEvent() override { return &reviveEvent; }
    engine::GameObject* CarObject() const override { return carObject.Get(); }
    engine::GameObject* BobObject() const override { return playerObject.Get(); }
    void SpawnCarAt(engine::Vec3 position) override;
    // IGameRace: the race starts (or goes on after a revive or a teleport).
    void SwitchOnCarAndBob() override;

    void Update() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _canRevive = true;
    int _collectedCoins = 0;
    int _enemmyKilledCoins = 0;
    int _distanceCoins = 0;
    int _allCoins = 0;
    engine::EventToken animStartedToken_ = 0;
    engine::EventToken animFinishedToken_ = 0;
    engine::EventToken flashToken_ = 0;

    bool changingLocation_ = false;
    int carWrecks_ = 0;
    int fallCheck_ = 0;
    int carCheck_ = 0;
    bool skipRestOfLocation_ = false;  // the location was finished by the development key
    float stallX_ = 0, stallTime_ = 0;
    float traceTimer_ = 0;
    engine::Vec3 lastSafePosition_;

    void UpdateTotal();
    float BobX() const;
    void BumpMission(int index, int by);
    static bool DoubleReviveActive();
    void KeepInsideTheWorld();
    // Bob on foot outside a house with a car that works: when he has left it behind or it has
    // fallen out of the world, the revive's helicopter brings it ahead of him again.
    void KeepTheCarWithBob();
    void SetWorldFloor();  // where the physics takes bodies for fallen out of the world
    void BringBack(engine::Vec3 at);
    bool PartBelowTheGround(engine::GameObject& runner) const;
    engine::Vec3 GroundAhead(float x) const;
    engine::Vec3 PastTheGap(engine::GameObject& runner, float x) const;
    void UnsubscribeLocationChange();
    void Trace(const std::string& line);
    engine::Routine StartShout();
    engine::Routine WaitForPattern();
    // Loads the next location's pictures once the location change's flash covers the screen.
    engine::Routine LoadPicturesUnderFlash(int location);
    engine::Routine GameEndingCycle();
    engine::Routine EndEvents();
    engine::Routine HoldCar(engine::GameObject* carRoot, engine::Vec3 position);
};

// The race's stand-in for a car when it runs without one: it moves right at a steady speed.
class BareMover : public engine::Component {
public:
    float speed = 12;
    void Update() override;
};
