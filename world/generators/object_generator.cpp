/*
 * Shows physics objects together with the sprites that ride on them, drawing from two pools:
 * stackNodes for the objects and decorStack for the sprites. SpawnNode writes a record's physics,
 * actor and collider settings into a pooled object, attaches its decors and switches it on last.
 * RemoveObject undoes this in turn, so that neither decors nor enabled colliders carry over to the
 * next record.
 */
#include "world/generators/object_generator.h"

#include <algorithm>

#include "engine/physics/layer_table.h"

using namespace GameNode;

void ObjectGenerator::Init(engine::GameObject* parent, const std::string& instance, engine::Camera* camera,
                           float dist, int stackLength) {
    GeneratorBase::Init(parent, instance, camera, dist, stackLength);
    // Sets aside three decors per pooled object, so a stack length of 10 gives 30. FreeDecor makes
    // more when these run out.
    for (int i = 0; i < 3 * stackLength; ++i)
        if (auto d = MakeDecor()) decorStack.push_back(*d);
}

std::optional<SimpleObjectPiece> ObjectGenerator::MakeCopy() {
    engine::GameObject* copy = CopyTemplate(gameObject(), instanceObject);
    if (!copy) return std::nullopt;
    SimpleObjectPiece piece;
    piece.gameObject = copy;
    piece.colliders = PooledColliders::Of(*copy);
    piece.rigidBody2D = copy->GetComponent<engine::Rigidbody2D>();
    piece.actor = copy->GetComponent<ObjectActor>();
    return piece;
}

std::optional<ObjectDecorPiece> ObjectGenerator::MakeDecor() {
    engine::GameObject* copy = CopyTemplate(gameObject(), kDecorTemplate);
    if (!copy) return std::nullopt;
    return ObjectDecorPiece{copy, copy->GetComponentInChildren<engine::SpriteRenderer>(true)};
}

std::optional<ObjectDecorPiece> ObjectGenerator::FreeDecor() {
    if (decorStack.empty()) {
        engine::Log::Warning("No free decors in objects in stack!!! Create new one");
        auto d = MakeDecor();
        if (!d) return std::nullopt;
        decorStack.push_back(*d);
    }
    ObjectDecorPiece d = decorStack.back();
    decorStack.pop_back();
    return d;
}

std::optional<SimpleObjectPiece> ObjectGenerator::SpawnNode(const ObjectNode& record) {
    auto piece = GetFreeObject();
    if (!piece) return std::nullopt;
    engine::GameObject& o = *piece->gameObject;
    o.transform().SetPosition(engine::Vec3(record.position, 0));
    o.transform().SetRotation(record.rotation);
    if (auto* body = piece->rigidBody2D.Get()) {
        body->SetMass(record.rigidBodyMass);
        body->SetKinematic(record.isKinematic);
    }
    if (auto* actor = piece->actor.Get()) {
        // A kinematic object has its actor switched off, though the values below are still
        // written.
        actor->SetEnabled(!record.isKinematic);
        actor->immortal = record.immortal;
        actor->Health = record.health;
        // The cast cuts off the fraction: 12.7 becomes 12.
        actor->Damage = static_cast<int>(record.damage);
        actor->ExplosionForce = record.explosionForce;
        actor->ExplosionRadius = record.explosionRadius;
        actor->onDestroySound = record.destroySound;
        actor->_Particles = record.particle;
    }
    o.SetTag(record.tag);
    const int layer = engine::LayerMask::NameToLayer(record.layer);
    if (layer < 0)
        engine::Log::Warning("No physics layer \"" + record.layer + "\" for " + record.prefabName +
                             "; Default is used");
    // An unknown layer name gives a negative number, which is raised to 0, the default layer.
    o.SetLayer(std::max(0, layer));
    piece->colliders.Show(record.collider, true);
    for (const DecorNode& d : record.decors) {
        auto decor = FreeDecor();
        // With no decor to be had, the object is still shown, with the decors attached so far.
        if (!decor) break;
        if (d.sprite.collection.empty() || !decor->sprite || !ShowSprite(*decor->sprite, d.sprite, true)) {
            engine::Log::Error("No sprite " + d.sprite.collection + " " + std::to_string(d.sprite.id) +
                               " on the object " + record.prefabName);
            // One bad sprite costs only that decor: it returns to its pool unattached and the loop
            // goes on.
            decorStack.push_back(*decor);
            continue;
        }
        decor->gameObject->transform().SetPosition(engine::Vec3(d.position, 0));
        decor->gameObject->transform().SetRotation(d.rotation);
        decor->gameObject->SetParent(&o, true);
        decor->gameObject->SetActive(true);
        piece->decors.push_back(*decor);
    }
    if (piece->actor) piece->actor->scraps = record.scraps;
    piece->node = record;
    // Switched on only now, when the body, actor, colliders and decors already match the record.
    o.SetActive(true);
    return piece;
}

void ObjectGenerator::ReleaseDecors(SimpleObjectPiece& piece) {
    for (ObjectDecorPiece& d : piece.decors) {
        if (auto* o = d.gameObject.Get()) {
            o->SetActive(false);
            // Back under the generator, so the decor no longer hangs on an object that will be
            // reused elsewhere. Decors that were destroyed fail the check above and are not pooled
            // again.
            o->SetParent(&gameObject(), true);
            decorStack.push_back(d);
        }
    }
    piece.decors.clear();
}

void ObjectGenerator::RemoveObject(size_t index) {
    SimpleObjectPiece& piece = activeNodes[index];
    if (auto* o = piece.gameObject.Get()) o->SetActive(false);
    ReleaseDecors(piece);
    // Show only enables the collider a record asks for. Without this, an object reused as a circle
    // after a box would keep both.
    piece.colliders.DisableAll();
    // Must come last: it moves the piece out of activeNodes, after which the reference above is no
    // longer valid.
    GeneratorBase::RemoveObject(index);
}

void ObjectGenerator::PushToRight(size_t index) {
    // The record is copied first because RemoveObject takes the piece out of the list. On top of
    // the queue, it is the next to be shown.
    rStack.push_back(activeNodes[index].node);
    RemoveObject(index);
}

void ObjectGenerator::Restart(const std::vector<ObjectNode>& list) {
    rStack.clear();
    while (!activeNodes.empty()) RemoveObject(0);
    // Queued in reverse because spawning takes from the back: records at x 0, 10, 20 are stored as
    // 20, 10, 0, so 0 comes first.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        // An empty collection is only reported here; the object is still queued, and SpawnNode
        // leaves that decor out.
        for (const DecorNode& d : it->decors)
            if (d.sprite.collection.empty())
                engine::Log::Error("Some sprite in static/decor collection is not loadable!");
        rStack.push_back(*it);
    }
}
