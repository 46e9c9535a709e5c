/*
 * Lays a ground shadow under an object, using sprites lent by a shared pool. Enabling a Shadow
 * borrows a sprite, or waits in a routine until ShadowPool::Init has run; disabling it gives the
 * sprite back. In between, PrepareDraw casts two rays down at the object's edges and sets the
 * sprite's place, tilt, fade and scale from the hits. Sprites lie in the pool inactive and are
 * switched on by PrepareDraw.
 */
#include "world/shadows/shadow.h"

#include <algorithm>
#include <cmath>

#include "core/game/game.h"
#include "engine/object/game_object.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_slot.h"
#include "engine/scene/world.h"
#include "world/triggers/game_trigger.h"

// ---------------- pool ----------------

void ShadowPool::RegisterTemplate(engine::World& world) {
    world.RegisterTemplate(kTemplate, [] {
        auto o = engine::GameObject::Make("Shadow");
        auto& sprite = o->AddComponent<engine::SpriteRenderer>();
        sprite.SetSprite("objects/shadow");
        sprite.SetSortingLayerName("Ground");
        sprite.sortingOrder = 5;
        return o;
    });
}

namespace {
ShadowPool* ByName(engine::World& world) {
    engine::GameObject* o = world.Find(ShadowPool::kObjectName);
    return o ? o->GetComponent<ShadowPool>() : nullptr;
}
}  // namespace

ShadowPool* ShadowPool::instance() { return engine::SceneSlot<ShadowPool>::CurrentOr(ByName); }

engine::GameObject* ShadowPool::MakeOne() {
    engine::World& w = world();
    engine::GameObject* copy = w.HasTemplate(kTemplate) ? w.Instantiate(kTemplate, &gameObject()) : nullptr;
    // With no template registered this is a bare child without a SpriteRenderer, so shadowSprite
    // can be null and is tested before it is coloured.
    if (!copy) copy = &gameObject().CreateChild("Shadow");
    copy->SetActive(false);
    return copy;
}

// A repeated call adds count more sprites to the same pool. Even a count of 0 marks the pool
// ready, since Pop makes sprites on demand.
void ShadowPool::Init(int count) {
    engine::World& world = engine::World::Current();
    ShadowPool* pool = instance();
    if (!pool) pool = &world.CreateObject(kObjectName).AddComponent<ShadowPool>();
    for (int i = 0; i < count; ++i) pool->stack.push_back(pool->MakeOne());
    pool->inited = true;
}

engine::GameObject* ShadowPool::Pop() {
    ShadowPool* pool = instance();
    if (!pool) return nullptr;
    while (!pool->stack.empty() && !pool->stack.back()) pool->stack.pop_back();
    // An empty stack grows by one instead of failing, so the count given to Init is no upper
    // limit.
    if (pool->stack.empty()) pool->stack.push_back(pool->MakeOne());
    engine::GameObject* go = pool->stack.back().Get();
    pool->stack.pop_back();
    return go;
}

void ShadowPool::Push(engine::GameObject* go) {
    ShadowPool* pool = instance();
    if (!pool || !go) return;
    go->SetActive(false);
    pool->stack.push_back(go);
}

bool ShadowPool::IsInited() {
    ShadowPool* pool = instance();
    return pool && pool->inited;
}

// ---------------- shadow ----------------

float Shadow::AlphaAt(float height) { return std::clamp(height / -25.0f + 1.2f, 0.0f, 1.0f); }

void Shadow::Awake() {
    const int ground = engine::LayerMask::NameToLayer("Ground");
    // A negative layer number falls back to layer 0, and the remainder keeps the shift within 32
    // bits.
    layerCast = 1u << (std::max(0, ground) % 32);
}

void Shadow::OnEnable() {
    world().Service<engine::DrawPrep>().Add(*this, *this);
    if (ShadowPool::IsInited())
        CastShadow();
    else
        waiting_ = StartRoutine(WaitForPool());
}

void Shadow::OnDisable() {
    if (auto* prep = world().FindService<engine::DrawPrep>()) prep->Remove(*this);
    // A size of 0 keeps PrepareDraw from placing anything, and clearing cast_ forces fresh rays
    // after the next enable.
    size = 0;
    cast_ = false;
    RemoveShadow();
}

engine::Routine Shadow::WaitForPool() {
    while (!ShadowPool::IsInited()) co_await engine::WaitFrame();
    CastShadow();
}

// Width from the leftmost to the rightmost edge of the sprites, or of the meshes when there are no
// sprites. Bounds of -3 to 1 and 0 to 2 give 5.
float Shadow::MeasureSize() const {
    bool any = false;
    float minX = 0, maxX = 0;
    auto take = [&](const engine::Rect& b) {
        if (!any) {
            minX = b.x, maxX = b.xMax(), any = true;
        } else {
            // The first bounds replace the zeros above; otherwise an object far from x = 0 would
            // measure all the way back to it.
            minX = std::min(minX, b.x), maxX = std::max(maxX, b.xMax());
        }
    };
    for (auto* r : gameObject().GetComponentsInChildren<engine::SpriteRenderer>()) take(r->bounds());
    if (!any)
        for (auto* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>()) take(r->bounds());
    return any ? maxX - minX : 0;
}

