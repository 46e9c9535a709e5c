/*
 * Drives a small generator through its frame cycle and looks at where each record is. Added
 * records wait in needToAddNodes, move as a batch to rStack once that is empty, and become
 * activeNodes when the camera's window reaches them. Objects that fall behind or are switched off
 * return to the stackNodes pool for reuse. Step shows and recycles, Queue moves the batch, and the
 * tests call them in that order.
 */
#include "world/generators/generator_base.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "world/level/game_node.h"

using GameNode::OtherPrefabNode;

namespace {

struct Shown : IANode {
    OtherPrefabNode record;
};

// A generator of plain objects; a record named "broken" can't be shown.
class PlainGenerator : public GeneratorBase<OtherPrefabNode, Shown> {
public:
    // Counts the objects made, which shows when the pool had to grow rather than reuse one.
    int copies = 0;

protected:
    std::optional<Shown> MakeCopy() override {
        auto& o = gameObject().CreateChild(instanceObject);
        // A copy starts switched off, so it stays hidden in the pool until SpawnNode places it.
        o.SetActive(false);
        ++copies;
        Shown s;
        s.gameObject = &o;
        return s;
    }
    std::optional<Shown> SpawnNode(const OtherPrefabNode& record) override {
        // Refused before an object is taken, so a failed record costs the pool nothing.
        if (record.name == "broken") return std::nullopt;
        auto node = GetFreeObject();
        node->record = record;
        // Moved before it is switched on, so a reused object doesn't show at its old place.
        node->gameObject->transform().SetPosition(engine::Vec3(record.position, 0));
        node->gameObject->SetActive(true);
        return node;
    }
    // Points into the node itself, so the pointer is good only while that node stays where it is.
    const OtherPrefabNode* RecordOf(const Shown& s) const override { return &s.record; }
};

OtherPrefabNode At(float x, const char* name = "thing") {
    OtherPrefabNode n;
    n.name = name;
    n.position = {x, 0};
    return n;
}

class GeneratorBaseTest : public ::testing::Test {
protected:
    engine::World world;
    engine::Camera* camera = nullptr;
    PlainGenerator* gen = nullptr;
    void SetUp() override {
        engine::Camera::SetScreenSize(1500, 1000);  // aspect 1.5; size 10: half width 15
        camera = &world.CreateObject("Main Camera").AddComponent<engine::Camera>();
        camera->orthographicSize = 10;
        auto& holder = world.CreateObject("_things");
        gen = &holder.AddComponent<PlainGenerator>();
        gen->Init(&holder, "Thing", camera, 5, 2);  // window: camera x +- 20
    }
    // The screen size is static and would otherwise carry over into later tests.
    void TearDown() override { engine::Camera::SetScreenSize(1280, 720); }
    // Queue runs after Step, so a record added before a frame is shown in the next one at the
    // earliest. That is why most tests run two frames before looking.
    void Frame() {
        gen->Step();
        gen->Queue();
    }
    std::vector<float> ShownX() const {
        std::vector<float> xs;
        for (const auto& n : gen->activeNodes) xs.push_back(n.record.position.x);
        return xs;
    }
};

}  // namespace

TEST_F(GeneratorBaseTest, WindowReachesDistanceBeyondTheView) {
    camera->transform().SetPosition(engine::Vec3(100, 0, 0));
    EXPECT_FLOAT_EQ(gen->leftActivationPoint(), 80);
    EXPECT_FLOAT_EQ(gen->rightActivationPoint(), 120);
    EXPECT_EQ(gen->copies, 2);
}

TEST_F(GeneratorBaseTest, RecordsInTheWindowAreAllShownInOneFrameInOrder) {
    gen->AddObjects({At(-10), At(0), At(19.9f), At(20), At(40)});
    Frame();  // queued in the late step
    EXPECT_TRUE(gen->activeNodes.empty());
    Frame();
    // 20 is the window's edge: the default windowing compares strictly.
    EXPECT_EQ(ShownX(), (std::vector<float>{-10, 0, 19.9f}));
    EXPECT_EQ(gen->copies, 3);  // the pool of 2 grew by one
}

