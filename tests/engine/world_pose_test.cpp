// World values kept by Transform must be the very bits a walk up the parent chain gives, after
// any mix of moves, reparenting, scaling, rotating and destroying, whatever was asked in between.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/scene/world.h"

using namespace engine;

namespace {

// A plain copy of the tree whose world values are always worked out up the chain, with the same
// arithmetic in the same order as a transform without kept values.
struct ChainTree {
    struct Node {
        Vec3 localPosition{};
        float localRotation = 0, cos = 1, sin = 0;
        Vec3 localScale{1, 1, 1};
        int parent = -1;
        uint64_t ownVersion = 0;
        bool alive = true;
    };
    std::vector<Node> nodes;

    Vec3 TransformPoint(int i, Vec3 local) const {
        const Node& n = nodes[i];
        const float c = n.cos, s = n.sin;
        float x = local.x * n.localScale.x, y = local.y * n.localScale.y;
        Vec3 inParent{n.localPosition.x + c * x - s * y, n.localPosition.y + s * x + c * y,
                      n.localPosition.z + local.z * n.localScale.z};
        return n.parent >= 0 ? TransformPoint(n.parent, inParent) : inParent;
    }
    Vec3 InverseTransformPoint(int i, Vec3 world) const {
        const Node& n = nodes[i];
        Vec3 inParent = n.parent >= 0 ? InverseTransformPoint(n.parent, world) : world;
        const float c = n.cos, s = -n.sin;
        float dx = inParent.x - n.localPosition.x, dy = inParent.y - n.localPosition.y;
        float x = c * dx - s * dy, y = s * dx + c * dy;
        auto safe = [](float v) { return std::fabs(v) < 1e-8f ? 1e-8f : v; };
        return {x / safe(n.localScale.x), y / safe(n.localScale.y),
                (inParent.z - n.localPosition.z) / safe(n.localScale.z)};
    }
    Vec3 Position(int i) const {
        const Node& n = nodes[i];
        return n.parent >= 0 ? TransformPoint(n.parent, n.localPosition) : n.localPosition;
    }
    float Rotation(int i) const {
        float r = nodes[i].localRotation;
        for (int p = nodes[i].parent; p >= 0; p = nodes[p].parent) r += nodes[p].localRotation;
        return r;
    }
    Vec3 Scale(int i) const {
        Vec3 s = nodes[i].localScale;
        for (int p = nodes[i].parent; p >= 0; p = nodes[p].parent)
            s = {s.x * nodes[p].localScale.x, s.y * nodes[p].localScale.y, s.z * nodes[p].localScale.z};
        return s;
    }
    Vec2 Direction(int i, Vec2 local) const {
        float r = Rotation(i) * kDeg2Rad;
        float c = std::cos(r), s = std::sin(r);
        return {c * local.x - s * local.y, s * local.x + c * local.y};
    }
    uint64_t Version(int i) const {
        uint64_t v = nodes[i].ownVersion;
        for (int p = nodes[i].parent; p >= 0; p = nodes[p].parent) v = std::max(v, nodes[p].ownVersion);
        return v;
    }

