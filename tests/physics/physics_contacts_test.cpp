#include <iterator>

#include "physics_fixture.h"

namespace engine::testing {
namespace {

TEST_F(PhysicsTest, CollisionIsReportedOncePerBeginWithTagLayerAndPoint) {
    GameObject& floor = Floor();
    auto& floorLog = floor.AddComponent<ContactLog>();
    GameObject& crate = Box("Crate", {0, 3}, {1, 1}, 14);
    crate.SetTag("Enemy");
    auto& crateLog = crate.AddComponent<ContactLog>();
    Run(120);  // falls, lands, rests

    ASSERT_EQ(floorLog.Count("CollisionEnter"), 1);
    const auto* e = floorLog.First("CollisionEnter");
    EXPECT_EQ(e->otherTag, "Enemy");
    EXPECT_EQ(e->otherLayer, 14);
    EXPECT_EQ(e->other, &crate);
    EXPECT_NEAR(e->point.y, 0, 0.05f);
    EXPECT_NEAR(e->normal.y, 1, 1e-3f) << "from the floor towards the crate";
    ASSERT_EQ(crateLog.Count("CollisionEnter"), 1);
    EXPECT_EQ(crateLog.First("CollisionEnter")->otherTag, "Ground");
    EXPECT_EQ(crateLog.First("CollisionEnter")->otherLayer, 2);
    EXPECT_NEAR(crateLog.First("CollisionEnter")->normal.y, -1, 1e-3f);
    EXPECT_GT(crateLog.Count("CollisionStay"), 50);
    EXPECT_EQ(crateLog.Count("CollisionExit"), 0);
    EXPECT_EQ(floorLog.Count("TriggerEnter"), 0);
    // The first Stay comes a step after the Enter, never with it.
    EXPECT_EQ(crateLog.entries.front().kind, "CollisionEnter");

    crate.SetActive(false);  // leaving ends the contact for the floor
    Run(1);
    EXPECT_EQ(floorLog.Count("CollisionExit"), 1);
    crate.SetActive(true);
    Run(5);
    EXPECT_EQ(floorLog.Count("CollisionEnter"), 2);
}

// Hears enters and exits only: the stays it has no handler for are not worked out for it.
class EnterExitLog : public Component {
public:
    int enters = 0, exits = 0;
    void OnCollisionEnter(const Contact&) override { ++enters; }
    void OnCollisionExit(const Contact&) override { ++exits; }
    void OnTriggerEnter(const Contact&) override { ++enters; }
    void OnTriggerExit(const Contact&) override { ++exits; }
};

TEST_F(PhysicsTest, StaysReachWhoHandlesThemAndEndsReachEveryone) {
    GameObject& floor = Floor();
    auto& floorEnds = floor.AddComponent<EnterExitLog>();
    GameObject& crate = Box("Crate", {0, 3});
    auto& crateEnds = crate.AddComponent<EnterExitLog>();
    auto& crateLog = crate.AddComponent<ContactLog>();  // beside it, one that handles stays
    GameObject& zone = Object("Zone", {0, 3});
    zone.AddComponent<BoxCollider2D>(Vec2{4, 4}).SetTrigger(true);
    auto& zoneEnds = zone.AddComponent<EnterExitLog>();
    Run(120);
    EXPECT_EQ(floorEnds.enters, 1);
    EXPECT_EQ(crateEnds.enters, 2) << "the floor and the zone";
    EXPECT_EQ(zoneEnds.enters, 1);
    EXPECT_GT(crateLog.Count("CollisionStay"), 50);
    EXPECT_GT(crateLog.Count("TriggerStay"), 50);
    crate.SetActive(false);
    Run(1);
    EXPECT_EQ(floorEnds.exits, 1);
    EXPECT_EQ(zoneEnds.exits, 1);
}

// Counts the stays of collisions into a count kept outside it, so the count outlives it.
class StayCounter : public Component {
public:
    explicit StayCounter(int* count) : count_(count) {}
    void OnCollisionStay(const Contact&) override { ++*count_; }

private:
    int* count_;
};

// The objects' components change while they rest on the floor, after their first component was
// found not to handle stays: what each holds then decides who hears the next stays.
TEST_F(PhysicsTest, StaysFollowTheComponentsAnObjectHoldsNow) {
    struct Case {
        const char* name;
        void (*change)(GameObject& crate, int* count, World& world);
        int fewest, most;  // stays counted over the next half second
    };
    const Case cases[] = {
        {"a component that handles stays added",
         [](GameObject& crate, int* count, World&) { crate.AddComponent<StayCounter>(count); }, 25, 31},
        {"added switched off (a disabled one hears too)",
         [](GameObject& crate, int* count, World&) {
             crate.AddComponent<StayCounter>(count).SetEnabled(false);
         },
         25, 31},
        {"added, then destroyed (it goes at the end of the next frame)",
         [](GameObject& crate, int* count, World& world) {
             world.Destroy(&crate.AddComponent<StayCounter>(count));
         },
         0, 1},
        {"added to an object switched off and on again",
         [](GameObject& crate, int* count, World&) {
             crate.SetActive(false);
             crate.AddComponent<StayCounter>(count);
             crate.SetActive(true);
         },
         20, 31},
        {"only a physics part added",
         [](GameObject& crate, int*, World&) { crate.AddComponent<CircleCollider2D>(0.2f); }, 0, 0},
        {"nothing added", [](GameObject&, int*, World&) {}, 0, 0},
    };
    constexpr size_t kCases = std::size(cases);
    Floor();
    GameObject* crates[kCases];
    EnterExitLog* ends[kCases];
    for (size_t i = 0; i < kCases; ++i) {
        crates[i] = &Box("Crate", {-40.0f + 8.0f * static_cast<float>(i), 0.5f});
        ends[i] = &crates[i]->AddComponent<EnterExitLog>();
    }
    Run(30);
    int stays[kCases] = {};
    for (size_t i = 0; i < kCases; ++i) {
        ASSERT_EQ(ends[i]->enters, 1) << cases[i].name;
        cases[i].change(*crates[i], &stays[i], world);
    }
    Run(30);
    for (size_t i = 0; i < kCases; ++i) {
        EXPECT_GE(stays[i], cases[i].fewest) << cases[i].name;
        EXPECT_LE(stays[i], cases[i].most) << cases[i].name;
    }
}

// Takes a stay counter onto its object when it is first touched, inside the enter's delivery.
class AddsAListenerOnTouch : public Component {
public:
    void OnCollisionEnter(const Contact&) override {
        if (!added) added = &gameObject().AddComponent<ContactLog>();
    }
    ContactLog* added = nullptr;
};

TEST_F(PhysicsTest, AComponentAddedWhileAContactIsDeliveredHearsItToo) {
    Floor();
    GameObject& crate = Box("Crate", {0, 1});
    auto& adder = crate.AddComponent<AddsAListenerOnTouch>();
    Run(60);
    ASSERT_NE(adder.added, nullptr);
    EXPECT_EQ(adder.added->Count("CollisionEnter"), 1) << "the enter that added it";
    EXPECT_GT(adder.added->Count("CollisionStay"), 30);
}

TEST_F(PhysicsTest, ContactOfAShapeOfManyPiecesIsOneContact) {
    // A box resting across two segments of a ground line touches two edges: still one Enter.
    GameObject& ground = Object("Ground", {0, 0}, 2);
    ground.AddComponent<EdgeCollider2D>(std::vector<Vec2>{{-10, 0}, {0, 0}, {10, 0}});
    auto& log = ground.AddComponent<ContactLog>();
    Box("Plank", {0, 1}, {4, 0.5f});
    Run(120);
    EXPECT_EQ(log.Count("CollisionEnter"), 1);
    EXPECT_EQ(log.Count("CollisionExit"), 0);
}

TEST_F(PhysicsTest, TriggersReportEnterStayExitAndSensorsInsideSensors) {
    physics.SetGravity({0, 0});
    GameObject& zone = Object("Zone", {0, 0});
    zone.SetTag("Trigger");
    zone.AddComponent<BoxCollider2D>(Vec2{4, 4}).SetTrigger(true);
    auto& zoneLog = zone.AddComponent<ContactLog>();

    // A sensor on a moving body, starting inside the zone.
    GameObject& pickup = Object("Pickup", {0, 0}, 9);
    pickup.SetTag("Collectible");
    pickup.AddComponent<Rigidbody2D>();
    pickup.AddComponent<CircleCollider2D>(0.5f).SetTrigger(true);
    auto& pickupLog = pickup.AddComponent<ContactLog>();

    // A solid body passing through the zone.
    GameObject& car = Box("Car", {-10, 0});
    car.SetTag("CarMain");
    auto& carLog = car.AddComponent<ContactLog>();
    car.GetComponent<Rigidbody2D>()->SetVelocity({20, 0});
    Run(60);

    EXPECT_EQ(zoneLog.Count("TriggerEnter"), 2);
    EXPECT_EQ(pickupLog.Count("TriggerEnter"), 2) << "the zone and the car";
    EXPECT_EQ(carLog.Count("TriggerEnter"), 2) << "the zone and the pickup";
    EXPECT_EQ(carLog.Count("TriggerExit"), 2);
    EXPECT_EQ(carLog.Count("CollisionEnter"), 0) << "sensors don't push";
    EXPECT_GT(zoneLog.Count("TriggerStay"), 30);
    bool sawPickup = false;
    for (const auto& e : zoneLog.entries)
        if (e.kind == "TriggerEnter" && e.otherTag == "Collectible") {
            sawPickup = true;
            EXPECT_EQ(e.otherLayer, 9);
        }
    EXPECT_TRUE(sawPickup);
    EXPECT_GT(car.transform().position().x, 5) << "went straight through";
}

TEST_F(PhysicsTest, TriggerSwitchedOnAndBackInOneFrameChangesNothing) {
    Floor();
    GameObject& crate = Box("Crate", {0, 0.5f});
    auto& log = crate.AddComponent<ContactLog>();
    Run(30);
    ASSERT_EQ(log.Count("CollisionEnter"), 1);
    auto* box = crate.GetComponent<BoxCollider2D>();
    box->SetSharedMaterial({"Slick", 0, 0.5f});
    box->SetTrigger(true);
    box->SetTrigger(false);
    Run(30);
    EXPECT_EQ(log.Count("CollisionEnter"), 1);
    EXPECT_EQ(log.Count("CollisionExit"), 0);
    box->SetTrigger(true);  // for real: the crate drops through and the contact becomes a trigger one
    Run(2);
    EXPECT_EQ(log.Count("CollisionExit"), 1);
    EXPECT_EQ(log.Count("TriggerEnter"), 1);
}

TEST_F(PhysicsTest, DisabledComponentsStillHearContactsButDestroyedObjectsDont) {
    GameObject& floor = Floor();
    auto& log = floor.AddComponent<ContactLog>();
    log.SetEnabled(false);
    GameObject& crate = Box("Crate", {0, 1});
    Run(60);
    EXPECT_EQ(log.Count("CollisionEnter"), 1);
    world.Destroy(&crate);
    Run(2);
    EXPECT_EQ(log.Count("CollisionExit"), 1);
    const auto* exit = log.First("CollisionExit");
    EXPECT_EQ(exit->otherTag, "Untagged") << "the tag as it was";
}

// A component that switches its own collider off when touched: the contact ends cleanly.
class SwitchOffOnTouch : public Component {
public:
    int enters = 0, exits = 0;
    void OnCollisionEnter(const Contact&) override {
        ++enters;
        gameObject().GetComponent<Collider2D>()->SetEnabled(false);
    }
    void OnCollisionExit(const Contact&) override { ++exits; }
};

TEST_F(PhysicsTest, ColliderSwitchedOffInsideItsOwnCallback) {
    GameObject& floor = Floor();
    auto& floorLog = floor.AddComponent<ContactLog>();
    GameObject& crate = Box("Crate", {0, 1});
    auto& probe = crate.AddComponent<SwitchOffOnTouch>();
    Run(60);
    EXPECT_EQ(probe.enters, 1);
    EXPECT_EQ(floorLog.Count("CollisionEnter"), 1);
    EXPECT_EQ(floorLog.Count("CollisionExit"), 1);
    EXPECT_LT(crate.transform().position().y, -1) << "falls through once its shape is off";
}

TEST_F(PhysicsTest, LayerMatrixDecidesWhatCollides) {
    Floor();                                                     // layer Ground
    GameObject& scrap = Box("Scrap", {-2, 1}, {0.5f, 0.5f}, 6);  // Scraps ignore Ground
    GameObject& enemy = Box("Enemy", {2, 1}, {0.5f, 0.5f}, 14);
    Run(60);
    EXPECT_LT(scrap.transform().position().y, -2);
    EXPECT_NEAR(enemy.transform().position().y, 0.25f, 0.05f);
    // Moving an object to another layer takes effect at the next step.
    enemy.SetLayer(6);
    Run(60);
    EXPECT_LT(enemy.transform().position().y, -2);
    // And the matrix can change at run time.
    physics.SetLayerCollision(2, 6, true);
    GameObject& later = Box("Scrap2", {0, 1}, {0.5f, 0.5f}, 6);
    Run(60);
    EXPECT_NEAR(later.transform().position().y, 0.25f, 0.05f);
    // A change of the matrix refilters shapes built long before it, with no object's layer changed.
    physics.SetLayerCollision(2, 6, false);
    Run(60);
    EXPECT_LT(later.transform().position().y, -2);
    physics.SetLayers(physics.layers());  // a whole table, here the same one: nothing else changes
    GameObject& resting = Box("Resting", {4, 1}, {0.5f, 0.5f}, 14);
    Run(60);
    physics.SetLayers(physics.layers());
    Run(60);
    EXPECT_NEAR(resting.transform().position().y, 0.25f, 0.05f);
}

TEST_F(PhysicsTest, ABodyCanLetATouchPassUnsolvedAndStillHearIt) {
    struct Case {
        const char* name;
        bool passes;
    };
    for (const Case& c : {Case{"solved", false}, Case{"passed", true}}) {
        SCOPED_TRACE(c.name);
        // Two boxes without gravity: one flies at one standing still, whose body decides.
        GameObject& still = Box(std::string("Still ") + c.name, {0, 20});
        GameObject& flying = Box(std::string("Flying ") + c.name, {-3, 20});
        auto& stillBody = *still.GetComponent<Rigidbody2D>();
        auto& flyingBody = *flying.GetComponent<Rigidbody2D>();
        stillBody.SetGravityScale(0);
        flyingBody.SetGravityScale(0);
        flyingBody.SetVelocity({30, 0});
        const Collider2D* asked = nullptr;
        stillBody.passesThrough = [&](const Collider2D& other) {
            asked = &other;
            return c.passes;
        };
        auto& log = still.AddComponent<ContactLog>();
        Run(10);
        EXPECT_EQ(asked, flying.GetComponent<BoxCollider2D>()) << "asked about the collider it touches";
        EXPECT_EQ(log.Count("CollisionEnter"), 1) << "the touch is heard either way";
        if (c.passes) {
            EXPECT_NEAR(stillBody.velocity().x, 0, 1e-3f);
            EXPECT_NEAR(flyingBody.velocity().x, 30, 1e-3f);
        } else {
            EXPECT_GT(stillBody.velocity().x, 10);
            EXPECT_LT(flyingBody.velocity().x, 20);
        }
        still.SetActive(false);
        flying.SetActive(false);
    }
}

}  // namespace
}  // namespace engine::testing
