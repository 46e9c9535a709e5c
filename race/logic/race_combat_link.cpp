/*
 * Passes combat's calls and questions on to the race controller through a handle, so combat needs
 * no knowledge of RaceLogic. When the handle is empty, commands do nothing and questions get a
 * fixed answer. Collect, PlayerOnDie, isTestLevel and boughtMagnet go to statics and don't use the
 * handle.
 */
#include "race/logic/race_combat_link.h"

#include "race/loader/entrance.h"
#include "race/logic/race_logic.h"

void RaceCombatLink::Collect(CollectibleItemType type, int amount) { RaceLogic::Collect(type, amount); }
void RaceCombatLink::CheckRevive() {
    if (auto* r = race.Get()) r->CheckRevive();
}
void RaceCombatLink::OnLevelFinished() {
    if (auto* r = race.Get()) r->OnLevelFinished();
}
void RaceCombatLink::EndGame() {
    if (auto* r = race.Get()) r->EndGame();
}
bool RaceCombatLink::RaceIsFinished() const {
    auto* r = race.Get();
    return r && r->RaceIsFinished();
}
// Without a controller this answers true, as canSpawnBoosters does, while RaceIsFinished and
// isMainBoss answer false.
bool RaceCombatLink::canRevive() const {
    auto* r = race.Get();
    return !r || r->canRevive();
}
void RaceCombatLink::SetCanRevive(bool v) {
    if (auto* r = race.Get()) r->SetCanRevive(v);
}
bool RaceCombatLink::canSpawnBoosters() const {
    auto* r = race.Get();
    return !r || r->canSpawnBoosters;
}
void RaceCombatLink::SetCanSpawnBoosters(bool v) {
    if (auto* r = race.Get()) r->canSpawnBoosters = v;
}
bool RaceCombatLink::isMainBoss() const {
    auto* r = race.Get();
    return r && r->isMainBoss;
}
void RaceCombatLink::SetIsMainBoss(bool v) {
    if (auto* r = race.Get()) r->isMainBoss = v;
}
// Without a controller the callback is dropped and never runs.
void RaceCombatLink::SetOnCarRevived(std::function<void()> f) {
    if (auto* r = race.Get()) r->WaitForPlayerToPickCar(std::move(f));
}
// Holds from a revive until Bob boards: SetRevive sets bobWalksToCar and car_In clears it.
bool RaceCombatLink::BobWalksToCar() const {
    auto* r = race.Get();
    return r && r->bobWalksToCar && !r->playerIsInCar;
}
engine::Event<>* RaceCombatLink::PlayerOnDie() { return &RaceLogic::playerOnDie; }
void RaceCombatLink::OnSkillUsed(const std::string& skill) {
    if (auto* r = race.Get()) r->OnSkillUsed(skill);
}
void RaceCombatLink::UpdateSkillTime(float fraction, const std::string& skill) {
    if (auto* r = race.Get()) r->UpdateSkillTime(fraction, skill);
}
bool RaceCombatLink::isTestLevel() const { return Entrance::isTestLevel; }
bool RaceCombatLink::boughtMagnet() const { return RaceLogic::boughtMagnet; }