    void SetLocalRotation(int i, float degrees) {
        Node& n = nodes[i];
        if (degrees != n.localRotation) {
            n.localRotation = degrees;
            n.cos = std::cos(degrees * kDeg2Rad);
            n.sin = std::sin(degrees * kDeg2Rad);
        }
    }
    void SetPosition(int i, Vec3 world) {
        const int p = nodes[i].parent;
        nodes[i].localPosition = p >= 0 ? InverseTransformPoint(p, world) : world;
    }
    void SetRotation(int i, float degrees) {
        const int p = nodes[i].parent;
        SetLocalRotation(i, p >= 0 ? degrees - Rotation(p) : degrees);
    }
    void SetParentKeepingWorld(int i, int parent) {
        const Vec3 pos = Position(i), scale = Scale(i);
        const float rot = Rotation(i);
        nodes[i].parent = parent;
        SetPosition(i, pos);
        SetRotation(i, rot);
        const Vec3 parentScale = parent >= 0 ? Scale(parent) : Vec3{1, 1, 1};
        auto div = [](float a, float b) { return std::fabs(b) < 1e-8f ? a : a / b; };
        nodes[i].localScale = {div(scale.x, parentScale.x), div(scale.y, parentScale.y),
                               div(scale.z, parentScale.z)};
    }
    void Kill(int i) {
        nodes[i].alive = false;
        for (size_t k = 0; k < nodes.size(); ++k)
            if (nodes[k].alive && nodes[k].parent == i) Kill(static_cast<int>(k));
    }
};

enum class Op {
    LocalPosition,
    LocalRotation,
    LocalScale,
    Position,
    Rotation,
    Translate,
    Rotate,
    Reparent,           // keeping the world pose; other < 0: to the scene's root
    ReparentKeepLocal,  // keeping the local values
    AdoptNew,           // a new detached pair (object and child), asked for first, added under `node`
    AdoptNewKeepWorld,
    Destroy,
};

struct Move {
    Op op;
    int node;
    Vec3 value{};
    int other = -1;
};

bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
bool SameBits(Vec2 a, Vec2 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y); }
bool SameBits(Vec3 a, Vec3 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }
std::string Show(Vec3 v) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "(%a, %a, %a)", v.x, v.y, v.z);
    return buf;
}

struct PoseTrees {
    World world;
    std::vector<GameObject*> objects;  // by the same index as chain.nodes
    ChainTree chain;

    int Add(int parent, Vec3 position, float rotation, Vec3 scale) {
        GameObject* o = parent >= 0 ? &objects[parent]->CreateChild("n" + std::to_string(objects.size()))
                                    : &world.activeScene().Add(GameObject::Make("root"));
        o->transform().SetLocalPosition(position);
        o->transform().SetLocalRotation(rotation);
        o->transform().SetLocalScale(scale);
        objects.push_back(o);
        ChainTree::Node n;
        n.localPosition = position;
        n.localScale = scale;
        n.parent = parent;
        chain.nodes.push_back(n);
        chain.SetLocalRotation(static_cast<int>(objects.size()) - 1, rotation);
        NoteTouched(static_cast<int>(objects.size()) - 1);
        return static_cast<int>(objects.size()) - 1;
    }

    // A touched transform holds the newest version, so its own Version() is that version.
    void NoteTouched(int i) {
        const uint64_t v = objects[i]->transform().Version();
        EXPECT_GT(v, chain.nodes[i].ownVersion) << "node " << i << " was changed, its version must move on";
        chain.nodes[i].ownVersion = v;
    }

    // A car-like tree (rotated and scaled levels), a plain holder with a deep chain under it, and
    // a bare root.
    PoseTrees() {
        int car = Add(-1, {10, 2, 0}, 12, {1, 1, 1});
        int body = Add(car, {0.5f, 0.25f, 0.1f}, -7.5f, {2, 2, 1});
        int wheel = Add(body, {1, -0.5f, 0}, 33, {0.5f, 0.75f, 1});
        Add(wheel, {0.1f, 0.2f, 0}, 0, {1, 1, 1});
        Add(body, {-0.3f, 0.9f, -0.2f}, 90, {-1, 1, 1});
        int holder = Add(-1, {0, 0, 0}, 0, {1, 1, 1});
        int link = Add(holder, {3.25f, -1.5f, 0}, 0, {1, 1, 1});
        for (int depth = 0; depth < 10; ++depth)
            link = Add(link, {0.7f + depth * 0.1f, -0.3f * depth, 0.01f}, 11.25f * depth - 40,
                       {1 + 0.05f * depth, 1 - 0.03f * depth, 1});
        Add(-1, {-4, 7, 2}, 180, {0.25f, 0.25f, 1});
    }

