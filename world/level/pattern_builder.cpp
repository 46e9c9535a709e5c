/*
 * Builds a pattern by moving a cursor from left to right: each ground piece turns authored lengths
 * into world units and hands three control points to Strip, which appends a strip and moves the
 * cursor to its end. Pickups, objects, enemies, decor and triggers go through OnGround, which
 * reads the height from the strips laid so far. Ground therefore has to be laid before the things
 * that stand on it, since a later strip does not move them. Build hands out a normalized copy.
 */
#include "world/level/pattern_builder.h"

#include <algorithm>
#include <cmath>

#include "world/level/pattern_files.h"

using engine::Vec2;
using namespace GameNode;

Vec2 BezierPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

// A unit that is not above 0 becomes 1, so the divisions by unit_ in Strip, GroundY and Length
// never divide by zero.
PatternBuilder::PatternBuilder(std::string name, float unit) : unit_(unit > 0 ? unit : 1) {
    pattern_.name = std::move(name);
}

PatternBuilder& PatternBuilder::Strip(Vec2 p1, Vec2 p2, Vec2 p3) {
    GroundNode g;
    g.position = cursor_;
    g.P1 = p1;
    g.P2 = p2;
    g.P3 = p3;
    // One segment per 4 authored units, rounded down, and at least 3: at unit 3 a Flat(40) has
    // p3.x 120 and gets 120 / 12 = 10 segments, a Flat(10) gets 2, raised to 3.
    g.elementNumber = std::max(3, static_cast<int>(p3.x / (4 * unit_)));
    g.segmentHeight = -80;
    pattern_.grounds.push_back(g);
    cursor_ += p3;
    return *this;
}

PatternBuilder& PatternBuilder::Flat(float length) {
    length *= unit_;
    return Strip({length / 3, 0}, {2 * length / 3, 0}, {length, 0});
}

PatternBuilder& PatternBuilder::Slope(float length, float rise) {
    length *= unit_, rise *= unit_;
    // Both inner points sit at half the length, one at each end's height, so the curve is level at
    // both ends and meets a Flat without a kink.
    return Strip({length / 2, 0}, {length / 2, rise}, {length, rise});
}

PatternBuilder& PatternBuilder::Hill(float length, float height) {
    length *= unit_, height *= unit_;
    const float k = height * 4 / 3;  // the curve's middle reaches 3/4 of the inner control points
    return Strip({length / 3, k}, {2 * length / 3, k}, {length, 0});
}

PatternBuilder& PatternBuilder::Kicker(float length, float rise) {
    length *= unit_, rise *= unit_;
    return Strip({length * 0.6f, 0}, {length * 0.85f, rise * 0.35f}, {length, rise});
}

PatternBuilder& PatternBuilder::Gap(float length, float drop) {
    // A positive drop lowers the far side: Gap(5, 2) at unit 3 moves the cursor by 15 and -6.
    cursor_ += Vec2{length * unit_, -drop * unit_};
    return *this;
}

float PatternBuilder::GroundY(float x) const { return WorldGroundY(x * unit_) / unit_; }

float PatternBuilder::WorldGroundY(float x) const {
    if (pattern_.grounds.empty()) return 0;
    for (const GroundNode& g : pattern_.grounds) {
        if (x < g.MinX() || x > g.MaxX()) continue;
        // x grows with t on every piece above, so halve the interval.
        float lo = 0, hi = 1;
        // Finds the t that belongs to x, since the height is only known as a function of t; 40
        // halvings go past a float's precision near 1.
        for (int i = 0; i < 40; ++i) {
            float mid = (lo + hi) / 2;
            if (BezierPoint({}, g.P1, g.P2, g.P3, mid).x + g.position.x < x)
                lo = mid;
            else
                hi = mid;
        }
        return BezierPoint({}, g.P1, g.P2, g.P3, lo).y + g.position.y;
    }
    // Over a gap: the height of the nearest strip end on the left.
    float y = pattern_.grounds.front().position.y;
    // Strips are stored left to right, so the last match is the nearest; left of the first strip,
    // its start height remains.
    for (const GroundNode& g : pattern_.grounds)
        if (g.MaxX() <= x) y = g.End().y;
    return y;
}

