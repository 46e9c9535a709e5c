#pragma once
// Lays out a pattern from track pieces, left to right, the way a level designer draws one: flat
// runs, slopes, hills, kickers and gaps, then pickups, objects and enemy slots placed on the
// ground by x. Used by the pattern authoring tool and by tests.
#include <string>
#include <vector>

#include "world/level/pattern_node.h"

class PatternBuilder {
public:
    // unit: world units per authored unit (the race world is drawn at 3 units per metre).
    explicit PatternBuilder(std::string name, float unit = 1);

    // Ground pieces, each one strip starting where the track ends now.
    PatternBuilder& Flat(float length);
    PatternBuilder& Slope(float length, float rise);    // eases in and out; rise may be negative
    PatternBuilder& Hill(float length, float height);   // up and back to the same height
    PatternBuilder& Kicker(float length, float rise);   // steepens towards its lip, for jumps
    PatternBuilder& Gap(float length, float drop = 0);  // no ground; the next piece starts further on

    // Things placed by x on the ground (height is above the ground at that x).
    PatternBuilder& CoinLine(float x, int count, float spacing, float height = 1.5f, int amount = 1);
    PatternBuilder& CoinArc(float x, int count, float spacing, float arcHeight, float height = 1.5f);
    PatternBuilder& Pickup(CollectibleItemType type, float x, float height = 1.5f, int amount = 1);
    PatternBuilder& Crate(float x, int stack = 1);
    PatternBuilder& Barrel(float x);  // explodes when shot
    PatternBuilder& Rock(float x);    // kinematic and immortal: jump it
    PatternBuilder& Enemy(const std::string& name, float x, float height = 1.0f, float health = 1,
                          float damage = 1);
    PatternBuilder& Decor(const std::string& collection, int id, float x, float height = 0, float scale = 1);
    PatternBuilder& Prefab(const std::string& name, float x, float height = 0);

    // Level triggers: a zone of width w at x that runs a named action when the car or Bob enters.
    PatternBuilder& Trigger(const std::string& method, float x, float width = 4, float height = 30,
                            std::vector<std::string> parameters = {}, const std::string& tag = "");

    // Ground height at x (authored units); the nearest strip end outside the ground.
    float GroundY(float x) const;
    float Length() const { return cursor_.x / unit_; }
    // The finished pattern in exporter order.
    GameNode::PatternNode Build() const;

private:
    GameNode::PatternNode pattern_;
    engine::Vec2 cursor_;
    float unit_ = 1;
    float WorldGroundY(float x) const;
    PatternBuilder& Strip(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3);
    // World position of authored x, height above the ground there.
    engine::Vec2 OnGround(float x, float height) const {
        return {x * unit_, WorldGroundY(x * unit_) + height * unit_};
    }
};

// The cubic Bezier point at t of the four control points.
engine::Vec2 BezierPoint(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, float t);