    // noted: read the changed node's version at once (which keeps values along its chain again).
    void Apply(const Move& m, bool noted = true) {
        Transform& t = objects[m.node]->transform();
        const int i = m.node;
        switch (m.op) {
            case Op::LocalPosition:
                t.SetLocalPosition(m.value);
                chain.nodes[i].localPosition = m.value;
                break;
            case Op::LocalRotation:
                t.SetLocalRotation(m.value.x);
                chain.SetLocalRotation(i, m.value.x);
                break;
            case Op::LocalScale:
                t.SetLocalScale(m.value);
                chain.nodes[i].localScale = m.value;
                break;
            case Op::Position:
                t.SetPosition(m.value);
                chain.SetPosition(i, m.value);
                break;
            case Op::Rotation:
                t.SetRotation(m.value.x);
                chain.SetRotation(i, m.value.x);
                break;
            case Op::Translate:
                t.Translate(m.value);
                chain.SetPosition(i, chain.Position(i) + m.value);
                break;
            case Op::Rotate:
                t.Rotate(m.value.x);
                chain.SetLocalRotation(i, chain.nodes[i].localRotation + m.value.x);
                break;
            case Op::Reparent:
                objects[i]->SetParent(m.other >= 0 ? objects[m.other] : nullptr, true);
                chain.SetParentKeepingWorld(i, m.other);
                break;
            case Op::ReparentKeepLocal:
                objects[i]->SetParent(m.other >= 0 ? objects[m.other] : nullptr, false);
                chain.nodes[i].parent = m.other;
                break;
            case Op::AdoptNew:
            case Op::AdoptNewKeepWorld: {
                const bool keepWorld = m.op == Op::AdoptNewKeepWorld;
                auto made = GameObject::Make("adopted");
                made->transform().SetLocalPosition(m.value);
                made->transform().SetLocalRotation(25);
                GameObject& inner = made->CreateChild("inner");
                inner.transform().SetLocalPosition({1, 1, 0});
                // Asked while detached, so both keep values that adoption must drop.
                (void)inner.transform().position();
                (void)made->transform().position();
                const uint64_t innerVersion = inner.transform().Version();
                GameObject& adopted = objects[i]->AddChild(std::move(made), keepWorld);
                ChainTree::Node top;
                top.localPosition = m.value;
                top.parent = i;
                chain.nodes.push_back(top);
                const int a = static_cast<int>(chain.nodes.size()) - 1;
                chain.SetLocalRotation(a, 25);
                if (keepWorld) {
                    chain.nodes[a].parent = -1;
                    const Vec3 pos = chain.Position(a);
                    const float rot = chain.Rotation(a);
                    chain.nodes[a].parent = i;
                    chain.SetPosition(a, pos);
                    chain.SetRotation(a, rot);
                }
                ChainTree::Node below;
                below.localPosition = {1, 1, 0};
                below.parent = a;
                chain.nodes.push_back(below);
                objects.push_back(&adopted);
                objects.push_back(&inner);
                chain.nodes[a + 1].ownVersion = innerVersion;
                NoteTouched(a);
                return;
            }
            case Op::Destroy:
                world.Destroy(objects[i]);
                world.Step(1.0 / 60);
                chain.Kill(i);
                return;
        }
        if (noted) NoteTouched(i);
    }

    // Asks every live node for everything (each node's values kept from here on), or all but every
    // third one, leaves or roots first.
    void Check(const std::string& when, bool leavesFirst, int skipped = -1) {
        const int n = static_cast<int>(objects.size());
        for (int k = 0; k < n; ++k) {
            const int i = leavesFirst ? n - 1 - k : k;
            if (!chain.nodes[i].alive) continue;
            if (skipped >= 0 && i % 3 == skipped) continue;
            const Transform& t = objects[i]->transform();
            const std::string at = when + ", node " + std::to_string(i);
            EXPECT_TRUE(SameBits(t.position(), chain.Position(i)))
                << at << ": position " << Show(t.position()) << " against " << Show(chain.Position(i));
            EXPECT_TRUE(SameBits(t.rotation(), chain.Rotation(i)))
                << at << ": rotation " << t.rotation() << " against " << chain.Rotation(i);
            EXPECT_TRUE(SameBits(t.lossyScale(), chain.Scale(i)))
                << at << ": scale " << Show(t.lossyScale()) << " against " << Show(chain.Scale(i));
            EXPECT_TRUE(SameBits(t.right(), chain.Direction(i, {1, 0}))) << at << ": right";
            EXPECT_TRUE(SameBits(t.up(), chain.Direction(i, {0, 1}))) << at << ": up";
            const Vec3 local{1.5f, -2, 0.25f}, far{3, 4, 1};
            EXPECT_TRUE(SameBits(t.TransformPoint(local), chain.TransformPoint(i, local))) << at << ": point";
            EXPECT_TRUE(SameBits(t.InverseTransformPoint(far), chain.InverseTransformPoint(i, far)))
                << at << ": inverse point";
            EXPECT_EQ(t.Version(), chain.Version(i)) << at << ": version";
        }
    }
};

}  // namespace

