#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"

using namespace engine;

namespace {

std::vector<std::string>* g_log = nullptr;

struct First {
    First() { g_log->push_back("make First"); }
    ~First() { g_log->push_back("drop First"); }
    int value = 0;
};

struct Second {
    explicit Second(World& w) : first(w.Service<First>()) { g_log->push_back("make Second"); }
    ~Second() { g_log->push_back("drop Second"); }
    First& first;
};

class Keeper : public Component {
public:
    int hits = 0;
};

struct WorldServiceTest : ::testing::Test {
    std::vector<std::string> log;
    void SetUp() override { g_log = &log; }
    void TearDown() override { g_log = nullptr; }
};

}  // namespace

TEST_F(WorldServiceTest, MadeOnceOnFirstUseAndDroppedInReverseOrderWithTheWorld) {
    {
        World world;
        EXPECT_EQ(world.FindService<First>(), nullptr);
        Second& second = world.Service<Second>();  // makes First through its constructor
        world.Service<First>().value = 7;
        EXPECT_EQ(&second.first, &world.Service<First>());
        EXPECT_EQ(world.Service<Second>().first.value, 7);
        EXPECT_EQ(log, (std::vector<std::string>{"make First", "make Second"}));
    }
    EXPECT_EQ(log, (std::vector<std::string>{"make First", "make Second", "drop Second", "drop First"}));
}

TEST_F(WorldServiceTest, EachWorldHasItsOwnAndAnInstalledOneReplacesTheMadeOne) {
    World a;
    a.Service<First>().value = 1;
    {
        World b;
        EXPECT_EQ(b.Service<First>().value, 0);
        auto fake = std::make_unique<First>();
        fake->value = 42;
        b.InstallService(std::move(fake));
        EXPECT_EQ(b.Service<First>().value, 42);
        b.DropService<First>();
        EXPECT_EQ(b.FindService<First>(), nullptr);
    }
    EXPECT_EQ(a.Service<First>().value, 1);
}

TEST_F(WorldServiceTest, PersistentComponentLivesAcrossSceneLoadsAndIsRemadeAfterItsObjectDies) {
    World world;
    world.RegisterScene("Next", [](Scene&) {});
    Keeper& keeper = world.PersistentComponent<Keeper>("_keeper");
    keeper.hits = 3;
    EXPECT_EQ(&world.PersistentComponent<Keeper>("_keeper"), &keeper);
    world.LoadScene("Next");
    world.Step(1.0 / 60);
    world.Step(1.0 / 60);
    EXPECT_EQ(world.PersistentComponent<Keeper>("_keeper").hits, 3);

    world.Destroy(&keeper.gameObject());
    world.Step(1.0 / 60);
    Keeper& again = world.PersistentComponent<Keeper>("_keeper");
    EXPECT_EQ(again.hits, 0);
    EXPECT_EQ(world.persistentScene().roots().size(), 1u);
}