static Sprite MakeSprite(const std::string& collection, int id, const std::string& layer, int order,
                         float scale = 1) {
    Sprite s;
    s.collection = collection;
    s.id = id;
    s.sortingLayer = layer;
    s.sortingOrder = order;
    s.scale = {scale, scale};
    return s;
}

PatternBuilder& PatternBuilder::Pickup(CollectibleItemType type, float x, float height, int amount) {
    CollectibleNode c;
    c.collectibleType = type;
    c.amount = amount;
    c.position = OnGround(x, height);
    c.collider = Collider::Circle({}, 0.5f * unit_, true);
    switch (type) {
        case CollectibleItemType::Coins:
            c.prefabName = "Coin";
            c.sprite = MakeSprite("pickups", 0, "Objects", 10, unit_);
            c.clipName = "coin_spin";
            break;
        case CollectibleItemType::Candy:
            c.prefabName = "Candy";
            c.sprite = MakeSprite("pickups", 1, "Objects", 10, unit_);
            break;
        default:
            c.prefabName = "Bonus";
            c.sprite = MakeSprite("pickups", 2 + static_cast<int>(type), "Objects", 10, unit_);
            c.collider = Collider::Circle({}, 0.8f * unit_, true);
            break;
    }
    pattern_.collectibles.push_back(c);
    return *this;
}

PatternBuilder& PatternBuilder::CoinLine(float x, int count, float spacing, float height, int amount) {
    for (int i = 0; i < count; ++i) Pickup(CollectibleItemType::Coins, x + i * spacing, height, amount);
    return *this;
}

PatternBuilder& PatternBuilder::CoinArc(float x, int count, float spacing, float arcHeight, float height) {
    const float span = (count - 1) * spacing;
    // The arc rises from the ground height at x alone; the ground under the other coins does not
    // count.
    const float base = OnGround(x, height).y;
    for (int i = 0; i < count; ++i) {
        // A single coin gets t 0.5, which avoids dividing by zero and puts it at the arc's top.
        // Five coins get t 0, 0.25, 0.5, 0.75 and 1.
        const float t = count > 1 ? static_cast<float>(i) / (count - 1) : 0.5f;
        Pickup(CollectibleItemType::Coins, x + t * span, height);
        pattern_.collectibles.back().position.y = base + 4 * arcHeight * t * (1 - t);
    }
    return *this;
}

PatternBuilder& PatternBuilder::Crate(float x, int stack) {
    const float size = 1.2f;
    const float u = unit_;
    for (int i = 0; i < stack; ++i) {
        ObjectNode o;
        o.prefabName = "Crate";
        // Crates are placed by their centres: 0.6, 1.8 and 3 units above the ground for a stack of
        // three, so each rests on the one below.
        o.position = OnGround(x, size / 2 + i * size);
        o.collider = Collider::Box({}, {size * u, size * u});
        // Mass grows with the box's area, so the density is the same at any unit: mass 2 at unit
        // 1, 18 at unit 3.
        o.rigidBodyMass = 2 * u * u;
        o.health = 30;
        o.damage = 5;
        o.destroySound = AudioCue::OnDestroyWood;
        o.tag = "Object";
        o.layer = "Object";
        o.scraps = {"scrap_wood_1", "scrap_wood_2", "scrap_wood_3"};
        DecorNode d;
        // The decor holds a pattern position of its own, not one relative to the object, so
        // Normalize has to shift it as well.
        d.position = o.position;
        d.prefabName = "Object_Decor";
        d.sprite = MakeSprite("objects", 0, "Objects", 5, u);
        o.decors.push_back(d);
        pattern_.objects.push_back(o);
    }
    return *this;
}