TEST_F(GeneratorBaseTest, ALaterPatternWaitsUntilTheQueueIsEmptyAndArrivesWhole) {
    gen->AddObjects({At(0), At(50)});
    Frame();
    gen->AddObjects({At(60), At(70)});
    Frame();
    EXPECT_EQ(ShownX(), (std::vector<float>{0}));
    EXPECT_EQ(gen->needToAddNodes.size(), 2u);  // 50 still waits in the queue
    // The window is now 25 to 65. 50 and 60 lie inside it, but 60 is still in the waiting batch
    // when Step runs and needs one more frame; 70 is beyond the edge.
    camera->transform().SetPosition(engine::Vec3(45, 0, 0));
    Frame();  // 50 shown, the queue empties, the next batch joins it
    EXPECT_EQ(gen->rStack.size(), 2u);
    EXPECT_EQ(gen->rStack.back().position.x, 60);
    Frame();
    EXPECT_EQ(ShownX(), (std::vector<float>{50, 60}));  // 0 fell behind the window (left edge 25)
}

TEST_F(GeneratorBaseTest, SwitchedOffObjectsAreRecycledEvenInsideTheWindow) {
    gen->AddObjects({At(0), At(5)});
    Frame();
    Frame();
    ASSERT_EQ(gen->activeNodes.size(), 2u);
    gen->activeNodes[0].gameObject->SetActive(false);  // a pickup collected
    Frame();
    EXPECT_EQ(ShownX(), (std::vector<float>{5}));
    // Both pooled objects were in use, so the one here is the object just switched off.
    EXPECT_EQ(gen->stackNodes.size(), 1u);
}

TEST_F(GeneratorBaseTest, FailedSpawnIsLoggedAndEndsTheFrame) {
    gen->AddObjects({At(0), At(1, "broken"), At(2)});
    Frame();
    // Started after the queueing frame, so it catches what the spawning frame logs.
    engine::LogCapture log;
    Frame();
    EXPECT_TRUE(log.Contains("Null Node ->> broken"));
    EXPECT_EQ(ShownX(), (std::vector<float>{0}));
    // The broken record has left the queue, so it doesn't block the one behind it, which arrives a
    // frame later.
    Frame();
    EXPECT_EQ(ShownX(), (std::vector<float>{0, 2}));
}

TEST_F(GeneratorBaseTest, PushToRightRequeuesAndRestartReplacesEverything) {
    gen->AddObjects({At(0), At(5)});
    Frame();
    Frame();
    gen->PushToRight(1);
    EXPECT_EQ(gen->rStack.back().position.x, 5);
    gen->Restart({At(3), At(4)});
    EXPECT_TRUE(gen->activeNodes.empty());
    // One frame is enough here, so Restart fills the queue directly rather than the waiting batch.
    // The requeued 5 is gone too, though it lies inside the window.
    Frame();
    EXPECT_EQ(ShownX(), (std::vector<float>{3, 4}));
}

TEST_F(GeneratorBaseTest, DropFromTakesBackShownAndWaitingRecordsFromThatX) {
    gen->AddObjects({At(0), At(10), At(30)});
    Frame();
    Frame();                           // 0 and 10 shown; 30 waits beyond the window's edge (20)
    gen->AddObjects({At(5), At(50)});  // the next pattern waits for the queue
    ASSERT_EQ(ShownX(), (std::vector<float>{0, 10}));
    // The limit is inclusive and reaches all three places: the shown 10, the queued 30 and the
    // waiting 50 all go.
    gen->DropFrom(10);
    EXPECT_EQ(ShownX(), (std::vector<float>{0}));
    EXPECT_EQ(gen->stackNodes.size(), 1u) << "the shown 10 went back to the pool";
    ASSERT_EQ(gen->needToAddNodes.size(), 1u);
    EXPECT_EQ(gen->needToAddNodes[0].position.x, 5) << "records before the x stay";
    EXPECT_TRUE(gen->rStack.empty());
    camera->transform().SetPosition(engine::Vec3(30, 0, 0));  // window 10 to 50
    // The first frame only moves 5 from the batch to the queue, so it takes further frames for it
    // to pass through and fall behind the left edge at 10.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(ShownX().empty()) << "nothing from 10 on comes back";
    EXPECT_EQ(gen->stackNodes.size(), 2u) << "0 and 5 were shown and fell behind";
}