TEST(WorldPose, KeptWorldValuesMatchTheChainWalkBitForBitThroughAMixOfChanges) {
    PoseTrees trees;
    // Node numbers: 0 car, 1 body, 2 wheel, 3 hub, 4 mirrored arm, 5 holder, 6..16 the deep chain
    // (16 its tip), 17 a bare root; adoptions add pairs from 18 on.
    const Move moves[] = {
        {Op::LocalPosition, 0, {11, 2.5f, 0}},
        {Op::Position, 0, {11.125f, 2.375f, 0}},  // what the physics write-back does each step
        {Op::Rotation, 0, {14.5f, 0, 0}},
        {Op::Position, 2, {12, 1, 0}},  // a body deep in another body's tree
        {Op::Rotation, 2, {-60, 0, 0}},
        {Op::LocalScale, 1, {1.5f, 2.5f, 1}},
        {Op::LocalRotation, 1, {-8, 0, 0}},
        {Op::Translate, 3, {0.25f, -0.125f, 0.5f}},
        {Op::Rotate, 4, {45, 0, 0}},
        {Op::LocalPosition, 5, {-2, 1, 0}},  // moves the whole deep chain
        {Op::LocalRotation, 9, {17, 0, 0}},  // the middle of it
        {Op::LocalScale, 12, {0.5f, 3, 2}},
        {Op::Position, 16, {40, -20, 3}},  // the tip, through ten levels
        {Op::Rotation, 16, {123, 0, 0}},
        {Op::Reparent, 3, {}, 16},  // the hub moves to the tip of the chain, keeping its pose
        {Op::LocalPosition, 2, {0, 0, 0}},
        {Op::Reparent, 9, {}, 0},  // the chain's middle, with its lower half, under the car
        {Op::LocalPosition, 5, {5, 5, 0}},
        {Op::Position, 0, {3, -1, 0}},
        {Op::ReparentKeepLocal, 4, {}, 17},
        {Op::Rotation, 17, {-90, 0, 0}},
        {Op::Reparent, 1, {}, -1},  // the body to the scene's root
        {Op::LocalScale, 1, {2, 2, 1}},
        {Op::Reparent, 1, {}, 14},
        {Op::AdoptNew, 12, {0.5f, 0.5f, 0}},
        {Op::AdoptNewKeepWorld, 2, {7, 8, 0}},
        {Op::LocalRotation, 12, {3, 0, 0}},
        {Op::Position, 19, {1, 2, 3}},
        {Op::Destroy, 16},  // the tip, and the hub moved under it
        {Op::LocalPosition, 0, {-1, -1, 0}},
        {Op::LocalScale, 5, {3, 3, 3}},
        {Op::Reparent, 21, {}, 6},
        {Op::Rotation, 5, {7, 0, 0}},
        {Op::Destroy, 2},  // the wheel and the pair adopted under it
        {Op::Position, 21, {0, 0, 0}},
        {Op::Reparent, 10, {}, 17},
        {Op::Translate, 17, {1, 1, 1}},
    };
    trees.Check("before any change", false);
    int step = 0;
    for (const Move& m : moves) {
        trees.Apply(m);
        const std::string when =
            "after change " + std::to_string(step) + " (on node " + std::to_string(m.node) + ")";
        // Ask for only part of the tree, leaves or roots first, so kept and unknown values mix.
        trees.Check(when, step % 2 == 0, step % 3);
        ++step;
    }
    trees.Check("at the end", true);
}

