#include <gtest/gtest.h>

#include "hud/tutorial_race.h"
#include "tests/hud/support/hud_fixture.h"

namespace {

using Phase = TutorialRace::Phase;

struct FirstRace : HudFixture {
    TutorialRace* tutorial = nullptr;
    void SetUp() override {
        HudFixture::SetUp();
        Progress::statistics().days = 1;
        Progress::tutorial().isRaceShown = false;
        StartRace();
        tutorial = world->FindObjectOfType<TutorialRace>(true);
        ASSERT_NE(tutorial, nullptr);
    }
    void Jump() {
        controls()->Jump();
        Frames(5);
    }
};

TEST_F(FirstRace, TheTutorialPhasesOnANewProfile) {
    EXPECT_EQ(tutorial->tutorialPhase, Phase::None);
    EXPECT_FALSE(race->bobCanShoot);  // Bob's gun is locked from the start
    GUILink::Current().OnShootTrigger();
    GUILink::Current().OnJumpTrigger();
    EXPECT_EQ(tutorial->tutorialPhase, Phase::Shoot);  // a shoot marker first goes straight to shooting
}

TEST_F(FirstRace, SingleJumpThenDoubleJumpThenTwoShotsWithAReload) {
    GUILink::Current().OnJumpTrigger();
    EXPECT_EQ(tutorial->tutorialPhase, Phase::JumpSingle);
    EXPECT_EQ(race->pattern, TutorialRace::kJumpPattern);
    EXPECT_TRUE(race->looped);
    Jump();
    Jump();  // a press during the 0.8 s wait does not count
    Seconds(0.9);
    EXPECT_EQ(tutorial->tutorialPhase, Phase::JumpDouble);
    Jump();
    Seconds(1.2);  // too slow for a double jump: try again
    EXPECT_EQ(race->pattern, TutorialRace::kJumpPattern);
    Jump();
    Seconds(0.3);
    Jump();
    EXPECT_EQ(race->pattern, TutorialRace::kShootPattern);

    GUILink::Current().OnShootTrigger();
    EXPECT_EQ(tutorial->tutorialPhase, Phase::Shoot);
    controls()->Fire();
    EXPECT_EQ(tutorial->countOfShoots(), 1);
    controls()->Fire();  // before the reload: not counted
    EXPECT_EQ(tutorial->countOfShoots(), 1);
    GUILink::Current().OnRearmChanged(0.5f);
    controls()->Fire();
    EXPECT_EQ(tutorial->countOfShoots(), 1);
    GUILink::Current().OnRearmChanged(1);
    controls()->Fire();
    EXPECT_TRUE(tutorial->finished());
    EXPECT_TRUE(Progress::tutorial().isRaceShown);
    EXPECT_TRUE(race->bobCanShoot);
    EXPECT_GE(race->loopStops, 1);
}

// Bob's enable, his leaving the car and a shock's end switch his gun back on; the lock holds.
TEST_F(FirstRace, TheGunLockSurvivesBobsEnable) {
    GUILink::Current().OnJumpTrigger();
    race->bobCanShoot = true;
    Frame();
    EXPECT_FALSE(race->bobCanShoot);
}

TEST_F(HudFixture, AShownTutorialNeverRunsAgain) {
    for (auto flag :
         {&Progress::Tutorial::isRaceShown, &Progress::Tutorial::isJump, &Progress::Tutorial::isShoot}) {
        NewWorld();
        RegisterMenuWindowScenes(*world);
        RegisterHudScenes(*world);
        world->RegisterScene("Trip", [](engine::Scene& s) { s.CreateObject("TripStandIn"); });
        auto r = std::make_unique<RecordingRace>();
        race = r.get();
        HudRace::Install(std::move(r));
        Progress::tutorial() = {};
        Progress::tutorial().*flag = true;
        Progress::statistics().days = 1;
        StartRace();
        auto* t = world->FindObjectOfType<TutorialRace>(true);
        ASSERT_NE(t, nullptr);
        GUILink::Current().OnJumpTrigger();
        EXPECT_EQ(t->tutorialPhase, Phase::None);
        EXPECT_TRUE(race->bobCanShoot);
    }
}

}  // namespace
