#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/physics/contact.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/physics_debug_draw.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/raycast_hit_2d.h"
#include "engine/scene/world_system.h"

class b2Body;
class b2Contact;
class b2Fixture;
struct b2FixtureProxy;
class b2World;

namespace engine {

class Collider2D;
class GameObject;
class Joint2D;
class Rigidbody2D;

using OverlapBuffer = std::array<Collider2D*, physics::kMaxOverlapResults>;

// The 2D physics world of a World: owns the Box2D world, keeps it in step with the scene objects'
// bodies, colliders and joints, steps it in the World's fixed step (after the components'
// FixedUpdate), writes the poses back and delivers the contacts. Added by World::AddSystem or, on
// first use by a physics component, by PhysicsWorld::Of.
class PhysicsWorld : public WorldSystem {
public:
    PhysicsWorld();
    explicit PhysicsWorld(const LayerTable& layers);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Of(World& world);  // the world's physics, added when missing

    // ---- settings ----
    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);
    const LayerTable& layers() const { return layers_; }
    void SetLayers(const LayerTable& layers);  // refilters every collider
    void SetLayerCollision(int a, int b, bool collide);
    bool queriesHitTriggers = true;       // rays and overlaps see sensors
    bool queriesStartInColliders = true;  // a ray starting inside a solid shape hits it at distance 0

    // ---- queries (the closest hit; masks are layer bits, LayerMask::GetMask) ----
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = 1e6f,
                         uint32_t layerMask = LayerMask::kEverything);
    RaycastHit2D Linecast(Vec2 start, Vec2 end, uint32_t layerMask = LayerMask::kEverything);
    // Several rays against one mask, each answered exactly as Raycast answers it. Rays close
    // together (the two under a shadow, a short line) share one walk of Box2D's shape tree.
    struct Ray {
        Vec2 origin;
        Vec2 direction;
        float distance = 1e6f;
    };
    void RaycastEach(std::span<const Ray> rays, std::span<RaycastHit2D> hits,
                     uint32_t layerMask = LayerMask::kEverything);
    Collider2D* OverlapCircle(Vec2 centre, float radius, uint32_t layerMask = LayerMask::kEverything);
    // Fills the buffer (at most its size, 20 for an OverlapBuffer) and returns how many it holds.
    int OverlapCircle(Vec2 centre, float radius, std::span<Collider2D*> results,
                      uint32_t layerMask = LayerMask::kEverything);
    int OverlapCircle(Vec2 centre, float radius, OverlapBuffer& results,
                      uint32_t layerMask = LayerMask::kEverything) {
        return OverlapCircle(centre, radius, std::span<Collider2D*>(results), layerMask);
    }
    Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = LayerMask::kEverything);

    // ---- stepping ----
    void FixedStep(World& world, float dt) override;
    void BeforeSceneChange(World& world) override;
    // Steps the physics alone by dt (no component callbacks but the contacts); for tools and tests.
    void Simulate(float dt);
    int lastSubSteps() const { return lastSubSteps_; }
    // Below this height a moving body has left the world: at the next step it is put to sleep
    // (still, until code moves it or something wakes it) and counts for no sub-steps, so a wreck
    // falling for ever doesn't split every step of everything else. None by default.
    void SetFloor(float y) { floor_ = y; }
    void ClearFloor() { floor_ = -std::numeric_limits<float>::infinity(); }
    float floor() const { return floor_; }
    int bodyCount() const;
    int contactCount() const;

    // ---- debug overlay: shapes and joints over the scene, switched by F9 (kPhysicsDebugKey) in development
    // mode ----
    bool debugDrawEnabled = false;
    void ToggleDebugDraw() { debugDrawEnabled = !debugDrawEnabled; }
    void BuildDebugGeometry(PhysicsDebugGeometry& out) const;
    // Reads the key, then hands the overlay's lines to the world's RenderSystem (world-space lines,
    // drawn by every camera) and to the extra sink, if one is set.
    void PreDraw(World& world) override;
    void SetDebugSink(PhysicsDebugSink* sink) { debugSink_ = sink; }

    // ---- used by the physics components ----
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void QueueCollider(Collider2D& collider);  // rebuild at the next sync
    void AddJoint(Joint2D& joint);
    void RemoveJoint(Joint2D& joint);
    void RebuildJoint(Joint2D& joint);  // drops it now, made again at the next sync
    void ApplyBodyType(Rigidbody2D& body);
    void ApplyMass(Rigidbody2D& body);
    void RefreshMaterial(Collider2D& collider);
    // Makes pending bodies, shapes and joints now (queries and the step do it first).
    void SyncStructure();
    b2World& box2d() { return *world_; }  // for the facade's own code and benchmarks