TEST(WorldPose, ValuesAskedForBeforeAnyChangeAboveDoNotOutliveIt) {
    // Ask only the deepest node or the wheel (their parents are not asked), then change something
    // above it: the change must reach the value kept below however it was filled.
    struct Case {
        const char* what;
        int asked;
        Move change;
    };
    const Case cases[] = {
        {"the root moves", 16, {Op::LocalPosition, 5, {9, 9, 0}}},
        {"a middle link turns", 16, {Op::LocalRotation, 10, {71, 0, 0}}},
        {"a middle link scales", 16, {Op::LocalScale, 8, {2, 0.5f, 1}}},
        {"the parent moves", 16, {Op::Position, 15, {1, 1, 0}}},
        {"the car turns", 2, {Op::Rotation, 0, {30, 0, 0}}},
        {"the body goes under another root", 2, {Op::ReparentKeepLocal, 1, {}, 17}},
        {"the body goes to the scene's root", 2, {Op::Reparent, 1, {}, -1}},
    };
    for (const Case& c : cases) {
        PoseTrees trees;
        // Moving the roots leaves nothing below them known.
        for (int root : {0, 5, 17}) trees.Apply({Op::Translate, root, {0.5f, 0.25f, 0}});
        const Transform& t = trees.objects[c.asked]->transform();
        (void)t.position();
        (void)t.rotation();
        (void)t.lossyScale();
        (void)t.right();
        trees.Apply(c.change);
        trees.Check(c.what, false);
    }
}

TEST(WorldPose, AnObjectTakenOutOfADetachedTreeStandsOnItsOwnPlace) {
    // With no scene to go to it is only unlinked (its caller owns it then), with no other change.
    auto holder = GameObject::Make("holder");
    holder->transform().SetLocalPosition({5, 0, 0});
    holder->transform().SetLocalRotation(90);
    GameObject& child = holder->CreateChild("child");
    child.transform().SetLocalPosition({1, 0, 0});
    const Vec3 before = child.transform().position();
    EXPECT_NEAR(before.y, 1, 1e-5f);
    EXPECT_NEAR(child.transform().rotation(), 90, 1e-5f);
    child.SetParent(nullptr);
    std::unique_ptr<GameObject> owned(&child);
    EXPECT_EQ(child.parent(), nullptr);
    EXPECT_TRUE(SameBits(child.transform().position(), Vec3{1, 0, 0})) << Show(child.transform().position());
    EXPECT_TRUE(SameBits(child.transform().rotation(), 0.0f));
}

TEST(WorldPose, ATurnKeptThroughAMoveOfPlaceStillFollowsLaterChanges) {
    // A transform that only moves keeps its own turn, direction and scale; a change above it, or
    // its own turn, must still reach what it kept, and what hangs below it must still follow it.
    struct Case {
        const char* what;
        int asked;
        Move move;  // of the asked node's place only
        Move then;
    };
    const Case cases[] = {
        {"the wheel moves, then the car turns",
         2,
         {Op::Position, 2, {12, 1, 0}},
         {Op::Rotation, 0, {30, 0, 0}}},
        {"the wheel moves, then the body scales",
         2,
         {Op::LocalPosition, 2, {1, 1, 0}},
         {Op::LocalScale, 1, {0.5f, 3, 1}}},
        {"the wheel moves, then turns itself",
         2,
         {Op::Translate, 2, {0.5f, 0, 0}},
         {Op::Rotate, 2, {10, 0, 0}}},
        {"the wheel moves, then the car moves",
         2,
         {Op::Position, 2, {9, 3, 0}},
         {Op::Translate, 0, {1, 2, 0}}},
        {"the tip moves, then a middle link turns",
         16,
         {Op::Translate, 16, {0.25f, 0.5f, 0}},
         {Op::LocalRotation, 10, {71, 0, 0}}},
        {"the body moves, then goes under another root",
         1,
         {Op::LocalPosition, 1, {2, 0, 0}},
         {Op::ReparentKeepLocal, 1, {}, 17}},
        {"a root moves, then turns", 17, {Op::Position, 17, {1, 1, 0}}, {Op::Rotation, 17, {45, 0, 0}}},
    };
    for (const Case& c : cases) {
        PoseTrees trees;
        trees.Check(std::string(c.what) + ", before", true);  // everything kept
        trees.Apply(c.move);
        trees.Check(std::string(c.what) + ", after the move", false, 1);
        // A second move, with what the first kept, and nothing asked of it before the next change
        // (which is on the node itself or above it, so its versions stay known).
        trees.Apply(c.move, false);
        trees.Apply(c.then);
        trees.Check(c.what, true);
    }
}
