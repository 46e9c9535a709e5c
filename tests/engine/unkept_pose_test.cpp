// A transform's unkept world values are its kept ones to the bit, its unkept version is its kept
// one through changes anywhere up its chain, and turning it without keeping leaves the same local
// rotation as SetRotation.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/scene/world.h"

namespace {

struct Level {
    engine::Vec3 position;
    float rotation;
    engine::Vec3 scale;
};

struct ChainCase {
    const char* name;
    std::vector<Level> levels;  // from the root down; the last one is read
};

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

const ChainCase kChains[] = {
    {"root", {{{3.3f, -1.7f, 2}, 17, {1, 1, 1}}}},
    {"under a moved camera",
     {{{1234.567f, 89.1f, -10}, 0, {1, 1, 1}},
      {{-12.9f, -6.5f, -10}, 0, {1, 1, 1}},
      {{0, 0, 10}, 0, {1, 1, 1}},
      {{0.1f, -27, 0}, 0, {1, 1, 1}}}},
    {"turned and scaled",
     {{{511.25f, 40.75f, 0}, 12.5f, {1, 1, 1}},
      {{1.5f, 2.25f, 0}, -33.3f, {0.8f, 1.2f, 1}},
      {{0.3f, 1.55f, 0}, 41, {1, 1, 1}},
      {{0.7f, -0.2f, 0}, 5.5f, {-1, 1, 1}}}},
};

class UnkeptPose : public ::testing::TestWithParam<ChainCase> {};

TEST_P(UnkeptPose, GivesTheTransformsOwnValuesAndTurnsLikeSetRotation) {
    engine::World world;
    engine::GameObject* at = nullptr;
    for (const Level& l : GetParam().levels) {
        engine::GameObject& o = at ? at->CreateChild("level") : world.CreateObject("root");
        o.transform().SetLocalPosition(l.position);
        o.transform().SetLocalRotation(l.rotation);
        o.transform().SetLocalScale(l.scale);
        at = &o;
    }
    engine::Transform& t = at->transform();
    EXPECT_EQ(t.VersionUnkept(), t.Version());
    // A change at each level from the root down, read unkept first and then kept; and a read of
    // a kept version in between leaves the next unkept one equal to it.
    std::vector<engine::Transform*> chain;
    for (engine::Transform* up = &t; up; up = up->parent()) chain.insert(chain.begin(), up);
    for (engine::Transform* level : chain) {
        const uint64_t before = t.VersionUnkept();
        level->SetLocalPosition(level->localPosition());
        const uint64_t after = t.VersionUnkept();
        EXPECT_NE(after, before);
        EXPECT_EQ(after, t.Version());
        EXPECT_EQ(t.VersionUnkept(), t.Version());
    }

    const engine::Vec3 p = t.positionUnkept();
    const float r = t.rotationUnkept();
    EXPECT_TRUE(SameBits(p.x, t.position().x) && SameBits(p.y, t.position().y) &&
                SameBits(p.z, t.position().z));
    EXPECT_TRUE(SameBits(r, t.rotation()));

    for (const float to : {0.0f, 33.7f, -179.9f, 400.25f}) {
        t.SetRotation(to);
        const float byTransform = t.localRotation();
        t.SetLocalRotation(12);
        t.SetRotationUnkept(to);
        EXPECT_TRUE(SameBits(t.localRotation(), byTransform)) << to;
    }
    at->SetParent(nullptr, false);  // a new chain
    EXPECT_EQ(t.VersionUnkept(), t.Version());
}

INSTANTIATE_TEST_SUITE_P(Chains, UnkeptPose, ::testing::ValuesIn(kChains), [](const auto& info) {
    std::string n = info.param.name;
    for (char& c : n)
        if (c == ' ') c = '_';
    return n;
});

}  // namespace
