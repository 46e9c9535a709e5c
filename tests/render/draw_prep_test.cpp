// What only the picture needs runs once per drawn frame, after the LateUpdates, in listing order,
// and only for components still live; a world that draws nothing never runs it and never fills up.
#include "engine/render/draw_prep.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

std::vector<std::string> g_calls;

// Lists itself while live, like the game's shadows; can switch another one off, destroy one or
// switch one on when it runs.
class Prepared : public Component, private DrawPrep::Client {
public:
    Component* disables = nullptr;
    GameObject* destroys = nullptr;
    Component* enables = nullptr;
    void OnEnable() override { world().Service<DrawPrep>().Add(*this, *this); }
    void OnDisable() override {
        if (auto* prep = world().FindService<DrawPrep>()) prep->Remove(*this);
    }
    void LateUpdate() override { g_calls.push_back("late " + name()); }
    void PrepareDraw() override {
        g_calls.push_back(name());
        if (disables) std::exchange(disables, nullptr)->SetEnabled(false);
        if (destroys) world().Destroy(std::exchange(destroys, nullptr));
        if (enables) std::exchange(enables, nullptr)->SetEnabled(true);
    }
};

struct DrawPrepTest : ::testing::Test {
    World world;
    void SetUp() override { g_calls.clear(); }
    Prepared& Make(const std::string& name) { return world.CreateObject(name).AddComponent<Prepared>(); }
    std::vector<std::string> Frame() {
        g_calls.clear();
        world.Step(1.0 / 60);
        return g_calls;
    }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(DrawPrepTest, ADrawnFrameRunsTheListAfterTheLateUpdatesInListingOrder) {
    world.AddSystem<RenderSystem>();
    Prepared& a = Make("a");
    Make("b");
    Prepared& c = Make("c");
    EXPECT_EQ(Frame(), (Calls{"late a", "late b", "late c", "a", "b", "c"}));
    // Switched off and on again, a component is listed after the others.
    a.SetEnabled(false);
    EXPECT_EQ(Frame(), (Calls{"late b", "late c", "b", "c"}));
    a.SetEnabled(true);
    EXPECT_EQ(Frame(), (Calls{"late b", "late c", "late a", "b", "c", "a"}));
    // An object switched off leaves the list with its components; destroyed, they are gone for good.
    c.gameObject().SetActive(false);
    EXPECT_EQ(Frame(), (Calls{"late b", "late a", "b", "a"}));
    c.gameObject().SetActive(true);
    world.Destroy(&c.gameObject());
    world.Step(1.0 / 60);
    EXPECT_EQ(Frame(), (Calls{"late b", "late a", "b", "a"}));
    EXPECT_EQ(world.Service<DrawPrep>().size(), 2u);
}

TEST_F(DrawPrepTest, ChangesMadeWhileTheListRunsTakeEffectAtOnceOrNextFrame) {
    world.AddSystem<RenderSystem>();
    Prepared& a = Make("a");
    Prepared& b = Make("b");
    Prepared& c = Make("c");
    Prepared& d = Make("d");
    Prepared& later = Make("later");
    later.SetEnabled(false);
    Frame();
    // a switches b off before its turn, and "later" on: that one waits a frame. c destroys d, which
    // goes at the frame's end, as for the updates.
    a.disables = &b;
    a.enables = &later;
    c.destroys = &d.gameObject();
    g_calls.clear();
    world.Step(1.0 / 60);
    EXPECT_EQ(g_calls, (Calls{"late a", "late b", "late c", "late d", "a", "c", "d"}));
    EXPECT_EQ(Frame(), (Calls{"late a", "late c", "late later", "a", "c", "later"}));
    EXPECT_EQ(world.Service<DrawPrep>().size(), 3u);
}

TEST_F(DrawPrepTest, AWorldThatDrawsNothingNeverRunsTheListAndKeepsItShort) {
    Prepared& a = Make("a");
    EXPECT_EQ(Frame(), (Calls{"late a"}));
    // Pooled objects come and go all the time: the list must not grow with them.
    for (int i = 0; i < 100; ++i) {
        a.gameObject().SetActive(false);
        a.gameObject().SetActive(true);
        world.Step(1.0 / 60);
    }
    EXPECT_EQ(world.Service<DrawPrep>().size(), 1u);
    EXPECT_EQ(Frame(), (Calls{"late a"}));
}