private:
    struct Listener;
    struct PairRecord {
        uint64_t key = 0;
        Handle<Collider2D> a, b;  // a has the lower serial
        Handle<GameObject> objA, objB;
        const std::string* tagA = nullptr;  // the objects' tags when the pair began (TagName)
        const std::string* tagB = nullptr;
        int layerA = 0, layerB = 0;
        int touching = 0;  // Box2D contacts of these two colliders touching now
        bool trigger = false;
        bool begunThisStep = false;
        b2Contact* representative = nullptr;
        Vec2 point{}, normal{};
        int pointCount = 0;
    };
    enum class EventKind { Enter, Exit };
    struct PendingEvent {
        EventKind kind;
        uint64_t key;
        PairRecord snapshot;
    };

    void CreateBody(Rigidbody2D& body);
    void DestroyBody(Rigidbody2D& body);
    void BuildCollider(Collider2D& collider);
    void ClearFixtures(Collider2D& collider);
    void TryCreateJoint(Joint2D& joint);
    void DestroyJoint(Joint2D& joint);
    void SyncTransforms(float dt);
    void WriteBack();
    void DispatchContacts();
    void Deliver(EventKind event, bool stay, const PairRecord& pair);
    void OnBegin(b2Contact* contact);
    void OnEnd(b2Contact* contact);
    void FillPoint(PairRecord& pair, b2Contact* contact) const;
    b2Contact* FindTouching(const PairRecord& pair) const;
    uint16_t CategoryBits(int layer) const;
    static uint64_t PairKey(uint32_t a, uint32_t b);
    static constexpr size_t kNoPair = static_cast<size_t>(-1);
    // The index of the pair with this key in pairs_ (looked at first: hint), or kNoPair.
    size_t FindPair(uint64_t key, size_t hint = kNoPair) const;
    // The one stored copy of a tag: pair records point at it, so copying a record copies no text.
    const std::string* TagName(const std::string& tag);

    // A shape found by a shared walk of the shape tree, in the tree's own order. Its box is kept
    // here, as the walk read it, so the rays test every candidate without going back to the tree;
    // the shape itself (behind proxy) is read only for a box a ray reaches.
    struct RayCandidate {
        float lowerX = 0, lowerY = 0, upperX = 0, upperY = 0;
        const b2FixtureProxy* proxy = nullptr;
        signed char allowed = -1;  // mask and sensors passed: -1 not looked at yet
    };
    RaycastHit2D RaycastAlone(Vec2 origin, Vec2 dir, float distance, uint32_t layerMask);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    b2Body* ground_ = nullptr;  // the fixed point of joints without a connected body
    LayerTable layers_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Joint2D*> joints_;
    // The joints whose Apply follows every step (springs, wheels), in the order of joints_: the step
    // reads only these, not every joint.
    std::vector<Joint2D*> jointsAppliedAfterStep_;
    std::vector<Handle<Collider2D>> dirtyColliders_;
    bool bodiesDirty_ = false;  // the write-back order needs sorting
    bool structureDirty_ = false;
    // GameObject::LayerChanges() when every collider's layer was last compared with its filter's:
    // until it moves on, the sync reads no collider's object for that.
    uint64_t layersComparedAt_ = ~uint64_t{0};
    uint32_t nextSerial_ = 1;
    // The pairs touching now, and their keys packed in the same order (pairKeys_[i] is
    // pairs_[i].key) for the search: there are few pairs, and a walk over the keys reads less
    // than a hash map's nodes.
    std::vector<PairRecord> pairs_;
    std::vector<uint64_t> pairKeys_;
    std::vector<PendingEvent> events_;
    struct StayKey {
        uint64_t key;
        size_t index;  // where the pair was when its stay was listed
    };
    std::vector<StayKey> stayKeys_;
    std::vector<RayCandidate> rayCandidates_;
    std::unordered_set<std::string> tagNames_;  // the few tags objects have; entries never move
    bool dispatching_ = false;
    int lastSubSteps_ = 1;
    float floor_ = -std::numeric_limits<float>::infinity();
    PhysicsDebugSink* debugSink_ = nullptr;
    PhysicsDebugGeometry debugGeometry_;
};

}  // namespace engine
