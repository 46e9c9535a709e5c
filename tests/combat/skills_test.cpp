/*
 * Checks the skills that come with the suits: which suit gives which skill, how long each bar
 * runs, and what happens to a running skill when Bob leaves the car or the race is over.
 * SkillsManager starts a skill from a suit name, asks the effects object for actors such as planes
 * and drones, and reports the bar's time to the race, where -1 closes it. The tests set the
 * manager's times and switch player->inCar to steer it. The last test uses the registered combat
 * templates to compare the drones' real sizes and muzzle points.
 */
#include <gtest/gtest.h>

#include "combat/content/combat_templates.h"
#include "combat/skills/skill_actors.h"
#include "combat/skills/skills_manager.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "support/combat_fixture.h"

using engine::GameObject;

namespace combat_test {
namespace {

// Hands out skill actors made on the spot, like the skills pool does.
struct ActorPool : FakeEffects {
    std::vector<std::string> asked;
    GameObject* SkillActor(const std::string& name) override {
        // Keeps the names in the order they were asked for, so a test can count the actors of one
        // kind afterwards.
        asked.push_back(name);
        return world().Instantiate(name);
    }
};

class Skills : public CombatTest {
protected:
    void SetUp() override {
        auto& pool = world.CreateObject("Actors").AddComponent<ActorPool>();
        actors = &pool;
        CombatLink::RegisterEffects(pool);
        // Gives each actor its own script and nothing else. DronesBullet and Lighting stay bare
        // objects, which is enough for a skill that just needs to get something back. The name is
        // captured as a pointer, which is fine because string literals live as long as the
        // program.
        for (const char* n :
             {"WarPlane", "AirStrikeRocket", "StormCloud", "Drone", "DronesBullet", "Lighting"})
            world.RegisterTemplate(n, [n] {
                auto o = GameObject::Make(n);
                std::string s = n;
                if (s == "WarPlane") o->AddComponent<WarPlane>();
                if (s == "AirStrikeRocket") o->AddComponent<AirStrikeRocket>();
                if (s == "StormCloud") o->AddComponent<StormCloud>();
                if (s == "Drone") o->AddComponent<Drone>();
                o->SetActive(false);
                return o;
            });
        GameObject& body = Body("Car", {0, 0}, "Car", "CarMain");
        car->body = &body;
        GameObject& cam = world.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.AddComponent<engine::Camera>();
        skills = &SkillsManager::instance();
        // Four rockets half a second apart: the expected times in the air strike tests follow from
        // these two values.
        skills->_countOfRockets = 4;
        skills->_rocketsDelay = 0.5f;
        skills->Init();
        Frames(1);
    }
    // Seconds from the start until the bar of that skill reported -1.
    double BarLength(const std::string& skill, double limit = 40) {
        // Counts from the moment it is called, not from the start of the skill, in steps of one
        // frame. If no closing report comes within the limit it gives -1, which then fails the
        // comparison in the caller.
        double t = 0;
        while (t < limit) {
            for (auto& r : race->skillTimes)
                if (r.first == skill && r.second == -1) return t;
            Frames(1);
            t += 1.0 / 60;
        }
        return -1;
    }
    ActorPool* actors = nullptr;
    SkillsManager* skills = nullptr;
};

// A suit without a skill, and an empty name, must both give an empty string.
TEST_F(Skills, SuitNamesMapToSkills) {
    struct Case {
        const char* suit;
        const char* skill;
    } cases[] = {{"UltraForce", "AirStrike"},
                 {"Punk", "Thunderstorm"},
                 {"Tank", "FallBall"},
                 {"Afro", "DoubleCoins"},
                 {"Rasta", "DoubleRevive"},
                 {"BoyScout", "Drones"},
                 {"Amigo", "Pepper"},
                 {"Vektar", ""},
                 {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(SkillsManager::GetSkillTypeBySuitName(c.suit), c.skill) << c.suit;
}

TEST_F(Skills, EachBarRunsItsOwnTime) {
    struct Case {
        const char* suit;
        const char* skill;
        // For the air strike this is 4 rockets * 0.5 s + 1 s = 3 s. FallBall has no time set in
        // this test, and its 2 s must come from the manager itself.
        double seconds;
    } cases[] = {{"UltraForce", "AirStrike", 4 * 0.5 + 1},
                 {"Tank", "FallBall", 2},
                 {"BoyScout", "Drones", 15},
                 {"Punk", "Thunderstorm", 12},
                 {"Afro", "DoubleCoins", 20},
                 {"Amigo", "Pepper", 12}};
    skills->_timeNeededForDrones = 15;
    skills->_timeNeededForStormCloud = 12;
    skills->_timeNeededForDoubleCoins = 20;
    skills->_timeNeededForPepperMissiles = 12;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        // Old reports have to go before each skill starts, or the exact comparison of the skills
        // used would fail from the second case on. Each bar runs to its end before the next case
        // begins.
        race->skillTimes.clear();
        race->skillsUsed.clear();
        skills->MakeSkill(c.suit);
        ASSERT_EQ(race->skillsUsed, std::vector<std::string>{c.skill});
        EXPECT_NEAR(BarLength(c.skill), c.seconds, 0.1);
    }
}

// Rockets come at 0.5 and 1.0 s. Bob gets out at 1.1 s while the third is already awaited, so it
// still comes at 1.5 s. The fourth would be due at 2.0 s and must be missing when the test looks
// at 2.1 s.
TEST_F(Skills, TheAirStrikeSendsItsRocketsAndThePlaneGoesWhenItEndsEarly) {
    skills->MakeSkill("UltraForce");
    Seconds(1.1);  // two rockets out
    player->inCar = false;
    Seconds(1.0);
    int rockets = 0;
    for (auto& a : actors->asked) rockets += a == "AirStrikeRocket";
    EXPECT_EQ(rockets, 3) << "the awaited rocket still comes, no more follow";
    // The search has to include inactive objects, since the plane is expected to be switched off
    // by now.
    GameObject* plane = world.FindObjectOfType<WarPlane>(true)
                            ? &world.FindObjectOfType<WarPlane>(true)->gameObject()
                            : nullptr;
    ASSERT_NE(plane, nullptr);
    EXPECT_FALSE(plane->activeSelf()) << "no plane left on screen";
}

// Leaving the car treats the two skills differently: the pepper missiles end for good and without
// a closing report, while double coins pause and go on when Bob is back.
TEST_F(Skills, PepperAndDoubleCoinsStopWithBob) {
    skills->MakeSkill("Amigo");
    Frames(5);
    EXPECT_TRUE(SkillsManager::IsPepperMissilesActive);
    player->inCar = false;
    Frames(2);
    EXPECT_FALSE(SkillsManager::IsPepperMissilesActive) << "lost, not paused";
    for (auto& r : race->skillTimes) EXPECT_NE(r.second, -1) << "no closing report";

    player->inCar = true;
    race->skillTimes.clear();
    skills->_timeNeededForDoubleCoins = 1;
    skills->MakeSkill("Afro");
    Seconds(0.5);
    player->inCar = false;
    Seconds(2);
    EXPECT_FALSE(SkillsManager::IsDoubleCoinsActive) << "off while Bob is out";
    player->inCar = true;
    // Half of the 1 second was used before Bob got out, so half a second must be left after the 2
    // seconds outside.
    EXPECT_NEAR(BarLength("DoubleCoins"), 0.5, 0.1) << "its time stood still meanwhile";
}

// A skill asked for after the finish must leave no trace, neither in the list of used skills nor
// in its flag. The second call shows that it was the finished race that held it back.
TEST_F(Skills, NothingRunsOnceTheRaceIsFinished) {
    race->finished = true;
    skills->MakeSkill("Rasta");
    EXPECT_TRUE(race->skillsUsed.empty());
    EXPECT_FALSE(SkillsManager::IsDoubleReviveActive);
    race->finished = false;
    skills->MakeSkill("Rasta");
    EXPECT_TRUE(SkillsManager::IsDoubleReviveActive);
}

// The drones are out after 1.5 s but hold their fire until the player has a target. Once Bob
// leaves the car, both must become inactive within two frames.
TEST_F(Skills, DronesFireAtTheFirstTargetAndLeaveWithBob) {
    GameObject& enemy = Body("Enemy", {20, 5}, "Enemy", "Enemy");
    skills->MakeSkill("BoyScout");
    Seconds(1.5);  // descent over
    auto drones = world.FindObjectsOfType<Drone>();
    ASSERT_EQ(drones.size(), 2u);
    EXPECT_EQ(drones[0]->volleys, 0) << "no target yet";
    player->target = &enemy;
    Frames(2);
    EXPECT_GE(drones[0]->volleys, 1);
    player->inCar = false;
    Frames(2);
    for (Drone* d : drones) EXPECT_FALSE(d->_isActive);
}

// The drones of the scout's skill, as the race builds them: big enough to read as drones beside an
// enemy drone (not as specks), and each shot leaves from the drone's body.
TEST_F(CombatTest, TheSkillDronesReadAsDronesAndFireFromTheirBodies) {
    // These templates carry the real art. The Skills fixture registers a bare Drone under the same
    // name, without a sprite to measure, so this test runs on the plain combat fixture.
    combat::RegisterCombatTemplates(world);
    // Gives the object and the bounds of its first sprite, or an empty rectangle when there is
    // none. It reports with EXPECT because ASSERT can't be used in a function that returns a
    // value; the ASSERT after both calls then stops the test on a null object.
    auto artOf = [&](const char* name) {
        GameObject* o = world.Instantiate(name);
        EXPECT_NE(o, nullptr) << name;
        auto* art = o ? o->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
        EXPECT_NE(art, nullptr) << name;
        return std::pair{o, art ? art->bounds() : engine::Rect{}};
    };
    const auto [drone, body] = artOf("Drone");
    const auto [enemy, enemyBody] = artOf("Dcr_Drone_01");
    ASSERT_TRUE(drone && enemy);
    EXPECT_GE(body.width, 0.6f * enemyBody.width) << body.width << " against " << enemyBody.width;
    const auto& muzzles = drone->GetComponent<Drone>()->bulletSpawns;
    ASSERT_FALSE(muzzles.empty());
    for (const engine::Vec2 m : muzzles) {
        // The spawn points are local to the drone, so they are turned into world positions before
        // being compared with the sprite's world bounds.
        const engine::Vec2 at = drone->transform().TransformPoint(engine::Vec3(m, 0)).xy();
        EXPECT_TRUE(body.Contains(at))
            << "a shot starts in the air beside the drone at " << m.x << ", " << m.y;
        // The drones shoot towards positive x, so a muzzle must lie in the right half of the body.
        EXPECT_GT(at.x, body.Center().x) << "a shot starts behind the drone's middle";
    }
}

}  // namespace
}  // namespace combat_test
