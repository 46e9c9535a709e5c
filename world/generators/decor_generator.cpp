/*
 * Turns decoration records into sprites in the scene. Restart fills the spawn queue; the inherited
 * Step takes records off its top and hands them to SpawnNode, which draws a copy from the pool,
 * places it and gives it the record's sprite. Copies that leave the window go back to the pool
 * through the inherited RemoveObject.
 */
#include "world/generators/decor_generator.h"

#include "world/generators/record_display.h"

using namespace GameNode;

std::optional<DecorPiece> DecorGenerator::MakeCopy() {
    engine::GameObject* copy = CopyTemplate(gameObject(), instanceObject);
    if (!copy) return std::nullopt;
    DecorPiece piece;
    piece.gameObject = copy;
    piece.sprite = copy->GetComponentInChildren<engine::SpriteRenderer>(true);
    return piece;
}

std::optional<DecorPiece> DecorGenerator::SpawnNode(const DecorNode& record) {
    auto piece = GetFreeObject();
    if (!piece) return std::nullopt;
    piece->gameObject->transform().SetPosition(engine::Vec3(record.position, 0));
    piece->gameObject->transform().SetRotation(record.rotation);
    if (!piece->sprite || !ShowSprite(*piece->sprite, record.sprite, true)) {
        engine::Log::Error("DECOR_GENERATOR ERROR -> Collection : " + record.sprite.collection +
                           " -> PrefabName : " + record.prefabName +
                           " -> SortingLayer : " + record.sprite.sortingLayer);
        // The copy is still switched off here, so it can go straight back to the pool. DropRecord
        // lets SpawnWhile go on to the next record; without it the empty result would end this
        // frame's spawning.
        stackNodes.push_back(std::move(*piece));
        DropRecord();
        return std::nullopt;
    }
    piece->node = record;
    piece->gameObject->SetActive(true);
    return piece;
}

void DecorGenerator::Restart(const std::vector<DecorNode>& list) {
    rStack.clear();
    while (!activeNodes.empty()) RemoveObject(0);
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->sprite.collection.empty()) {
            engine::Log::Error("Some sprite in static/decor collection is not loadable!");
            continue;
        }
        rStack.push_back(*it);
    }
}
