/*
 * Throws physical debris pieces and recycles them. Init loads the shape records and stocks the
 * pool with inactive pieces; a spawn takes one from the free list, gives it the sprite and
 * collider of the requested name and moves it to the active list. The per-frame update counts the
 * active pieces down, hands finished ones back to the free list and then sleeps until the next
 * spawn wakes it.
 */
#include "combat/debris/pool_scraps_dynamic.h"

#include "core/config/config.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_slot.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"
#include "world/level/level_ranges.h"

using engine::GameObject;

PoolScrapsDynamic& PoolScrapsDynamic::instance() {
    return engine::SceneSlot<PoolScrapsDynamic>::Of().GetOrFindOrMake("PoolScrapsDynamic");
}

// Unlike instance(), this never makes a pool, so throwing debris in a scene without one stays a
// no-op.
PoolScrapsDynamic* PoolScrapsDynamic::existing() {
    return engine::SceneSlot<PoolScrapsDynamic>::CurrentOrNull();
}

void PoolScrapsDynamic::OnDestroy() { engine::SceneSlot<PoolScrapsDynamic>::ForgetIn(world(), this); }

void PoolScrapsDynamic::RegisterTemplate(engine::World& world) {
    if (world.HasTemplate(kTemplate)) return;
    world.RegisterTemplate(kTemplate, [] {
        auto o = GameObject::Make(kTemplate);
        // A negative index means the project has no such layer; the piece then keeps its default
        // one.
        int layer = engine::LayerMask::NameToLayer("Scraps");
        if (layer >= 0) o->SetLayer(layer);
        o->AddComponent<engine::Rigidbody2D>(engine::RigidbodyDef{.mass = 0.3f, .angularDrag = 0.2f});
        auto& sr = o->AddComponent<engine::SpriteRenderer>();
        sr.SetSortingLayerName("Objects");
        sr.sortingOrder = 6;
        // One piece carries all four collider kinds, switched off, so that any debris name can
        // reuse it; Spawn enables at most one per throw.
        for (engine::Collider2D* c :
             {static_cast<engine::Collider2D*>(&o->AddComponent<engine::BoxCollider2D>()),
              static_cast<engine::Collider2D*>(&o->AddComponent<engine::CircleCollider2D>()),
              static_cast<engine::Collider2D*>(&o->AddComponent<engine::EdgeCollider2D>()),
              static_cast<engine::Collider2D*>(&o->AddComponent<engine::PolygonCollider2D>())})
            c->SetEnabled(false);
        o->SetActive(false);
        return o;
    });
}

// emplace keeps the record already stored under a name, so the order of calls decides who wins:
// Init adds the world's list first, and a combat record of the same name is dropped.
void PoolScrapsDynamic::AddRecords(const ScrapsDynamicSettings& settings) {
    for (const auto& r : settings.list) scrapDict.emplace(r.name, r);
}

void PoolScrapsDynamic::Init(int stackLength) {
    PoolScrapsDynamic& p = instance();
    p.AddRecords(ScrapsDynamicSettings::Load());
    if (auto own = Config::TryLoad<ScrapsDynamicSettings>("combat/CombatScraps")) {
        level_ranges::Apply(*own, "combat/CombatScraps");  // the same checks as the world's debris shapes
        p.AddRecords(*own);
    }
    RegisterTemplate(engine::World::Current());
    // The count is a head start and no limit, since GetFreeScrap makes more on demand. A second
    // Init adds that many pieces again.
    for (int i = 0; i < stackLength; ++i)
        if (GameObject* o = engine::World::Current().Instantiate(kTemplate, &p.gameObject()))
            p.stackScraps.push_back(p.Wrap(*o));
}

// Caches the component handles once, so a throw needs no component lookups, and leaves the piece
// inactive as the free list expects.
PoolScrapsDynamic::ScrapDynamic PoolScrapsDynamic::Wrap(GameObject& o) {
    ScrapDynamic s;
    s.object = &o;
    s.body = o.GetComponent<engine::Rigidbody2D>();
    s.sprite = o.GetComponent<engine::SpriteRenderer>();
    s.box = o.GetComponent<engine::BoxCollider2D>();
    s.circle = o.GetComponent<engine::CircleCollider2D>();
    s.edge = o.GetComponent<engine::EdgeCollider2D>();
    s.poly = o.GetComponent<engine::PolygonCollider2D>();
    o.SetActive(false);
    return s;
}

// Takes the most recently returned piece, dropping entries whose object has been destroyed, and
// makes a new one when the list runs dry. The result is in neither list until Spawn files it as
// active; it is empty if the template could not be instantiated.
PoolScrapsDynamic::ScrapDynamic PoolScrapsDynamic::GetFreeScrap() {
    while (!stackScraps.empty()) {
        ScrapDynamic s = stackScraps.back();
        stackScraps.pop_back();
        if (s.object) return s;
    }
    RegisterTemplate(engine::World::Current());
    GameObject* o = engine::World::Current().Instantiate(kTemplate, &gameObject());
    return o ? Wrap(*o) : ScrapDynamic{};
}

