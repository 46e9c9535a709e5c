/*
 * Turns pickup records into visible objects using reusable copies. MakeCopy clones the template
 * and looks up its components once; SpawnNode fills a free piece from a record and switches it on
 * after setup. RemoveObject shuts the colliders before the base class takes over.
 */
#include "world/generators/collectible_generator.h"

using namespace GameNode;

std::optional<CollectiblePiece> CollectibleGenerator::MakeCopy() {
    engine::GameObject* copy = CopyTemplate(gameObject(), instanceObject);
    if (!copy) return std::nullopt;
    CollectiblePiece piece;
    piece.gameObject = copy;
    piece.sprite = copy->GetComponentInChildren<engine::SpriteRenderer>(true);
    piece.colliders = PooledColliders::Of(*copy);
    piece.script = copy->GetComponent<CollectibleItem>();
    piece.animator = copy->GetComponentInChildren<engine::SpriteAnimation>(true);
    return piece;
}

std::optional<CollectiblePiece> CollectibleGenerator::SpawnNode(const CollectibleNode& record) {
    auto piece = GetFreeObject();
    if (!piece) return std::nullopt;
    if (!piece->sprite || !ShowSprite(*piece->sprite, record.sprite, false)) {
        engine::Log::Error("No sprite " + record.sprite.collection + " " + std::to_string(record.sprite.id) +
                           " for the pickup " + record.prefabName + "; it is left out");
        // The unused piece goes back to the stack, so a bad record doesn't cost the pool a copy.
        stackNodes.push_back(std::move(*piece));
        DropRecord();
        return std::nullopt;
    }
    auto& t = piece->gameObject->transform();
    t.SetPosition(engine::Vec3(record.position, 0));
    t.SetRotation(record.rotation);
    if (piece->script) {
        piece->script->objectType = record.collectibleType;
        piece->script->amount = record.amount;
    }
    piece->colliders.Show(record.collider, false);
    piece->node = record;
    piece->gameObject->SetActive(true);
    if (piece->animator) {
        // A reused piece may still have the previous record's animation, so the animator is
        // switched off when this record names no clip.
        piece->animator->SetEnabled(record.clipName.has_value());
        if (record.clipName) {
            piece->animator->collection = record.sprite.collection;
            piece->animator->Play(*record.clipName);
        }
    }
    return piece;
}

void CollectibleGenerator::RemoveObject(size_t index) {
    // Done first, while index still refers to this piece.
    activeNodes[index].colliders.DisableAll();
    GeneratorBase::RemoveObject(index);
}
