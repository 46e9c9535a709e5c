#include "race/logic/race_logic.h"

#include <algorithm>
#include <cmath>

#include "core/achievements/achievement_item_actions.h"
#include "core/audio/audio.h"
#include "core/game/game.h"
#include "core/progress/progress.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/scene/world.h"
#include "race/logic/race_combat_link.h"
#include "world/level/level_generator.h"

namespace {

struct RaceLogicSlot {
    engine::Handle<RaceLogic> cached;
};

// The number that ends "LevelN"; 1 when there is none.
int LocationOf(const std::string& activeLevel) {
    if (activeLevel.empty() || !std::isdigit(static_cast<unsigned char>(activeLevel.back()))) return 1;
    return activeLevel.back() - '0';
}

int Trunc(float v) { return static_cast<int>(v); }

}  // namespace

RaceLogic* RaceLogic::instance() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    auto& slot = world->Service<RaceLogicSlot>();
    if (RaceLogic* r = slot.cached.Get()) return r;
    RaceLogic* found = world->FindObjectOfType<RaceLogic>(true);
    slot.cached = found;
    return found;
}

void RaceLogic::OnEnable() {
    engine::World::Current().Service<RaceLogicSlot>().cached = this;
    WorldRaceLink::Register(*this);
    auto& link = gameObject().GetOrAddComponent<RaceCombatLink>();
    link.race = this;
    CombatLink::RegisterRace(link);
}

void RaceLogic::OnDisable() {
    if (auto* slot = engine::World::Current().FindService<RaceLogicSlot>())
        if (slot->cached.Get() == this) slot->cached.Reset();
    WorldRaceLink::Unregister();
}

void RaceLogic::Init(float x, bool useCar, bool useGUI) {
    RaceLogic* self = instance();
    if (!self) {
        engine::Log::Error("RaceLogic::Init: no race controller in the scene");
        return;
    }
    self->isGameCompleted = false;
    levelsToTrack.clear();
    self->_prevDistanceCoins = 0;
    self->diedAlready = false;
    boughtMagnet = false;
    boughtTripleRockets = false;
    lastCandyColor = "red";
    Game::OnStateChange(Game::gameState::Trip);
    self->_finishPosition = x;
    if (useCar) self->InitCar();
    if (useGUI)
        self->InitGUI();
    else
        Game::OnStateChange(Game::gameState::Race);
    self->SetEnabled(true);
    self->candiesCollected = 0;
    self->tmpDistance = 0;
    self->_currentLevel = LocationOf(Progress::game().activeLevel);
    self->_distanceErrorFixed = true;
    self->_distanceErrorOffset = 0;
    self->CheckMoneyCoof();
}

int RaceLogic::GetCarNumberByName() const {
    const std::string& name = Progress::game().activeBobCar;
    static constexpr const char* kCars[] = {"Alligator", "Anihilator", "Bike", "DarkFury", "UltraRaptor"};
    for (int i = 0; i < 5; ++i)
        if (name == kCars[i]) return i;
    return -1;
}

void RaceLogic::InitCar() {}

void RaceLogic::InitGUI() {
    carTransform.Reset();
    finishPosition = 1000;
    onFire = onJump = offFire = onSkill = nullptr;
    if (playerObject && carObject) {
        carTransform = playerObject;
        finishPosition = _finishPosition;
    }
    _currentLevel = LocationOf(Progress::game().activeLevel);
}

void RaceLogic::CheckMoneyCoof() {
    int opened = 0;
    for (const auto& level : Progress::game().gameLevels.list)
        if (level.value) ++opened;
    moneyRecieveCoof = _currentLevel < opened ? 0.4f : 1.0f;
}

float RaceLogic::BobX() const {
    if (auto* bob = playerObject.Get()) return bob->transform().position().x;
    return 0;
}

void RaceLogic::Update() { Accounting(); }

void RaceLogic::Accounting() {
    if (!playerObject) return;
    float bx = BobX();
    float rx = realStartPos.x;
    float sx = startPos.x;
    int shown = Trunc(LevelGenerator::DistanceWithoutBonusAndLoop(bx - rx) + rx - _distanceErrorOffset);
    if (!_distanceErrorFixed) {
        _distanceErrorLength = static_cast<float>(shown) - _distanceErrorStart;
        if (_distanceErrorLength >= 0) _distanceErrorFixed = true;
    } else {
        dist = shown;
    }
    int level = std::clamp(_currentLevel, 1, 4);
    float coins = moneyRecieveCoof * (LevelGenerator::DistanceWithoutBonusAndLoop(bx - sx) - tmpDistance) /
                  static_cast<float>(DISTANCE_COINS_DELIMER[level - 1]);
    SetDistanceCoins(cachedDistanceMoney + Trunc(coins) - _prevDistanceCoins);
}

