/*
 * Declares a generator whose pieces cache the components SpawnNode writes to, so that reusing an
 * object needs no new component lookups.
 */
#pragma once
// Shows destructible physics objects with pooled "Object_Dynamic" copies, and the sprites that
// ride on them with a pool of "Object_Decor" copies of its own.
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "world/generators/generator_base.h"
#include "world/generators/record_display.h"
#include "world/level/game_node.h"
#include "world/objects/object_actor.h"

struct ObjectDecorPiece {
    engine::Handle<engine::GameObject> gameObject;
    engine::Handle<engine::SpriteRenderer> sprite;
};

struct SimpleObjectPiece : IANode {
    GameNode::ObjectNode node;
    PooledColliders colliders;
    engine::Handle<engine::Rigidbody2D> rigidBody2D;
    engine::Handle<ObjectActor> actor;
    // Decors on loan from decorStack while the object is shown. ReleaseDecors empties the list
    // before the piece is pooled, so a pooled piece has none.
    std::vector<ObjectDecorPiece> decors;
};

class ObjectGenerator : public GeneratorBase<GameNode::ObjectNode, SimpleObjectPiece> {
public:
    static constexpr const char* kDecorTemplate = "Object_Decor";
    // Free decors, switched off and parented to the generator. A decor is either here or in the
    // decors of one shown piece.
    std::vector<ObjectDecorPiece> decorStack;

    void Init(engine::GameObject* parent, const std::string& instance, engine::Camera* camera, float dist,
              int stackLength) override;
    void RemoveObject(size_t index) override;
    void PushToRight(size_t index) override;
    void Restart(const std::vector<GameNode::ObjectNode>& list) override;

protected:
    std::optional<SimpleObjectPiece> MakeCopy() override;
    void OnPoolEmpty() override { engine::Log::Warning("No free objects in stack!!! Create new one"); }
    std::optional<SimpleObjectPiece> SpawnNode(const GameNode::ObjectNode& record) override;
    const GameNode::ObjectNode* RecordOf(const SimpleObjectPiece& p) const override { return &p.node; }

private:
    std::optional<ObjectDecorPiece> MakeDecor();
    std::optional<ObjectDecorPiece> FreeDecor();
    // Needs the piece while it is still in activeNodes or otherwise owned, since it clears the
    // piece's own list.
    void ReleaseDecors(SimpleObjectPiece& piece);
};
