/*
 * Shared ground for the physics tests: a world with a fixed layer table, helpers that build
 * objects in it, and a component that records contacts. A test places its objects, attaches a
 * ContactLog where it wants to listen, calls Run to let time pass, then reads the log. Nothing
 * moves or touches until Run steps the world.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/contact.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/joint_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/world.h"

namespace engine::testing {

// Layers of the tests: Ground never touches Scraps.
inline LayerTable TestLayers() {
    LayerTable t;
    t.SetName(2, "Ground");
    t.SetName(6, "Scraps");
    t.SetName(9, "NoWound");
    t.SetName(14, "Enemy");
    t.SetCollision(2, 6, false);
    return t;
}

// Writes down every contact callback its object gets.
class ContactLog : public Component {
public:
    // The tag is copied, so it can still be read after the other object is destroyed; the pointer
    // is then good for nothing.
    struct Entry {
        std::string kind;
        std::string otherTag;
        int otherLayer = 0;
        Vec2 point;
        Vec2 normal;
        GameObject* other = nullptr;
    };
    std::vector<Entry> entries;
    // Matches the whole string, so a misspelt kind counts as 0 and would satisfy a test that
    // expects none.
    int Count(const std::string& kind) const {
        int n = 0;
        for (const auto& e : entries) n += e.kind == kind;
        return n;
    }
    // Null if there is no such entry. The pointer leads into the vector, so fetch it again after a
    // Run that may add entries.
    const Entry* First(const std::string& kind) const {
        for (const auto& e : entries)
            if (e.kind == kind) return &e;
        return nullptr;
    }
    void OnCollisionEnter(const Contact& c) override { Add("CollisionEnter", c); }
    void OnCollisionStay(const Contact& c) override { Add("CollisionStay", c); }
    void OnCollisionExit(const Contact& c) override { Add("CollisionExit", c); }
    void OnTriggerEnter(const Contact& c) override { Add("TriggerEnter", c); }
    void OnTriggerStay(const Contact& c) override { Add("TriggerStay", c); }
    void OnTriggerExit(const Contact& c) override { Add("TriggerExit", c); }

private:
    void Add(const char* kind, const Contact& c) {
        // The values follow the order of Entry's fields; reorder both together.
        entries.push_back({kind, c.otherTag, c.otherLayer, c.point, c.normal, c.otherObject});
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() : physics(world.AddSystem<PhysicsWorld>(TestLayers())) {}

    void Run(int frames) {
        // Sixty frames make one second.
        for (int i = 0; i < frames; ++i) world.Step(1.0 / 60.0);
    }
    GameObject& Object(const std::string& name, Vec2 position, int layer = 0) {
        GameObject& o = world.CreateObject(name);
        o.transform().SetPosition(Vec3(position, 0));
        o.SetLayer(layer);
        return o;
    }
    // A dynamic box of the given size.
    GameObject& Box(const std::string& name, Vec2 position, Vec2 size = {1, 1}, int layer = 0) {
        // The position is the box's centre: a 1 by 1 box rests on the floor at y = 0.5.
        GameObject& o = Object(name, position, layer);
        o.AddComponent<Rigidbody2D>();
        o.AddComponent<BoxCollider2D>(size);
        return o;
    }
    // A flat static floor along y = 0 from x = -50 to 50 on layer 2.
    GameObject& Floor(bool oneSided = false) {
        // It gets no Rigidbody2D, so it stays put, and being on layer 2 it lets layer 6 fall
        // through.
        GameObject& o = Object("Floor", {0, 0}, 2);
        o.SetTag("Ground");
        o.AddComponent<EdgeCollider2D>(std::vector<Vec2>{{-50, 0}, {50, 0}}, oneSided);
        return o;
    }

    // Must stay above physics, whose initializer already calls into the world.
    World world;
    PhysicsWorld& physics;
};

}  // namespace engine::testing