void RaceLogic::UpdateTotal() { _allCoins = _collectedCoins + _enemmyKilledCoins + _distanceCoins; }

void RaceLogic::SetCollectedCoins(int v) {
    bool more = v > _collectedCoins;
    _collectedCoins = v;
    if (more) UpdateTotal();
}
void RaceLogic::SetEnemyKilledCoins(int v) {
    bool more = v > _enemmyKilledCoins;
    _enemmyKilledCoins = v;
    if (more) UpdateTotal();
}
void RaceLogic::SetDistanceCoins(int v) {
    bool more = v > _distanceCoins;
    _distanceCoins = v;
    if (more) UpdateTotal();
}

void RaceLogic::Collect(CollectibleItem::Type cType, int cAmount) {
    RaceLogic* self = instance();
    if (!self) return;
    using T = CollectibleItem::Type;
    switch (cType) {
        case T::Coins:
            self->SetCollectedCoins(self->collectedCoins() + cAmount);
            Audio::PlayAction(Audio::Action::OnCollectCoin);
            AchievementItemActions::IncreaseCounter(Progress::achievements().Magnat,
                                                    static_cast<float>(cAmount));
            break;
        case T::EnemyCoins:
            self->SetEnemyKilledCoins(self->enemyKilledCoins() +
                                      Trunc(self->moneyRecieveCoof * static_cast<float>(cAmount)));
            if (self->playerInHouse) Progress::statistics().killsInHouse += 1;
            break;
        case T::Candy:
            Audio::PlayAction(Audio::Action::OnCandy_Pickup);
            self->candyOnLevel += 1;
            self->candiesCollected += 1;
            AchievementItemActions::IncreaseCounter(Progress::achievements().Confectioner, 1);
            break;
        case T::Revive: Progress::game().boostRevive += 1; break;
        default: break;
    }
}

void RaceLogic::OnSkillUsed(const std::string&) {}
void RaceLogic::UpdateSkillTime(float, const std::string&) {}

void RaceLogic::car_OnDie() {
    carDead = true;
    CheckRevive();
}
void RaceLogic::car_Out() {
    playerIsInCar = false;
    previousInOutPlayerPosition = BobX();
}
void RaceLogic::car_In() {
    playerIsInCar = true;
    Progress::statistics().distanceRun += Trunc(BobX() - previousInOutPlayerPosition);
    previousInOutPlayerPosition = BobX();
    if (_onCarRevived) {
        auto once = std::move(_onCarRevived);
        _onCarRevived = nullptr;
        once();
    }
}

void RaceLogic::CheckRevive() {
    if (!isRevived && _canRevive && carDead && !playerDead) reviveShowed = true;
    if (!_canRevive && reviveShowed) reviveShowed = false;
}

void RaceLogic::SetRevive() {
    reviveEvent.Raise();
    carDead = false;
    isRevived = true;
}

void RaceLogic::SendMoneyToBank() {
    if (moneyBanked) return;
    moneyBanked = true;
    Progress::game().currency += enemyKilledCoins() + distanceCoins() + collectedCoins();
    Progress::game().candy += candyOnLevel;
}

void RaceLogic::EndRace(RaceEnd end) {
    if (raceEnd == RaceEnd::None) raceEnd = end;
    SendMoneyToBank();
    playerDead = true;
}

void RaceLogic::player_OnDie() {
    if (diedAlready) return;
    Progress::statistics().daysOnBoss += 1;
    EndRace(RaceEnd::PlayerDied);
    playerOnDie.Raise();
    diedAlready = true;
}

void RaceLogic::OnLevelFinished() {}
void RaceLogic::SetupNextLevel() {}
void RaceLogic::OnChangeLocationEnded() {}
void RaceLogic::LoadNextLevel(int) {}
void RaceLogic::SetupHUD() {}
void RaceLogic::FinishGame() { EndRace(RaceEnd::TripFinished); }
void RaceLogic::EndGame() { EndRace(RaceEnd::MainBossKilled); }
void RaceLogic::ShowFinishWindowOnGameFinished() { isGameCompleted = true; }
void RaceLogic::CheckDistancePercent(float, bool) {}
void RaceLogic::TrackLevelComplete() {}
void RaceLogic::SpawnCarAt(engine::Vec3) {}
