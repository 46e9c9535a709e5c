/*
 * Checks what a World keeps for its users: services, persistent components, the preference store
 * and scene slots, and when each is made, replaced or dropped. Two probe types write their making
 * and dropping to a log owned by the fixture, so order can be compared as text. Prefs() and
 * SceneSlot's static calls act on the current World, which in these tests is the newest one alive,
 * so the nested blocks decide which World they reach. Scene loads are checked only after the World
 * has stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/preference_store.h"
#include "engine/scene/scene_slot.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

// Points at the running fixture's log, because First is made by the World without arguments and
// can't be handed one. It is null outside a test, so a probe must be made and dropped between
// SetUp and TearDown.
std::vector<std::string>* g_log = nullptr;

struct First {
    First() { g_log->push_back("make First"); }
    ~First() { g_log->push_back("drop First"); }
    int value = 0;
};

struct Second {
    // Asking for First in the initialiser completes it before this body logs, which puts "make
    // First" ahead of "make Second". The reference stays valid only while First outlives Second.
    explicit Second(World& w) : first(w.Service<First>()) { g_log->push_back("make Second"); }
    ~Second() { g_log->push_back("drop Second"); }
    First& first;
};

class Keeper : public Component {
public:
    // Starts at 0, so a nonzero value proves the same object is still there and 0 proves a new
    // one.
    int hits = 0;
};

struct WorldServiceTest : ::testing::Test {
    std::vector<std::string> log;
    void SetUp() override { g_log = &log; }
    // Worlds are locals of the test body and are gone by now, so their services' drop messages
    // still find the log.
    void TearDown() override { g_log = nullptr; }
};

}  // namespace

TEST_F(WorldServiceTest, MadeOnceOnFirstUseAndDroppedInReverseOrderWithTheWorld) {
    {
        World world;
        // Looking must not make: a First made here would let the later log check pass for the
        // wrong reason.
        EXPECT_EQ(world.FindService<First>(), nullptr);
        Second& second = world.Service<Second>();  // makes First through its constructor
        world.Service<First>().value = 7;
        EXPECT_EQ(&second.first, &world.Service<First>());
        EXPECT_EQ(world.Service<Second>().first.value, 7);
        // Four Service calls above and one inside Second's constructor leave just two "make"
        // entries.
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
        // The First made earlier in b held 0, so 42 can come only from the installed object.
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
    // A Keeper remade by the load would start again at 0.
    EXPECT_EQ(world.PersistentComponent<Keeper>("_keeper").hits, 3);

    world.Destroy(&keeper.gameObject());
    world.Step(1.0 / 60);
    Keeper& again = world.PersistentComponent<Keeper>("_keeper");
    EXPECT_EQ(again.hits, 0);
    // Still one root: the destroyed object has left and its successor was added once.
    EXPECT_EQ(world.persistentScene().roots().size(), 1u);
}

TEST_F(WorldServiceTest, APersistentComponentWhoseObjectIsBeingDestroyedIsMadeAgainAtOnce) {
    World world;
    Keeper& old = world.PersistentComponent<Keeper>("_keeper");
    EXPECT_EQ(world.FindPersistentComponent<Keeper>("_keeper"), &old);
    world.Destroy(&old.gameObject());  // goes at the end of the frame
    EXPECT_EQ(world.FindPersistentComponent<Keeper>("_keeper"), nullptr);
    Keeper& fresh = world.PersistentComponent<Keeper>("_keeper");
    // Both objects exist until the frame ends, so the addresses can be compared; after the Step,
    // old dangles.
    EXPECT_NE(&fresh, &old);
    world.Step(1.0 / 60);
    EXPECT_EQ(&world.PersistentComponent<Keeper>("_keeper"), &fresh);
    // Two roots before the Step become one, and the survivor is the fresh one.
    EXPECT_EQ(world.persistentScene().roots().size(), 1u);
}

TEST_F(WorldServiceTest, EachWorldHasItsOwnPreferenceStoreAndTheInstalledOneIsUsed) {
    World a;
    Prefs().SetInt("coins", 5);
    {
        World b;
        EXPECT_FALSE(Prefs().HasKey("coins")) << "a World without an installed store starts empty";
        EXPECT_EQ(Prefs().Path(), ":memory:");
        auto opened = PreferenceStore::Open(":memory:");
        opened->SetInt("coins", 9);
        // Taken before the move, since opened is empty afterwards.
        PreferenceStore* raw = opened.get();
        InstallPrefs(std::move(opened));
        EXPECT_EQ(&Prefs(), raw);
        EXPECT_EQ(Prefs().GetInt("coins"), 9);

        // Handed over to the next World, as a test's restart on the same profile does.
        std::unique_ptr<PreferenceStore> taken = b.TakeService<PreferenceStore>();
        // Taking moves ownership out of b, so the same store object outlives its registration
        // there.
        EXPECT_EQ(taken.get(), raw);
        EXPECT_EQ(b.FindService<PreferenceStore>(), nullptr);
        World c;
        c.InstallService(std::move(taken));
        // The value 9 set under b arrives in c because the store itself moved; a newly opened
        // ":memory:" store would have no "coins".
        EXPECT_EQ(Prefs().GetInt("coins"), 9);
    }
    EXPECT_EQ(Prefs().GetInt("coins"), 5) << "the first World's store is untouched";
    InstallPrefs(nullptr);
    EXPECT_FALSE(Prefs().HasKey("coins")) << "no store: an empty one in memory";
}

TEST_F(WorldServiceTest, ASceneSlotHoldsTheSceneComponentUntilItsSceneGoes) {
    World world;
    world.RegisterScene("Next", [](Scene&) {});
    auto& slot = world.Service<SceneSlot<Keeper>>();
    EXPECT_EQ(slot.Get(), nullptr);
    // GetOrFind also searches the scene, but like Get it makes nothing.
    EXPECT_EQ(slot.GetOrFind(), nullptr);
    Keeper& made = slot.GetOrMake("_kept");
    EXPECT_EQ(&slot.GetOrMake("_kept"), &made);
    EXPECT_EQ(made.gameObject().name(), "_kept");

    world.LoadScene("Next");
    world.Step(1.0 / 60);
    EXPECT_EQ(slot.Get(), nullptr) << "went with its scene";

    Keeper& laidOut = world.CreateObject("laid out").AddComponent<Keeper>();
    // Adding the component did not tell the slot. GetOrFind searches for it and keeps it, which is
    // why Get returns it below.
    EXPECT_EQ(slot.GetOrFind(), &laidOut);
    Keeper& other = world.CreateObject("other").AddComponent<Keeper>();
    slot.Forget(&other);
    EXPECT_EQ(slot.Get(), &laidOut) << "forgetting another one changes nothing";
    slot.Forget(&laidOut);
    EXPECT_EQ(slot.Get(), nullptr);

    // With true the object is made persistent, so the same load that emptied the slot above leaves
    // this one in it.
    Keeper& kept = slot.GetOrMake("_persistent", true);
    world.LoadScene("Next");
    world.Step(1.0 / 60);
    EXPECT_EQ(slot.Get(), &kept) << "a persistent one stays across loads";
}

TEST_F(WorldServiceTest, ASceneSlotFindsBeforeItMakesAndBelongsToTheCurrentWorld) {
    World first;
    EXPECT_EQ(SceneSlot<Keeper>::CurrentOrNull(), nullptr);
    GameObject& hidden = first.CreateObject("laid out, inactive");
    Keeper& laidOut = hidden.AddComponent<Keeper>();
    hidden.SetActive(false);
    int made = 0;
    // Counts its calls, so the test can tell a found component from a made one.
    auto make = [&](World& w) -> Keeper& {
        ++made;
        return w.CreateObject("made").AddComponent<Keeper>();
    };
    EXPECT_EQ(&SceneSlot<Keeper>::Of().GetOrFindOrMake(make), &laidOut) << "an inactive one is found";
    EXPECT_EQ(made, 0);
    EXPECT_EQ(SceneSlot<Keeper>::CurrentOrNull(), &laidOut);

    // Takes effect without a Step, so the next call finds neither a held Keeper nor one in the
    // scene and has to make one.
    first.DestroyImmediate(&hidden);
    Keeper& fresh = SceneSlot<Keeper>::Of().GetOrFindOrMake(make);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(&SceneSlot<Keeper>::Of().GetOrFindOrMake("unused"), &fresh) << "kept once made";

    // GetOr keeps only what its finder gives.
    SceneSlot<Keeper>::ForgetIn(first, &fresh);
    // fresh is still in the scene and was only forgotten, so a null here shows that GetOr relies
    // on its finder alone and does no search of its own.
    EXPECT_EQ(SceneSlot<Keeper>::Of().GetOr([](World&) -> Keeper* { return nullptr; }), nullptr);
    EXPECT_EQ(SceneSlot<Keeper>::Of().GetOr([&](World&) { return &fresh; }), &fresh);
    EXPECT_EQ(SceneSlot<Keeper>::CurrentOrNull(), &fresh);

    {
        World second;  // current while it lives: a slot of its own
        EXPECT_EQ(SceneSlot<Keeper>::CurrentOrNull(), nullptr);
        EXPECT_EQ(second.FindService<SceneSlot<Keeper>>(), nullptr) << "asking made no slot";
        SceneSlot<Keeper>::ForgetIn(second, &fresh);
        EXPECT_EQ(second.FindService<SceneSlot<Keeper>>(), nullptr) << "forgetting made none either";
        EXPECT_EQ(SceneSlot<Keeper>::Of().GetOrFindOrMake("_second").gameObject().name(), "_second");
    }
    EXPECT_EQ(SceneSlot<Keeper>::CurrentOrNull(), &fresh) << "the first World's one again";
}
