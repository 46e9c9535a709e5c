/*
 * Shows enemy records with objects that already exist in the scene instead of template copies.
 * InitCustom sorts those objects into pools by name, SpawnNode draws from the pool its record
 * names, and RemoveObject puts the object back under the same name. The inherited pool,
 * stackNodes, stays out of this path. EnemyesEvents stores the revive event that HearRevive later
 * needs for copies made during the race.
 */
#include "world/generators/enemy_generator.h"

#include "engine/scene/world.h"

using namespace GameNode;

void EnemyGenerator::InitCustom(engine::GameObject* parent, engine::Camera* camera, float dist,
                                const std::vector<PooledEnemy*>& instances) {
    // A stack length of 0 keeps the base from filling its own pool. The qualified call is needed
    // because this class overrides Init with an empty body.
    GeneratorBase::Init(parent, "", camera, dist, 0);
    for (PooledEnemy* enemy : instances) {
        if (!enemy) continue;
        engine::GameObject& o = enemy->gameObject();
        // Enemies with the same object name share one pool, so a record's name must match the
        // object name exactly.
        auto& stack = enemiesDict[o.name()];
        o.SetParent(&gameObject(), true);
        o.SetActive(false);
        EnemyPiece piece;
        piece.gameObject = &o;
        piece.controller = enemy;
        stack.push_back(piece);
    }
}

std::optional<EnemyPiece> EnemyGenerator::GetFreeObjectNamed(const std::string& name) {
    auto& stack = enemiesDict[name];
    if (stack.empty()) {
        engine::Log::Info(name + " " + std::to_string(stack.size()) + " NOT FOUND IN ENEMIES POOL");
        engine::Log::Warning("No free enemy \"" + name + "\" in stack!!! Create new one");
        const EnemyPiece* original = nullptr;
        // The pool is empty at this point, so an enemy now on show is the only source for a copy.
        // If none of that name is active, the placement can't be shown.
        for (const EnemyPiece& a : activeNodes)
            if (a.gameObject && a.gameObject->name() == name) {
                original = &a;
                break;
            }
        engine::World* w = gameObject().world();
        engine::GameObject* copy = original && w ? w->Clone(*original->gameObject, &gameObject()) : nullptr;
        if (!copy) {
            engine::Log::Error("No enemy " + name + " in the scene to copy; its placement is left out");
            return std::nullopt;
        }
        // RemoveObject files an enemy by its object name, so the copy must carry the plain name to
        // return to this pool.
        copy->SetName(name);
        copy->SetActive(false);
        EnemyPiece piece;
        piece.gameObject = copy;
        piece.controller = copy->GetComponent<PooledEnemy>();
        // The copy aims where its original aims: without a target a boss never keeps its gap and
        // stands in the car's way.
        if (PooledEnemy* made = piece.controller.Get()) {
            if (const PooledEnemy* from = original->controller.Get()) made->Target = from->Target;
            // A copy deaf to the revive would stay where Bob's dropped car lands.
            HearRevive(*made);
        }
        stack.push_back(piece);
    }
    EnemyPiece piece = stack.back();
    stack.pop_back();
    return piece;
}

std::optional<EnemyPiece> EnemyGenerator::SpawnNode(const EnemyNode& record) {
    auto piece = GetFreeObjectNamed(record.name);
    if (!piece) {
        DropRecord();
        return std::nullopt;
    }
    piece->enemyNode = record;
    auto& t = piece->gameObject->transform();
    t.SetPosition(engine::Vec3(record.position, 0));
    t.SetRotation(record.rotation);
    if (auto* c = piece->controller.Get()) {
        // Set before SetActive, because the multipliers are applied when the enemy is switched on.
        c->HealthMultiplier = record.healthMultipl;
        c->DamageMultiplier = record.damageMultipl;
    }
    piece->gameObject->SetActive(true);
    return piece;
}

void EnemyGenerator::Step() {
    const float left = leftActivationPoint();
    Recycle([&](const EnemyPiece& p) {
        // Tests where the enemy is now, not where its record put it: one that has moved ahead of
        // the left edge stays active.
        return !p.gameObject->activeSelf() || p.gameObject->transform().position().x < left;
    });
    const float right = rightActivationPoint();
    SpawnWhile([&](float x) { return x <= right; });
}

void EnemyGenerator::RemoveObject(size_t index) {
    // A copy, not a reference, because the erase below would invalidate a reference into
    // activeNodes.
    EnemyPiece piece = activeNodes[index];
    activeNodes.erase(activeNodes.begin() + static_cast<std::ptrdiff_t>(index));
    if (auto* o = piece.gameObject.Get()) {
        o->SetActive(false);
        enemiesDict[o->name()].push_back(piece);
    }
}

void EnemyGenerator::EnemyesEvents(const std::vector<PooledEnemy*>& instances, engine::Event<>& reviveEvent,
                                   engine::GameObject* target) {
    // Only the address is kept, so the event must live as long as enemies may still be copied.
    reviveEvent_ = &reviveEvent;
    for (PooledEnemy* enemy : instances) {
        if (!enemy) continue;
        HearRevive(*enemy);
        enemy->Target = target;
    }
}

void EnemyGenerator::HearRevive(PooledEnemy& enemy) {
    if (!reviveEvent_) return;
    // The subscription may outlast the enemy, so the callback holds a handle and does nothing once
    // the enemy is gone.
    engine::Handle<PooledEnemy> handle = &enemy;
    reviveSubscriptions_.emplace_back(*reviveEvent_, [handle] {
        if (auto* e = handle.Get()) e->DeathFromHelicopter();
    });
}