PatternBuilder& PatternBuilder::Barrel(float x) {
    ObjectNode o;
    o.prefabName = "Barrel";
    // Half the box height of 1.2, so the barrel stands on the ground.
    o.position = OnGround(x, 0.6f);
    o.collider = Collider::Box({}, {0.9f * unit_, 1.2f * unit_});
    o.rigidBodyMass = 3 * unit_ * unit_;
    o.health = 20;
    o.damage = 10;
    o.explosionForce = 400;
    o.explosionRadius = 4 * unit_;
    o.destroySound = AudioCue::OnBombExplosion;
    o.particle = 5;  // the effect pool's red explosion
    o.tag = "Object";
    o.layer = "Object";
    o.scraps = {"scrap_metal_1", "scrap_metal_2"};
    DecorNode d;
    d.position = o.position;
    d.prefabName = "Object_Decor";
    d.sprite = MakeSprite("objects", 1, "Objects", 5, unit_);
    o.decors.push_back(d);
    pattern_.objects.push_back(o);
    return *this;
}

PatternBuilder& PatternBuilder::Rock(float x) {
    ObjectNode o;
    o.prefabName = "Rock";
    // The outline reaches 0.5 below the centre, so the rock sinks 0.1 into the ground.
    o.position = OnGround(x, 0.4f);
    o.collider.colliderType = std::string(Collider::kPolygon);
    o.collider.vertices = {{-1.0f, -0.5f}, {1.0f, -0.5f}, {0.6f, 0.4f}, {-0.3f, 0.6f}};
    for (Vec2& v : o.collider.vertices) v = v * unit_;
    o.rigidBodyMass = 50;
    o.isKinematic = true;
    o.immortal = true;
    o.damage = 10;
    o.tag = "Object";
    o.layer = "Constructions";
    DecorNode d;
    d.position = o.position;
    d.prefabName = "Object_Decor";
    d.sprite = MakeSprite("objects", 2, "Objects", 4, unit_);
    o.decors.push_back(d);
    pattern_.objects.push_back(o);
    return *this;
}

PatternBuilder& PatternBuilder::Enemy(const std::string& name, float x, float height, float health,
                                      float damage) {
    EnemyNode e;
    e.name = name;
    e.position = OnGround(x, height);
    e.healthMultipl = health;
    e.damageMultipl = damage;
    pattern_.enemies.push_back(e);
    return *this;
}

PatternBuilder& PatternBuilder::Decor(const std::string& collection, int id, float x, float height,
                                      float scale) {
    DecorNode d;
    d.position = OnGround(x, height);
    d.prefabName = "Object_Decor";
    d.sprite = MakeSprite(collection, id, "Middle", 0, scale * unit_);
    pattern_.decors.push_back(d);
    return *this;
}

PatternBuilder& PatternBuilder::Prefab(const std::string& name, float x, float height) {
    OtherPrefabNode p;
    p.name = name;
    p.position = OnGround(x, height);
    pattern_.otherPrefabs.push_back(p);
    return *this;
}

PatternBuilder& PatternBuilder::Trigger(const std::string& method, float x, float width, float height,
                                        std::vector<std::string> parameters, const std::string& tag) {
    TriggerNode t;
    t.method = method;
    t.parameters = std::move(parameters);
    t.prefabName = "Object_Trigger";
    if (!tag.empty()) t.tag = tag;
    // The box is centred on its position: the default height 30 gives a centre 15 above the ground
    // and a zone from the ground up to 30.
    t.position = OnGround(x, height / 2);
    t.collider = Collider::Box({}, {width * unit_, height * unit_}, true);
    pattern_.triggers.push_back(t);
    return *this;
}

PatternNode PatternBuilder::Build() const {
    // Normalize works on a copy, because cursor_ and the ground heights go on using the builder's
    // own coordinates if more pieces follow.
    PatternNode p = pattern_;
    PatternExporter::Normalize(p);
    return p;
}
