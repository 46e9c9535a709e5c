#pragma once
// The level data records: a pattern is ground strips plus the decor, pickups, physics objects,
// enemies, triggers and placed templates that stand on them. Positions are in pattern coordinates
// (first ground strip at (0, 0)) while a record sits in the library and in world coordinates once
// the level generator has placed a clone. Records copy by value: Clone() is a deep copy, so moving
// a placed clone never touches the library.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/audio/audio_cue.h"
#include "core/config/xml_fields.h"
#include "engine/core/math.h"
#include "world/level/audio_cue_xml.h"
#include "world/pickups/collectible_type.h"

namespace GameNode {

using engine::Vec2;
using engine::Vec3;

// The particle effect played when an object breaks, by the effect pool's number (0: none).
using ParticlesId = int32_t;

struct Color {
    static constexpr std::string_view kXmlName = "Color";
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    engine::Color ToEngine() const { return {r, g, b, a}; }
    template <class V>
    void Fields(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }
};

// The position every placed record has; the generators read Position().x to window them.
template <class Self>
struct IXNode {
    Vec3 Position() const { return Vec3(static_cast<const Self*>(this)->position, 0); }
    void SetPosition(Vec3 p) { static_cast<Self*>(this)->position = p.xy(); }
    bool operator==(const IXNode&) const = default;
};

struct Sprite {
    static constexpr std::string_view kXmlName = "Sprite";
    std::string collection;  // asset name of the sprite collection
    int32_t id = 0;          // sprite within the collection
    std::string sortingLayer;
    int32_t sortingOrder = 0;
    Vec2 scale{1, 1};
    Color color;
    Sprite Clone() const { return *this; }
    bool operator==(const Sprite&) const = default;
    template <class V>
    void Fields(V& v) {
        v("collection", collection);
        v("id", id);
        v("sortingLayer", sortingLayer);
        v("sortingOrder", sortingOrder);
        v("scale", scale);
        v("color", color);
    }
};

struct Collider {
    static constexpr std::string_view kXmlName = "Collider";
    static constexpr std::string_view kBox = "BoxCollider2D";
    static constexpr std::string_view kCircle = "CircleCollider2D";
    static constexpr std::string_view kPolygon = "PolygonCollider2D";
    static constexpr std::string_view kEdge = "EdgeCollider2D";
    std::string colliderType;
    // box: [offset, size]; circle: [offset, (radius, 0)]; polygon and edge: the outline, local space
    std::vector<Vec2> vertices;
    bool isTrigger = false;
    Collider Clone() const { return *this; }
    bool operator==(const Collider&) const = default;
    static Collider Box(Vec2 offset, Vec2 size, bool trigger = false) {
        return {std::string(kBox), {offset, size}, trigger};
    }
    static Collider Circle(Vec2 offset, float radius, bool trigger = false) {
        return {std::string(kCircle), {offset, {radius, 0}}, trigger};
    }
    template <class V>
    void Fields(V& v) {
        v("colliderType", colliderType);
        v("vertices", vertices);
        v("isTrigger", isTrigger);
    }
};

// One ground strip: a cubic Bezier from `position` through P1, P2 to P3 (all relative to position).
struct GroundNode : IXNode<GroundNode> {
    static constexpr std::string_view kXmlName = "GroundNode";
    Vec2 P1, P2, P3;
    int32_t elementNumber = 10;  // as authored; the ground generator always builds 3
    float segmentHeight = -80;   // as authored; the ground generator always builds -80
    Vec2 position;
    float MinX() const { return position.x; }
    float MaxX() const { return position.x + P3.x; }
    Vec2 End() const { return position + P3; }
    GroundNode Clone() const { return *this; }
    bool operator==(const GroundNode&) const = default;
    template <class V>
    void Fields(V& v) {
        v("P1", P1);
        v("P2", P2);
        v("P3", P3);
        v("elementNumber", elementNumber);
        v("segmentHeight", segmentHeight);
        v("position", position);
    }
};

struct DecorNode : IXNode<DecorNode> {
    static constexpr std::string_view kXmlName = "DecorNode";
    Vec2 position;
    float rotation = 0;
    Sprite sprite;
    std::string prefabName;
    Color color;  // kept as authored; the sprite's own colour is the one shown
    DecorNode Clone() const { return *this; }
    bool operator==(const DecorNode&) const = default;
    template <class V>
    void Fields(V& v) {
        v("position", position);
        v("rotation", rotation);
        v("sprite", sprite);
        v("prefabName", prefabName);
        v("color", color);
    }
};

// A destructible physics object with the sprites that ride on it (their positions are in the
// same coordinates as the object's, not relative to it).
struct ObjectNode : IXNode<ObjectNode> {
    static constexpr std::string_view kXmlName = "ObjectNode";
    Vec2 position;
    float rotation = 0;
    Collider collider;
    float rigidBodyMass = 1;
    bool isKinematic = false;
    bool immortal = false;
    std::vector<DecorNode> decors;
    std::string prefabName;
    float damage = 0;
    float health = 0;
    float explosionForce = 0;
    float explosionRadius = 0;
    AudioCue destroySound = AudioCue::None;
    ParticlesId particle = 0;
    std::string tag = "Untagged";
    std::string layer = "Default";
    std::vector<std::string> scraps;
    ObjectNode Clone() const { return *this; }
    bool operator==(const ObjectNode&) const = default;
    template <class V>
    void Fields(V& v) {
        v("position", position);
        v("rotation", rotation);
        v("collider", collider);
        v("rigidBodyMass", rigidBodyMass);
        v("isKinematic", isKinematic);
        v("immortal", immortal);
        v("decors", decors);
        v("prefabName", prefabName);
        v("damage", damage);
        v("health", health);
        v("explosionForce", explosionForce);
        v("explosionRadius", explosionRadius);
        v("destroySound", destroySound);
        v("particle", particle);
        v("tag", tag);
        v("layer", layer);
        v("scraps", scraps);
    }
};

struct CollectibleNode : IXNode<CollectibleNode> {
    static constexpr std::string_view kXmlName = "CollectibleNode";
    CollectibleItemType collectibleType = CollectibleItemType::Default;
    int32_t amount = 0;
    Sprite sprite;
    Collider collider;
    Vec2 position;
    float rotation = 0;
    std::string prefabName;
    std::optional<std::string> clipName;  // none: the pickup plays no animation
    CollectibleNode Clone() const { return *this; }
    bool operator==(const CollectibleNode&) const = default;
    template <class V>
    void Fields(V& v) {
        v("collectibleType", collectibleType);
        v("amount", amount);
        v("sprite", sprite);
        v("collider", collider);
        v("position", position);
        v("rotation", rotation);
        v("prefabName", prefabName);
        v("clipName", clipName);
    }
};

struct EnemyNode : IXNode<EnemyNode> {
    static constexpr std::string_view kXmlName = "EnemyNode";
    std::string name;  // enemy object in the race scene's enemy list
    Vec2 position;
    float rotation = 0;
    float healthMultipl = 1;
    float damageMultipl = 1;
    EnemyNode Clone() const { return *this; }
    bool operator==(const EnemyNode&) const = default;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("position", position);
        v("rotation", rotation);
        v("healthMultipl", healthMultipl);
        v("damageMultipl", damageMultipl);
    }
};

struct TriggerNode : IXNode<TriggerNode> {
    static constexpr std::string_view kXmlName = "TriggerNode";
    std::string prefabName;
    Vec2 position;
    Collider collider;
    std::string tag = "Untagged";
    std::string method;                   // the level-trigger method to call
    std::vector<std::string> parameters;  // its arguments
    TriggerNode Clone() const { return *this; }
    bool operator==(const TriggerNode&) const = default;
    template <class V>
    void Fields(V& v) {
        v("prefabName", prefabName);
        v("position", position);
        v("collider", collider);
        v("tag", tag);
        v("method", method);
        v("parameters", parameters);
    }
};

struct OtherPrefabNode : IXNode<OtherPrefabNode> {
    static constexpr std::string_view kXmlName = "OtherPrefabNode";
    std::string name;  // one of the templates the placed-template generator knows
    Vec2 position;
    OtherPrefabNode Clone() const { return *this; }
    bool operator==(const OtherPrefabNode&) const = default;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("position", position);
    }
};

}  // namespace GameNode