// The returned pointer points into activeScraps, so it holds only until the next Spawn or Update
// changes that vector; use it at once and don't store it. It is nullptr when no piece could be
// had.
PoolScrapsDynamic::ScrapDynamic* PoolScrapsDynamic::Spawn(const std::string& name, engine::Vec3 position,
                                                          float lifeTime) {
    ScrapDynamic s = GetFreeScrap();
    GameObject* o = s.object.Get();
    if (!o) return nullptr;
    auto rec = scrapDict.find(name);
    if (auto* sr = s.sprite.Get()) {
        // Tries the record's collection, then the bare name, then the combat folder: with
        // collection "a" and name "b" that is "a/b", "b", "combat/b". The placeholder comes last,
        // so a missing sprite still shows.
        const engine::Sprite* sprite = nullptr;
        if (rec != scrapDict.end() && !rec->second.sprite.collection.empty())
            sprite = engine::SpriteLibrary::Find(rec->second.sprite.collection + "/" + name);
        if (!sprite) sprite = engine::SpriteLibrary::Find(name);
        if (!sprite) sprite = engine::SpriteLibrary::Find("combat/" + name);
        sr->SetSprite(sprite ? sprite : &engine::SpriteLibrary::Placeholder());
    }
    o->transform().SetLocalScale({1.27f, 1.27f, 1.27f});
    // A reused piece may still have the collider of its previous throw enabled.
    if (auto* c = s.box.Get()) c->SetEnabled(false);
    if (auto* c = s.circle.Get()) c->SetEnabled(false);
    if (auto* c = s.edge.Get()) c->SetEnabled(false);
    if (auto* c = s.poly.Get()) c->SetEnabled(false);
    if (rec == scrapDict.end()) {
        if (!warned_[name])
            engine::Log::Warning("debris \"" + name + "\" has no shape record; thrown without a collider");
        warned_[name] = true;
    } else {
        const auto& col = rec->second.collider;
        const auto& v = col.vertices;
        // The vertex list means something else for each kind: polygon and edge take it as points,
        // circle as offset and radius, box as offset and size. A circle with (0, 0.1) and (0.5, 0)
        // gets offset (0, 0.1) and radius 0.5. Too few vertices leave the piece without a
        // collider.
        if (col.colliderType == GameNode::Collider::kPolygon && v.size() >= 3) {
            s.poly->SetPoints(v);
            s.poly->SetEnabled(true);
        } else if (col.colliderType == GameNode::Collider::kCircle && v.size() >= 2) {
            s.circle->SetOffset(v[0]);
            s.circle->SetRadius(v[1].x);
            s.circle->SetEnabled(true);
        } else if (col.colliderType == GameNode::Collider::kEdge && v.size() >= 2) {
            s.edge->SetPoints(v);
            s.edge->SetEnabled(true);
        } else if (col.colliderType == GameNode::Collider::kBox && v.size() >= 2) {
            s.box->SetOffset(v[0]);
            s.box->SetSize(v[1]);
            s.box->SetEnabled(true);
        }
    }
    s.lifeTime = lifeTime;
    o->transform().SetPosition(position);
    o->SetActive(true);
    activeScraps.push_back(s);
    WakeUpdate();
    return &activeScraps.back();
}

void PoolScrapsDynamic::SpawnScrapsWithForce(engine::Vec2 point, const std::vector<std::string>& names) {
    PoolScrapsDynamic* p = existing();
    if (!p) return;
    engine::Random& rnd = engine::World::Current().random();
    for (const std::string& name : names) {
        // The piece starts within 2 units sideways of the point and from 1 below to 5 above it, as
        // b shifts x, y and z together: a = 2, b = -1 gives x - 1, y + 1, z = -1.
        float a = rnd.Range(1.0f, 3.0f), b = rnd.Range(-2.0f, 2.0f);
        engine::Vec3 pos{point.x + b, point.y + a + b, b};
        ScrapDynamic* s = p->Spawn(name, pos, 10);
        if (!s) continue;
        if (auto* body = s->body.Get()) {
            float up = rnd.Range(15.0f, 50.0f);
            float side = rnd.Range(10.0f, 50.0f);
            // The scaled impulse is 0.2 to 1 to the right and 0.3 to 1 upwards; at the template's
            // mass of 0.3 that adds about 0.7 to 3.3 and 1 to 3.3 units per second.
            body->AddForce({side * 0.02f, up * 0.02f}, engine::ForceMode2D::Impulse);
            body->AddTorque(rnd.Range(-20.0f, 50.0f) * 0.02f, engine::ForceMode2D::Impulse);
        }
    }
}

void PoolScrapsDynamic::Update() {
    float dt = engine::Time::DeltaTime();
    for (size_t i = 0; i < activeScraps.size();) {
        ScrapDynamic& s = activeScraps[i];
        GameObject* o = s.object.Get();
        if (o && o->activeSelf()) {
            s.lifeTime -= dt;
            auto* sr = s.sprite.Get();
            // Expired pieces stay while their sprite is visible, so debris doesn't vanish on
            // screen.
            if (s.lifeTime < 0 && !(sr && sr->isVisible())) o->SetActive(false);
        }
        // Also catches pieces that other code switched off or destroyed; a destroyed one is
        // dropped instead of going back to the free list.
        if (!o || !o->activeSelf()) {
            if (o) stackScraps.push_back(s);
            // The next piece slides into index i, so the loop continues without advancing.
            activeScraps.erase(activeScraps.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
    // Nothing thrown is left to count down: idle until the next Spawn.
    if (activeScraps.empty()) SleepUpdate();
}
