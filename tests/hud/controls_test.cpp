/*
 * Follows input from touches and keys through the control buttons to the race's actions, and the
 * skill bar from its recharge to the shot that uses it. Key events are queued on the Input system
 * and take effect as frames run, while Jump, PressStep and the GUILink reports act at once. What
 * reached the race is read from the fixture's counters for jumps, fires, releases and skills. The
 * race is started on day 1, so no booster menu stands in the way.
 */
#include <gtest/gtest.h>

#include "engine/platform/platform.h"
#include "hud/skill_bar.h"
#include "tests/hud/support/hud_fixture.h"

namespace {

TEST(TouchControls, TouchesCountForTheirHalfOfTheLowerThreeQuarters) {
    // The halves meet at x = 640 and the upper limit is 720 * 3 / 4 = 540, with y counted from the
    // bottom. A touch at exactly x = 640 belongs to neither button, and one at y = 600 is too high
    // for both.
    const engine::Vec2 screen{1280, 720};
    struct Case {
        engine::Vec2 p;
        bool jump, fire;
    } cases[] = {
        {{100, 100}, true, false},  {{1200, 100}, false, true},      {{640, 100}, false, false},
        {{100, 600}, false, false}, {{1200, 539}, false, true},      {{0, 0}, true, false},
        {{1280, 0}, false, true},   {{639.9f, 539.9f}, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IGUIControllsButton::TouchCounts(true, c.p, screen), c.jump) << c.p.x << "," << c.p.y;
        EXPECT_EQ(IGUIControllsButton::TouchCounts(false, c.p, screen), c.fire) << c.p.x << "," << c.p.y;
    }
}

struct Controls : HudFixture {
    engine::Input* input = nullptr;
    void SetUp() override {
        HudFixture::SetUp();
        Progress::statistics().days = 1;
        StartRace();
        input = world->GetSystem<engine::Input>();
    }
    // Only queues the event; the buttons see it when the next frame runs.
    void Key(const char* name, bool down) {
        engine::PlatformEvent e;
        e.type = down ? engine::PlatformEvent::Type::KeyDown : engine::PlatformEvent::Type::KeyUp;
        e.key = name;
        input->Queue(e);
    }
};

TEST_F(Controls, DesktopKeysPlayTheControls) {
    Frames(61);  // a fire held across the start is cancelled for a second
    Key("Space", true);
    Frames(3);
    EXPECT_EQ(jumps, 1);  // a held key jumps once
    Key("Space", false);
    // Long enough for the release to be seen and for the jump delay to pass, so the next press
    // counts as a new jump.
    Frames(5);
    Key("Space", true);
    Frame();
    EXPECT_EQ(jumps, 2);
    Key("Space", false);
    Key("F", true);
    Frames(5);
    // Four of five frames, which leaves one for the press to arrive.
    EXPECT_GE(fires, 4);  // held fire fires every frame
    Key("F", false);
    // The release needs a frame to take effect, so the count is noted only afterwards.
    Frames(2);
    int held = fires;
    Frames(5);
    EXPECT_EQ(fires, held);
    EXPECT_GE(fireOffs, 1);
}

TEST_F(Controls, JumpsAreAtLeastTheJumpDelayApart) {
    auto* c = controls();
    c->Jump();
    c->Jump();
    EXPECT_EQ(jumps, 1);
    Frames(5);
    c->Jump();
    EXPECT_EQ(jumps, 2);
}

TEST_F(Controls, ADisableWhileHeldWaitsForTheRelease) {
    auto* fire = controls()->buttonFire.Get();
    fire->PressStep();
    // The button is down, so the disable is kept back and the type stays Pressed. The release then
    // ends the press properly and puts the disable into force.
    fire->Set(IGUIControllsButton::Type::Disabled);
    EXPECT_EQ(fire->type, IGUIControllsButton::Type::Pressed);
    fire->ReleaseStep();
    EXPECT_EQ(fire->type, IGUIControllsButton::Type::Disabled);
    fire->PressStep();
    EXPECT_EQ(fire->type, IGUIControllsButton::Type::Disabled);
}

TEST_F(Controls, TheFireButtonShowsTheRearmAndTheWeapon) {
    auto* c = controls();
    // The report is a share from 0 to 1 that fills the ring directly: 0.3 shows the reloading
    // look, and 1 switches to the rearmed one.
    GUILink::Current().OnRearmChanged(0.3f);
    EXPECT_TRUE(Shown(c->reloadingButtonFire));
    EXPECT_FALSE(Shown(c->rearmedButtonFire));
    EXPECT_FLOAT_EQ(c->rearmFill->fillAmount, 0.3f);
    GUILink::Current().OnRearmChanged(1);
    EXPECT_TRUE(Shown(c->rearmedButtonFire));
    GUILink::Current().OnWeaponChanged(false);
    EXPECT_TRUE(Shown(c->readyGun));
    EXPECT_FALSE(Shown(c->readyRocket));
}

TEST_F(Controls, ASecondInitKeepsTheRacesActions) {
    int other = 0;
    // StartRace has already given the controls their actions. A later set is ignored, not added,
    // so its counter stays at 0.
    controls()->InitControlls({.onJump = [&other] { ++other; }});
    controls()->Jump();
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(other, 0);
}

struct SkillBar : HudFixture {
    GuiSkillBarController* bar = nullptr;
    void SetUp() override {
        HudFixture::SetUp();
        Progress::statistics().days = 1;
        // The suit must be worn before the race starts, since it decides the recharge time and
        // which ring is shown.
        Progress::Player().activeBobSuit = "BoyScout";
        StartRace();
        bar = view()->_skillsBarController.Get();
        ASSERT_NE(bar, nullptr);
    }
};

TEST_F(SkillBar, FillsOverTheRechargeAndFiresWithTheNextRocketOnly) {
    // Taken from the bar's own settings, so the test holds when the suit's time is tuned.
    float recharge = GuiSkillBarController::RechargeSeconds("BoyScout");
    ASSERT_GT(recharge, 0);
    Seconds(recharge / 2);
    EXPECT_NEAR(bar->fill(), 0.5f, 0.02f);
    // At half charge neither a rocket nor the button sets the skill off.
    GUILink::Current().OnFire();
    EXPECT_FALSE(bar->TryUseSkill());
    EXPECT_EQ(skills, 0);
    // The extra tenth of a second covers the rounding to whole frames.
    Seconds(recharge / 2 + 0.1);
    EXPECT_EQ(bar->stance(), GuiSkillBarController::SkillStance::Active);
    // A full bar doesn't fire by itself; it waits for the next rocket. The rocket after that one
    // finds it used and adds nothing.
    EXPECT_EQ(skills, 0);
    GUILink::Current().OnFire();
    EXPECT_EQ(skills, 1);
    GUILink::Current().OnFire();
    EXPECT_EQ(skills, 1);
    // The running skill drains the bar; at its end the recharge starts again.
    struct Drain {
        float report, fill;
    } drains[] = {{1, 1}, {2, 1}, {0.5f, 0.5f}, {-1, 0}};
    // Reports are held between 0 and 1, so 2 shows as full. A negative one means the skill has
    // ended: the bar reads 0 and the recharge begins.
    for (auto d : drains) {
        GUILink::Current().SetSkillBar(d.report, "BoyScout", false);
        EXPECT_FLOAT_EQ(bar->fill(), d.fill) << d.report;
    }
    EXPECT_EQ(bar->stance(), GuiSkillBarController::SkillStance::Recharging);
}

TEST_F(SkillBar, TheSkillButtonFiresOnlyAFullBar) {
    EXPECT_FALSE(bar->TryUseSkill());
    Seconds(GuiSkillBarController::RechargeSeconds("BoyScout") + 0.1);
    EXPECT_TRUE(bar->TryUseSkill());
    EXPECT_EQ(skills, 1);
    EXPECT_FALSE(bar->TryUseSkill());
}

// Every suit's ring on the skill button is drawn in its own colour, and only the worn suit's shows.
TEST_F(SkillBar, EachSuitsRingHasItsOwnColour) {
    const engine::Color gold = engine::Color::FromHex("#f9d25c");
    std::vector<engine::Color> seen;
    ASSERT_EQ(bar->types.size(), 7u);
    for (const auto& type : bar->types) {
        ASSERT_NE(type.barFill.Get(), nullptr) << type.name;
        engine::Color ring = type.barFill->color;
        EXPECT_EQ(ring, GuiSkillBarController::RingColor(type.name)) << type.name;
        EXPECT_NE(ring, gold) << type.name << " has no colour of its own";
        // Compared with every ring before it, so no two suits can share a colour.
        for (const engine::Color& other : seen) EXPECT_NE(ring, other) << type.name << " repeats a colour";
        seen.push_back(ring);
        EXPECT_EQ(Shown(type.container), type.name == "BoyScout") << type.name;
    }
    // A suit the settings don't know keeps the gold.
    EXPECT_EQ(GuiSkillBarController::RingColor("Vektar"), gold);
}

TEST_F(HudFixture, ASuitWithoutASkillHidesTheBar) {
    Progress::statistics().days = 1;
    Progress::Player().activeBobSuit = "Vektar";
    StartRace();
    EXPECT_FALSE(Shown(view()->_skillsBarController->gameObject()));
}

}  // namespace
