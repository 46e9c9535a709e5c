/*
 * Turns trigger records into live scene objects by filling pooled template copies. MakeCopy builds
 * a piece and looks up its components once, so SpawnNode can reuse those handles for each record
 * it shows. SpawnNode takes a free piece and writes the record into it, and RemoveObject switches
 * the colliders off before the base class retires the piece.
 */
#include "world/generators/trigger_generator.h"

#include <algorithm>

#include "engine/physics/layer_table.h"

using namespace GameNode;

void TriggerGenerator::Init(engine::GameObject* parent, const std::string& instance, engine::Camera* camera,
                            float dist, int stackLength) {
    GeneratorBase::Init(parent, instance, camera, dist, stackLength);
    // Only pieces already in the stack after the base Init get the layer; a negative lookup result
    // becomes layer 0.
    for (auto& piece : stackNodes)
        if (auto* o = piece.gameObject.Get())
            o->SetLayer(std::max(0, engine::LayerMask::NameToLayer("Default")));
}

std::optional<TriggerPiece> TriggerGenerator::MakeCopy() {
    engine::GameObject* copy = CopyTemplate(gameObject(), instanceObject);
    if (!copy) return std::nullopt;
    TriggerPiece piece;
    piece.gameObject = copy;
    piece.colliders = PooledColliders::Of(*copy);
    piece.script = copy->GetComponent<GameTrigger>();
    return piece;
}

std::optional<TriggerPiece> TriggerGenerator::SpawnNode(const TriggerNode& record) {
    auto piece = GetFreeObject();
    if (!piece) return std::nullopt;
    piece->gameObject->transform().SetPosition(engine::Vec3(record.position, 0));
    if (piece->script) {
        piece->script->SetMethodName(record.method);
        piece->script->parameters = record.parameters;
    }
    piece->gameObject->SetTag(record.tag.empty() ? "Untagged" : record.tag);
    piece->colliders.Show(record.collider, true);
    piece->node = record;
    // Activation comes last, so the object goes live with its position, method, tag and collider
    // already set.
    piece->gameObject->SetActive(true);
    return piece;
}

void TriggerGenerator::RemoveObject(size_t index) {
    activeNodes[index].colliders.DisableAll();
    GeneratorBase::RemoveObject(index);
}
