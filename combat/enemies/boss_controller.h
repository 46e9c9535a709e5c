#pragma once
// The main boss, fought over several races. Phases 0-2 carry a phase enemy whose death makes the
// boss leave and saves the next phase; in phase 3 the boss itself takes damage while its shield
// object is off, and its death ends the trip.
#include <vector>

#include "combat/enemies/enemy_controller.h"

class EnemyHealthBar;
class BossController;

// The main bosses out in a World, in the order they came out: who follows the boss asks here
// instead of looking through the scene.
struct BossesOut {
    std::vector<engine::Handle<BossController>> list;
    BossController* First() const;  // the first still out, or null
};

class BossController : public EnemyController {
public:
    engine::Handle<engine::GameObject> Shield;  // while active the boss takes no damage
    bool isTest = false;
    std::vector<engine::Handle<EnemyController>> Steps;  // phase enemy by phase index
    // The skins by phase ("Skin_0".."Skin_3" under the boss): the one of the phase shows.
    std::vector<engine::Handle<engine::GameObject>> Skins;
    bool isLeaving = false;
    int Step = 0;
    float shieldOnSeconds = 4, shieldOffSeconds = 3;  // the shield's cycle in phase 3
    float gunsDelay = 5;
    float aheadOfTarget = 65;
    engine::Event<> OnBossDeath;

    void AddDamage(const DamageInfo& info) override;
    // The boss's own death (not EnemyController::Death).
    void Death();
    // A ram while the car is invulnerable follows the boss's own rules: nothing in phases 0-2, its
    // own death in phase 3.
    void Death(bool forceDeath) override;
    void Leave();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    void Movement() override;

private:
    void PlaceHealthBar(EnemyHealthBar& bar, engine::GameObject& skin);
    engine::Routine SkinRoutine(int num);
    engine::Routine LeaveRoutine(float time);
    engine::Routine ShieldCycle();
    void GunsOn(EnemyController& e, bool on);
    engine::EventToken leaveToken_ = 0;
    engine::Handle<EnemyController> subscribed_;
};
