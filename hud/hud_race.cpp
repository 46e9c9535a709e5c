#include "hud/hud_race.h"

#include "core/game/game.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "race/car/car_controller.h"
#include "race/loader/entrance.h"
#include "race/logic/race_logic.h"
#include "race/player/player_controller.h"
#include "world/level/level_generator.h"

namespace {
struct HudRaceSlot {
    std::unique_ptr<IHudRace> race;
};

// The running race controller, as the HUD sees it.
class RaceLogicHudRace : public IHudRace {
public:
    // Methods that need the controller look it up on each call and don't keep it, so one adapter
    // object serves race after race. With no controller they do nothing or answer false or 0.
    bool Exists() const override { return RaceLogic::instance() != nullptr; }
    void SendMoneyToBank() override {
        if (auto* r = RaceLogic::instance()) r->SendMoneyToBank();
    }
    void SetRevive() override {
        if (auto* r = RaceLogic::instance()) r->SetRevive();
    }
    int allCoins() const override {
        auto* r = RaceLogic::instance();
        return r ? r->allCoins() : 0;
    }
    bool PausesNotNeedREVIVE() const override {
        auto* r = RaceLogic::instance();
        return r && r->PausesNotNeedREVIVE;
    }
    void SetPausesNotNeedREVIVE(bool v) override {
        if (auto* r = RaceLogic::instance()) r->PausesNotNeedREVIVE = v;
    }
    bool isGameCompleted() const override {
        auto* r = RaceLogic::instance();
        return r && r->isGameCompleted;
    }
    bool RaceIsFinished() const override {
        auto* r = RaceLogic::instance();
        return r && r->RaceIsFinished();
    }
    bool IsBanked() const override {
        auto* r = RaceLogic::instance();
        return r && r->moneyBanked;
    }
    void TrackLevelComplete() override { RaceLogic::TrackLevelComplete(); }
    void CollectEnemyCoins(int amount) override {
        // Collect is called on the class, not on an instance, so this test is what drops coins
        // that land when no race is running.
        if (RaceLogic::instance()) RaceLogic::Collect(CollectibleItem::Type::EnemyCoins, amount);
    }
    bool isTestLevel() const override { return Entrance::isTestLevel; }
    bool isEndless() const override { return Game::CurrentScene == Game::Scene::TripEndless; }
    bool HasCar() const override {
        auto* r = RaceLogic::instance();
        return r && r->car.Get();
    }
    void SetMagnet() override {
        if (auto* c = Car()) c->SetMagnet();
    }
    void TurboBonus() override {
        if (auto* c = Car()) c->TurboBonus(true);
    }
    void SetTripleRockets() override {
        if (auto* c = Car()) c->SetTripleRockets();
    }
    void SetBobEnabled(bool on) override {
        if (auto* p = Player()) p->Enabled(on);
    }
    void SetBobCanShoot(bool on) override {
        if (auto* p = Player()) p->canShoot = on;
    }
    float BobX() const override {
        auto* r = RaceLogic::instance();
        auto* bob = r ? r->playerObject.Get() : nullptr;
        // 0 stands for no race and no Bob object as well as for Bob at x 0; callers can't tell
        // these apart.
        return bob ? bob->transform().position().x : 0;
    }
    float DistanceWithoutBonusAndLoop(float x) const override {
        return LevelGenerator::DistanceWithoutBonusAndLoop(x);
    }
    void SetLoopPattern(bool loop) override { LevelGenerator::SetLoopPattern(loop); }
    void SetCurrentPattern(const std::string& name, bool looped) override {
        if (auto* g = LevelGenerator::instance()) {
            g->currentPattern = name;
            g->patternIsLooped = looped;
        }
    }

private:
    // Null without a race or without a car in it; the booster methods above then do nothing.
    static CarController* Car() {
        auto* r = RaceLogic::instance();
        return r ? r->car.Get() : nullptr;
    }
    static PlayerController* Player() {
        auto* r = RaceLogic::instance();
        return r ? r->player.Get() : nullptr;
    }
};
}  // namespace

IHudRace& HudRace::Current() {
    static IHudRace none;
    static RaceLogicHudRace real;
    auto* world = engine::World::CurrentOrNull();
    if (!world) return none;
    auto* slot = world->FindService<HudRaceSlot>();
    if (slot && slot->race) return *slot->race;
    return RaceLogic::instance() ? static_cast<IHudRace&>(real) : none;
}

void HudRace::Install(std::unique_ptr<IHudRace> race) {
    // The assignment destroys the race installed before, so a reference kept from an earlier
    // Current() would dangle. Ask Current() again for each use.
    engine::World::Current().Service<HudRaceSlot>().race = std::move(race);
}