void Shadow::CastShadow() {
    if (Game::currentState() == Game::gameState::Map) return;
    // The old sprite goes back first, or it would be lost to the pool when the handle is
    // overwritten.
    if (transformShadow) RemoveShadow();
    engine::GameObject* go = ShadowPool::Pop();
    if (!go) return;
    transformShadow = go;
    shadowSprite = go->GetComponent<engine::SpriteRenderer>();
    size = MeasureSize();
    cast_ = false;
}

// Can be called twice in a row: the handle is reset, so the same sprite is not pushed a second
// time.
void Shadow::RemoveShadow() {
    if (auto* go = transformShadow.Get()) ShadowPool::Push(go);
    transformShadow.Reset();
    shadowSprite.Reset();
}

void Shadow::ForceShowShadow() {
    StopRoutine(waiting_);
    if (!enabled()) {
        SetEnabled(true);  // borrows a sprite when the pool is ready
        // Enabling already ran CastShadow through OnEnable; a second cast would only swap the
        // sprite.
        if (transformShadow) return;
    }
    if (ShadowPool::IsInited()) {
        if (!transformShadow) CastShadow();
    } else {
        waiting_ = StartRoutine(WaitForPool());
    }
}

void Shadow::ForceHideShadow() {
    SetEnabled(false);
    RemoveShadow();
}

void Shadow::PrepareDraw() {
    engine::GameObject* go = transformShadow.Get();
    const std::string& tag = gameObject().tag();
    if (tag == "CarMain" || tag == "Player") {
        flag = !GameTrigger::isInHouse;
        if (go) go->SetActive(flag);
    }
    // Objects narrower than one unit are never placed, nor is anything while flag is false.
    if (!go || size < 1 || !flag) return;
    const engine::Vec3 p = transform().position();
    // A resting object's shadow stays where it was laid; looked at again now and then, for ground
    // that comes or goes under it.
    if (cast_ && p == castAt_ && size == castSize_ && ++framesSinceCast_ < kRecastFrames) return;
    castAt_ = p;
    castSize_ = size;
    framesSinceCast_ = 0;
    // Both rays in one walk of the physics' shape tree (the answers are those of two Raycasts).
    const engine::PhysicsWorld::Ray rays[2] = {{{p.x - size / 2, p.y + 10}, {0, -1}, kRayLength},
                                               {{p.x + size / 2, p.y + 10}, {0, -1}, kRayLength}};
    engine::RaycastHit2D hits[2];
    engine::Physics2D::RaycastEach(rays, hits, layerCast);
    hit1 = hits[0];
    hit2 = hits[1];
    // Both edges need ground: with one over a gap the shadow is hidden.
    cast_ = hit1 && hit2;  // one that found no ground looks again next frame
    if (!hit1 || !hit2) {
        if (go->activeSelf()) go->SetActive(false);
        return;
    }
    const engine::Vec2 d = hit2.point - hit1.point;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    float angle = 0;
    // The angle is in degrees; the length test avoids dividing by zero when both hits coincide.
    // acos gives 0 to 180, so a downward slope is mirrored below: hits 4 apart with the right one
    // 4 lower give 45, then 315.
    if (len >= 1e-15f) angle = std::acos(std::clamp(d.x / len, -1.0f, 1.0f)) * 57.29578f;
    if (d.y < 0) angle = 360 - angle;
    // Height of the line through both hits at the object's x. In that example tan(315) is -1 and
    // the object is 2 from the left hit, so the shadow lies 2 below it, before the offset.
    const float y = hit1.point.y + std::tan(angle / 57.29578f) * (p.x - hit1.point.x) + offset.y;
    const engine::Vec3 own = go->transform().position();
    go->transform().SetPosition(engine::Vec3{p.x + offset.x, y, own.z + offset.z});
    go->transform().SetRotation(angle);
    // Opaque up to 5 units above the shadow and gone at 30. At 17.5 alpha is 0.5 and the scale
    // below 0.75 of size, so a rising object's shadow fades and shrinks together, to no less than
    // half.
    const float alpha = AlphaAt(p.y - y);
    if (auto* sprite = shadowSprite.Get()) sprite->color = engine::Color{1, 1, 1, alpha};
    // The shadow sprite is one unit wide at scale 1.
    const float scale = (alpha * 0.5f + 0.5f) * size;
    go->transform().SetLocalScale({scale, scale, 1});
    if (!go->activeSelf()) go->SetActive(true);
}
