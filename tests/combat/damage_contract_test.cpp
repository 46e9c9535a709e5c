/*
 * Checks the agreements between combat parts that reach each other through messages and a static
 * registry. A small component records the damage and wound messages that arrive, which shows how
 * they climb from a collider and how their payloads are read back. The other tests register fake
 * races with CombatLink and destroy them, to see when calls reach a race and when a default that
 * does nothing answers instead.
 */
#include <gtest/gtest.h>

#include "combat/combat_link.h"
#include "combat/damage_info.h"
#include "engine/scene/world.h"

using engine::GameObject;

namespace {

struct Receiver : engine::Component {
    std::vector<DamageInfo> hits;
    std::vector<float> wounds;
    void Awake() override {
        OnMessage(combat::kAddDamage, [this](const std::any& a) {
            // AsDamage yields null for a payload of another type, so such a message leaves no
            // entry here, whereas AsWound turns one into 0 and it would still be listed.
            if (auto* d = combat::AsDamage(a)) hits.push_back(*d);
        });
        OnMessage(combat::kWound, [this](const std::any& a) { wounds.push_back(combat::AsWound(a)); });
    }
};

struct Contract : ::testing::Test {
    engine::World world;
    void SetUp() override { world.Step(1.0 / 60.0); }
};

TEST_F(Contract, MessagesClimbTheParentChainAndEveryHandlerRuns) {
    GameObject& enemy = world.CreateObject("Enemy");
    auto& outer = enemy.AddComponent<Receiver>();
    GameObject& mid = enemy.CreateChild("Body");
    auto& inner = mid.AddComponent<Receiver>();
    // This object has no receiver itself. A message sent to it must climb to Body and on to Enemy,
    // and the nearer handler must not stop it.
    GameObject& collider = mid.CreateChild("Collider");
    // Handlers are added in Awake, so the step comes before the first message.
    world.Step(1.0 / 60.0);

    struct Case {
        const char* what;
        DamageInfo info;
    } cases[] = {{"bullet", {10, DamageInfo::Type::bullet}},
                 {"rocket", {35, DamageInfo::Type::rocket}},
                 {"skill", {100, DamageInfo::Type::skill}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        outer.hits.clear(), inner.hits.clear();
        EXPECT_TRUE(combat::SendAddDamage(&collider, c.info));
        ASSERT_EQ(inner.hits.size(), 1u);
        ASSERT_EQ(outer.hits.size(), 1u);
        EXPECT_FLOAT_EQ(outer.hits[0].dmg, c.info.dmg);
        EXPECT_EQ(outer.hits[0]._type, c.info._type);
    }
    EXPECT_TRUE(combat::SendWound(&collider, 12));
    ASSERT_EQ(outer.wounds.size(), 1u);
    EXPECT_FLOAT_EQ(outer.wounds[0], -12) << "a wound carries minus the damage";
}

TEST_F(Contract, AMessageWithoutAHandlerIsDroppedQuietly) {
    GameObject& rock = world.CreateObject("Rock");
    world.Step(1.0 / 60.0);
    // The result tells whether a handler took the message; a null target counts as having none.
    EXPECT_FALSE(combat::SendAddDamage(&rock, {5, DamageInfo::Type::rocket}));
    EXPECT_FALSE(combat::SendAddDamage(nullptr, {5, DamageInfo::Type::rocket}));
    EXPECT_FLOAT_EQ(combat::AsWound(std::any(std::string("x"))), 0);
    // Where AsWound gives 0, WoundValue gives no value, so a receiver can tell a bad payload from
    // a wound of 0. Integers and doubles are accepted too and become float.
    EXPECT_FALSE(combat::WoundValue(std::any(std::string("x"))).has_value()) << "the car and Bob ignore it";
    EXPECT_EQ(combat::WoundValue(std::any(-4)), -4.0f);
    EXPECT_EQ(combat::WoundValue(std::any(-2.5)), -2.5f);
    EXPECT_EQ(combat::AsDamage(std::any(3.0f)), nullptr);
}

// Overrides just Collect. The interface's other methods must have bodies of their own, or this
// struct could not be created.
struct FakeRace : engine::Component, ICombatRace {
    std::vector<std::pair<CollectibleItemType, int>> collected;
    void Collect(CollectibleItemType t, int n) override { collected.push_back({t, n}); }
};

TEST_F(Contract, TheLinkReadsTheNullDefaultUntilRegisteredAndAfterItsOwnerGoes) {
    // The link is static, so a registration left by another test has to go before the default can
    // answer.
    CombatLink::UnregisterAll();
    CombatLink::Race().Collect(CollectibleItemType::EnemyCoins, 3);  // no race: nothing happens
    EXPECT_FALSE(CombatLink::HasRace());
    GameObject& logic = world.CreateObject("RaceLogic");
    auto& race = logic.AddComponent<FakeRace>();
    CombatLink::RegisterRace(race);
    CombatLink::Race().Collect(CollectibleItemType::EnemyCoins, 10);
    // The reference points into logic, so what was collected has to be read before logic is
    // destroyed.
    ASSERT_EQ(race.collected.size(), 1u);
    EXPECT_EQ(race.collected[0].second, 10);
    engine::Component::Destroy(&logic);
    world.Step(1.0 / 60.0);
    EXPECT_FALSE(CombatLink::HasRace());
    EXPECT_FALSE(CombatLink::Player().IsDead());
    EXPECT_TRUE(CombatLink::Player().IsInCar());
}

TEST_F(Contract, TheLinkReachesTheLastRegisteredComponentAndNotOneThatWent) {
    GameObject& first = world.CreateObject("RaceLogic");
    auto& firstRace = first.AddComponent<FakeRace>();
    GameObject& second = world.CreateObject("RaceLogic2");
    auto& secondRace = second.AddComponent<FakeRace>();
    CombatLink::RegisterRace(firstRace);
    CombatLink::RegisterRace(secondRace);  // a new race in place of the old one
    CombatLink::Race().Collect(CollectibleItemType::EnemyCoins, 4);
    EXPECT_TRUE(firstRace.collected.empty());
    ASSERT_EQ(secondRace.collected.size(), 1u);
    // Its component going (not only its object) leaves the null default, though the first lives.
    engine::Component::Destroy(&secondRace);
    world.Step(1.0 / 60.0);
    EXPECT_FALSE(CombatLink::HasRace());
    // The link holds one race and doesn't fall back to an earlier one, so these coins reach
    // nobody.
    CombatLink::Race().Collect(CollectibleItemType::EnemyCoins, 5);
    EXPECT_TRUE(firstRace.collected.empty());
}

}  // namespace
