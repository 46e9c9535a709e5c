/*
 * Drives a World frame by frame and compares the callbacks its components receive with an expected
 * list. Recording components append to a shared list through a global pointer that the fixture
 * sets before a test and clears after it. Small helper components act in the middle of a walk,
 * switching, waking or destroying others, so the tests can pin down when a change takes effect.
 * Because order is the thing under test, the sequence in which objects and components are created
 * matters throughout.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

// Points at the running fixture's list and is null between tests, which is why writers check it
// first.
std::vector<std::string>* g_calls = nullptr;

// Appends one "label.callback" entry per callback, so a single list shows the order across several
// components.
class Recorder : public Component {
public:
    explicit Recorder(std::string label) : label_(std::move(label)) {}
    void Awake() override { Say("Awake"); }
    void OnEnable() override { Say("OnEnable"); }
    void Start() override { Say("Start"); }
    void Update() override { Say("Update"); }
    void LateUpdate() override { Say("LateUpdate"); }
    void OnDisable() override { Say("OnDisable"); }
    void OnDestroy() override { Say("OnDestroy"); }

private:
    void Say(const char* what) {
        if (g_calls) g_calls->push_back(label_ + "." + what);
    }
    std::string label_;
};

struct LifecycleTest : ::testing::Test {
    // Declared before the world, so the list outlives it: members are destroyed in reverse order.
    std::vector<std::string> calls;
    World world;
    void SetUp() override { g_calls = &calls; }
    // Runs before the fixture's members are destroyed, so callbacks made while the world goes down
    // are not recorded.
    void TearDown() override { g_calls = nullptr; }
    void Frame() { world.Step(1.0 / 60.0); }
};

}  // namespace

TEST_F(LifecycleTest, EnableAndDisableRunParentsFirstInComponentOrder) {
    auto root = GameObject::Make("root");
    root->AddComponent<Recorder>("a");
    root->AddComponent<Recorder>("b");
    root->CreateChild("child").AddComponent<Recorder>("c");
    EXPECT_TRUE(calls.empty()) << "a detached tree gets no callbacks";

    // Joining a live scene wakes the tree. Awake and OnEnable run as a pair for one component
    // before the next is touched, so a is enabled before b awakes.
    GameObject& live = world.activeScene().Add(std::move(root));
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake",
                                               "c.OnEnable"}));
    calls.clear();
    live.SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable", "b.OnDisable", "c.OnDisable"}));
    calls.clear();
    // Awake is missing from the second activation: it belongs to a component's first one.
    live.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnEnable", "b.OnEnable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdateAndLateUpdateFollowsUpdate) {
    world.CreateObject("x").AddComponent<Recorder>("x");
    // Drops Awake and OnEnable, which ran as soon as the component was added to a live object.
    calls.clear();
    Frame();
    Frame();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"x.Start", "x.Update", "x.LateUpdate", "x.Update", "x.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnlyWhenFirstActivated) {
    auto obj = GameObject::Make("sleeper");
    // Switched off before it joins the scene, so neither joining nor a whole frame may call the
    // component.
    obj->SetActive(false);
    obj->AddComponent<Recorder>("s");
    GameObject& live = world.activeScene().Add(std::move(obj));
    Frame();
    EXPECT_TRUE(calls.empty());
    live.SetActive(true);
    // Start is not part of activation; it waits for the next frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndKillsHandles) {
    GameObject& obj = world.CreateObject("doomed");
    auto& rec = obj.AddComponent<Recorder>("d");
    obj.CreateChild("kid");
    // Handles are taken to the object, its child and its component, since destroying the object
    // must end all three.
    Handle<GameObject> objHandle(&obj);
    Handle<GameObject> kidHandle(obj.Find("kid"));
    Handle<Recorder> recHandle(&rec);
    world.Destroy(&obj);
    EXPECT_TRUE(objHandle.Alive()) << "still there until the frame ends";
    calls.clear();
    Frame();
    EXPECT_FALSE(objHandle.Alive());
    EXPECT_FALSE(kidHandle.Alive());
    EXPECT_FALSE(recHandle.Alive());
    // The doomed object gets its complete first frame, Start included, and only then OnDisable and
    // OnDestroy. Code that calls Destroy can therefore still use the object until the frame ends.
    EXPECT_EQ(calls, (std::vector<std::string>{"d.Start", "d.Update", "d.LateUpdate", "d.OnDisable",
                                               "d.OnDestroy"}));
    EXPECT_EQ(world.Find("doomed"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    GameObject& obj = world.CreateObject("keeper");
    auto& rec = obj.AddComponent<Recorder>("r");
    Handle<Recorder> h(&rec);
    // Destroy is given the component and not its object: after the frame the object is still found
    // by name but no longer has a Recorder.
    world.Destroy(&rec);
    Frame();
    EXPECT_FALSE(h.Alive());
    EXPECT_EQ(obj.GetComponent<Recorder>(), nullptr);
    EXPECT_NE(world.Find("keeper"), nullptr);
}

TEST_F(LifecycleTest, ScenesLoadOnTheNextFrameAndPersistentObjectsSurvive) {
    world.RegisterScene("A", [](Scene& s) { s.CreateObject("inA").AddComponent<Recorder>("a"); });
    world.RegisterScene("B", [](Scene& s) { s.CreateObject("inB"); });
    world.RegisterScene("Extra", [](Scene& s) { s.CreateObject("inExtra"); });
    std::vector<std::string> loaded;
    world.sceneLoaded.Add([&](const std::string& n, LoadSceneMode) { loaded.push_back(n); });

    // Loading is a request carried out by the next Step, so nothing of the scene can be found
    // before Frame.
    world.LoadScene("A");
    EXPECT_EQ(world.Find("inA"), nullptr);
    Frame();
    ASSERT_NE(world.Find("inA"), nullptr);
    EXPECT_EQ(world.activeSceneName(), "A");

    GameObject& keeper = world.CreateObject("keeper");
    // The keeper is created while A is the active scene, so it would go with A if it weren't
    // marked here.
    world.DontDestroyOnLoad(keeper);
    Handle<GameObject> keep(&keeper);

    world.LoadScene("Extra", LoadSceneMode::Additive);
    EXPECT_EQ(world.Find("inExtra"), nullptr);
    Frame();
    EXPECT_NE(world.Find("inExtra"), nullptr) << "additive scene searchable on the next frame";
    EXPECT_NE(world.Find("inA"), nullptr);

    // Cleared so that the first entry afterwards comes from the change of scene itself.
    calls.clear();
    // Without the additive mode a load replaces what is there: both A and the added Extra go,
    // while the marked keeper stays.
    world.LoadScene("B");
    Frame();
    EXPECT_EQ(world.Find("inA"), nullptr);
    EXPECT_EQ(world.Find("inExtra"), nullptr);
    EXPECT_NE(world.Find("inB"), nullptr);
    EXPECT_TRUE(keep.Alive());
    EXPECT_EQ(calls.front(), "a.OnDisable");
    EXPECT_EQ(loaded, (std::vector<std::string>{"A", "Extra", "B"}));

    LogCapture log;
    // A name that was not registered is logged and changes nothing, so B stays active.
    world.LoadScene("Nowhere");
    Frame();
    EXPECT_EQ(world.activeSceneName(), "B");
    EXPECT_TRUE(log.Contains("Nowhere"));
}

TEST_F(LifecycleTest, TemplatesMakeFreshTreesAndClonesFollowTheirTemplate) {
    // The factory builds a new detached tree on every call and hands it over, so instances share
    // no objects.
    world.RegisterTemplate("Coin", [] {
        auto o = GameObject::Make("Coin");
        o->CreateChild("Sprite");
        o->AddComponent<Recorder>("coin");
        return o;
    });
    GameObject* a = world.Instantiate("Coin", Vec3{3, 4, 0});
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform().position(), (Vec3{3, 4, 0}));
    EXPECT_NE(a->Find("Sprite"), nullptr);
    // The clone is a separate object with its own Recorder, even though its source is an instance
    // and not the template.
    GameObject* b = world.Clone(*a);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_NE(b->GetComponent<Recorder>(), nullptr);
    LogCapture log;
    EXPECT_EQ(world.Instantiate("Nothing"), nullptr);
    EXPECT_EQ(log.Count("Nothing"), 1);
}

namespace {
// Sums the damage it is sent. The any_cast asks for exactly a float: a sender passing 2.5 instead
// of 2.5f would hand over a double, and the cast would throw.
class Damageable : public Component {
public:
    float taken = 0;
    void Awake() override {
        OnMessage("AddDamage", [this](const std::any& a) { taken += std::any_cast<float>(a); });
    }
};
}  // namespace

TEST_F(LifecycleTest, MessagesReachTheObjectAndEveryParent) {
    GameObject& top = world.CreateObject("top");
    auto& t1 = top.AddComponent<Damageable>();
    // A second listener on the same object shows that a message doesn't stop at the first handler
    // it finds.
    auto& t2 = top.AddComponent<Damageable>();
    GameObject* at = &top;
    // Builds a chain of nine children, level0 to level8, and leaves at on the deepest, so the
    // message has to climb past eight objects without a handler.
    for (int i = 0; i < 9; ++i) at = &at->CreateChild("level" + std::to_string(i));
    auto& leaf = at->AddComponent<Damageable>();
    EXPECT_TRUE(at->SendMessageUpwards("AddDamage", 2.5f));
    EXPECT_FLOAT_EQ(leaf.taken, 2.5f);
    EXPECT_FLOAT_EQ(t1.taken, 2.5f);
    EXPECT_FLOAT_EQ(t2.taken, 2.5f);
    EXPECT_FALSE(at->SendMessageUpwards("NobodyListens", 1.0f));
    // SendMessage stays on its own object: level0 has no handler, and the listeners on its parent
    // don't count.
    EXPECT_FALSE(top.GetChild(0)->SendMessage("AddDamage", 1.0f)) << "a middle object has no handler itself";
}

namespace {
// Global, so it outlives the test's world; a subscription left behind would call into a destroyed
// Listener.
Event<> g_ping;
class Listener : public Component {
public:
    int heard = 0;
    // Subscribing here and not in Awake renews the subscription each time the component is
    // enabled.
    void OnEnable() override {
        SubscribeWhileEnabled(g_ping, [this] { ++heard; });
    }
};
}  // namespace

TEST_F(LifecycleTest, SubscriptionsMadeOnEnableGoOnDisableAndWithTheScene) {
    world.RegisterScene("S", [](Scene& s) { s.CreateObject("l").AddComponent<Listener>(); });
    world.LoadScene("S");
    Frame();
    auto* l = world.FindObjectOfType<Listener>();
    ASSERT_NE(l, nullptr);
    g_ping.Raise();
    l->SetEnabled(false);
    g_ping.Raise();
    l->SetEnabled(true);
    g_ping.Raise();
    // Three pings were raised, and the middle one fell while the listener was off. A subscription
    // that survived the switch would give 3 or more.
    EXPECT_EQ(l->heard, 2);
    world.RegisterScene("Empty", [](Scene&) {});
    world.LoadScene("Empty");
    Frame();
    EXPECT_EQ(g_ping.Count(), 0u) << "nothing dangles after a scene change";
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPose) {
    GameObject& a = world.CreateObject("a");
    a.transform().SetPosition(Vec3{10, 0, 0});
    a.transform().SetLocalRotation(90);
    GameObject& b = world.CreateObject("b");
    b.transform().SetPosition(Vec3{10, 5, 0});
    // The true asks to keep the world pose, so the local one has to be worked out. The offset from
    // a to b is (0, 5); turned back by a's 90 degrees it becomes (5, 0).
    b.SetParent(&a, true);
    EXPECT_NEAR(b.transform().position().x, 10, 1e-4);
    EXPECT_NEAR(b.transform().position().y, 5, 1e-4);
    EXPECT_NEAR(b.transform().localPosition().x, 5, 1e-4);
    EXPECT_NEAR(b.transform().localPosition().y, 0, 1e-4);
    EXPECT_EQ(a.Find("b"), &b);
    // Detaching must do the reverse: the world y stays 5, although the local y was 0 under a.
    b.SetParent(nullptr, true);
    EXPECT_NEAR(b.transform().position().y, 5, 1e-4);
    EXPECT_EQ(a.childCount(), 0u);
}

namespace {
// Has only a late update, and switches other components in its update-less frame.
class LateOnly : public Component {
public:
    std::function<void()> onLate;
    void LateUpdate() override {
        if (g_calls) g_calls->push_back("late.LateUpdate");
        if (onLate) onLate();
        // The action runs once. It is cleared after it returns, because resetting the function
        // during its own call would destroy the lambda still running.
        onLate = nullptr;
    }
};
// Runs an action at its own place in the update walk. It records nothing, so it doesn't show in
// the expected lists.
class Switcher : public Component {
public:
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
        onUpdate = nullptr;
    }
};
}  // namespace

// Each kind of update reaches exactly the live components that have it, in the order they came
// alive; one switched off during a walk is skipped at once, one switched on waits for the next.
TEST_F(LifecycleTest, UpdatesReachTheLiveComponentsThatHaveThemAsTheyComeAndGo) {
    // Creation order is walk order: the switcher acts before a and b update, and the late
    // component before their late updates. That lets an action reach components the walk has yet
    // to come to.
    auto& switcher = world.CreateObject("s").AddComponent<Switcher>();
    auto& late = world.CreateObject("late").AddComponent<LateOnly>();
    GameObject& a = world.CreateObject("a");
    a.AddComponent<Recorder>("a");
    GameObject& b = world.CreateObject("b");
    b.AddComponent<Recorder>("b");
    Frame();
    calls.clear();

    // The cases run in sequence on the same objects, so each one starts from the state the last
    // one left. After a has been switched off and on it stands behind b, which is why the later
    // lists name b first. Inserting or reordering cases changes what the following ones expect.
    struct Case {
        const char* what;
        std::function<void()> duringUpdate, duringLate;
        std::vector<std::string> calls;
    } cases[] = {
        {"a plain frame",
         nullptr,
         nullptr,
         {"a.Update", "b.Update", "late.LateUpdate", "a.LateUpdate", "b.LateUpdate"}},
        {"b switched off in the update walk",
         [&] { b.SetActive(false); },
         nullptr,
         {"b.OnDisable", "a.Update", "late.LateUpdate", "a.LateUpdate"}},
        {"b switched on in the late walk",
         nullptr,
         [&] { b.SetActive(true); },
         {"a.Update", "late.LateUpdate", "b.OnEnable", "a.LateUpdate"}},
        {"b back in both walks",
         nullptr,
         nullptr,
         {"a.Update", "b.Update", "late.LateUpdate", "a.LateUpdate", "b.LateUpdate"}},
        {"a switched off and on in the update walk: it misses this update and comes back last",
         [&] {
             // Switching off gives up a's place, and switching on joins the end of the lists. The
             // update walk under way doesn't reach newcomers, so a misses it; the late walk hasn't
             // begun, so a takes part there, after b.
             a.SetActive(false);
             a.SetActive(true);
         },
         nullptr,
         {"a.OnDisable", "a.OnEnable", "b.Update", "late.LateUpdate", "b.LateUpdate", "a.LateUpdate"}},
        {"a destroyed in the update walk: it updates to the end of the frame",
         [&] { Component::Destroy(&a); },
         nullptr,
         {"b.Update", "a.Update", "late.LateUpdate", "b.LateUpdate", "a.LateUpdate", "a.OnDisable",
          "a.OnDestroy"}},
        {"then it is gone", nullptr, nullptr, {"b.Update", "late.LateUpdate", "b.LateUpdate"}},
    };
    for (const Case& c : cases) {
        switcher.onUpdate = c.duringUpdate;
        late.onLate = c.duringLate;
        Frame();
        EXPECT_EQ(calls, c.calls) << c.what;
        calls.clear();
    }
    // The switcher, the late component and b's recorder are left.
    EXPECT_EQ(world.liveComponentCount(), 3u);
}

namespace {
// Goes to sleep in its update while idle; its late update shows only the update walk is left.
class Sleeper : public Component {
public:
    bool idle = false;
    void Update() override {
        if (g_calls) g_calls->push_back("s.Update");
        // Called from inside its own update, so the update that falls asleep is still recorded and
        // the next is the first one missed.
        if (idle) SleepUpdate();
    }
    void LateUpdate() override {
        if (g_calls) g_calls->push_back("s.LateUpdate");
    }
    using Component::updateAsleep;
    using Component::WakeUpdate;
};
}  // namespace

// An asleep component is passed by the update walk until woken; its place in the walk is kept, so
// one woken by a component before it updates in that same walk and one woken after it waits.
TEST_F(LifecycleTest, AnAsleepComponentLeavesTheUpdateWalkAndKeepsItsPlace) {
    // The sleeper is created between two switchers, so one can wake it before its turn in the walk
    // and the other after it.
    auto& before = world.CreateObject("before").AddComponent<Switcher>();
    GameObject& s = world.CreateObject("s");
    auto& sleeper = s.AddComponent<Sleeper>();
    auto& after = world.CreateObject("after").AddComponent<Switcher>();
    Frame();
    calls.clear();

    const std::vector<std::string> both{"s.Update", "s.LateUpdate"}, late{"s.LateUpdate"};
    struct Case {
        const char* what;
        // The first action runs between frames; the other two run inside the update walk, before
        // and after the sleeper's place.
        std::function<void()> first, duringBefore, duringAfter;
        std::vector<std::string> calls;
        // The state once the frame is over. A sleeper woken too late is awake here although it
        // didn't update; one woken in time has updated and, if still idle, is asleep again.
        bool asleepAfter;
    } cases[] = {
        {"idle: it updates once and falls asleep", [&] { sleeper.idle = true; }, nullptr, nullptr, both,
         true},
        {"asleep: passed over", nullptr, nullptr, nullptr, late, true},
        {"woken from after its place: it waits for the next walk", nullptr, nullptr,
         [&] { sleeper.WakeUpdate(); }, late, false},
        {"so it updates next frame and sleeps again", nullptr, nullptr, nullptr, both, true},
        {"woken from before its place: it updates in the same walk", nullptr, [&] { sleeper.WakeUpdate(); },
         nullptr, both, true},
        {"switched off and on: awake again",
         [&] {
             s.SetActive(false);
             // Enabling clears the sleep, with no call to WakeUpdate. It is still idle, so it
             // updates once and drops off again.
             s.SetActive(true);
             calls.clear();
         },
         nullptr, nullptr, both, true},
        {"no longer idle and woken: it stays in the walk", [&] { sleeper.idle = false; },
         [&] { sleeper.WakeUpdate(); }, nullptr, both, false},
        {"and goes on updating", nullptr, nullptr, nullptr, both, false},
        {"asleep again", [&] { sleeper.idle = true; }, nullptr, nullptr, both, true},
    };
    for (const Case& c : cases) {
        if (c.first) c.first();
        before.onUpdate = c.duringBefore;
        after.onUpdate = c.duringAfter;
        Frame();
        EXPECT_EQ(calls, c.calls) << c.what;
        EXPECT_EQ(sleeper.updateAsleep(), c.asleepAfter) << c.what;
        calls.clear();
    }
    // Destroyed while asleep: it leaves the lists like any other.
    Component::Destroy(&sleeper);
    // It was asleep when destroyed, so its last frame has a late update and no update.
    Frame();
    EXPECT_EQ(calls, late) << "it lives to the end of the frame";
    calls.clear();
    Frame();
    EXPECT_TRUE(calls.empty());
    // The two switchers remain.
    EXPECT_EQ(world.liveComponentCount(), 2u);
}

namespace {
void Say(const std::string& what) {
    if (g_calls) g_calls->push_back(what);
}
// Types with every mix of the three updates, some through a base of their own, and one whose
// component part is not its first base: each update must reach the component itself.
class FixedOnly : public Component {
public:
    void FixedUpdate() override { Say("fixed.FixedUpdate"); }
};
// Has none of the updates, so it appears in no list but still counts as a live component.
class NoUpdates : public Component {};
class Mover : public Component {
public:
    explicit Mover(std::string label) : label_(std::move(label)) {}
    void Update() override { Say(label_ + ".Update"); }

protected:
    std::string label_;
};
// Takes Update from Mover and adds LateUpdate, so an update found in a base class must be noticed
// as well as one of its own.
class LateMover : public Mover {
public:
    using Mover::Mover;
    void LateUpdate() override { Say(label_ + ".LateUpdate"); }
};
class Tally {
public:
    virtual ~Tally() = default;
    virtual int count() const { return count_; }

protected:
    int count_ = 0;
};
// With Tally as first base, the Component part doesn't sit at the start of the object. A call that
// mixed up the two addresses would work on the wrong memory, and the running count in the entries
// would show it.
class TalliedMover : public Tally, public Component {
public:
    void FixedUpdate() override { Say("tallied.FixedUpdate " + std::to_string(++count_)); }
    // Prints the count without raising it, so it tells how many fixed steps came before this late
    // update.
    void LateUpdate() override { Say("tallied.LateUpdate " + std::to_string(count_)); }
};
}  // namespace

TEST_F(LifecycleTest, EachUpdateReachesTheTypesThatHaveItOverSeveralFixedSteps) {
    GameObject& one = world.CreateObject("one");
    one.AddComponent<NoUpdates>();
    one.AddComponent<LateMover>("late");
    one.AddComponent<FixedOnly>();
    GameObject& two = world.CreateObject("two");
    auto& tallied = two.AddComponent<TalliedMover>();
    two.AddComponent<Mover>("mover");
    two.AddComponent<NoUpdates>();
    // A fixed step visits every component that has one before the next step begins, so fixed and
    // tallied alternate three times. Update and LateUpdate follow once per frame, however many
    // steps there were.
    const std::vector<std::string> frames[] = {
        {"fixed.FixedUpdate", "tallied.FixedUpdate 1", "fixed.FixedUpdate", "tallied.FixedUpdate 2",
         "fixed.FixedUpdate", "tallied.FixedUpdate 3", "late.Update", "mover.Update", "late.LateUpdate",
         "tallied.LateUpdate 3"},
        {"fixed.FixedUpdate", "tallied.FixedUpdate 4", "fixed.FixedUpdate", "tallied.FixedUpdate 5",
         "fixed.FixedUpdate", "tallied.FixedUpdate 6", "late.Update", "mover.Update", "late.LateUpdate",
         "tallied.LateUpdate 6"},
    };
    // Three fixed steps a frame; the first frame is also the first call of each base version.
    for (const auto& expected : frames) {
        world.Step(3.0 / 60.0);
        EXPECT_EQ(calls, expected);
        calls.clear();
    }
    EXPECT_EQ(tallied.count(), 6);
    // Three components on each object, with both NoUpdates included.
    EXPECT_EQ(world.liveComponentCount(), 6u);

    // Switched off and on between frames, a component comes back last in each walk it has.
    one.GetComponent<FixedOnly>()->SetEnabled(false);
    one.GetComponent<FixedOnly>()->SetEnabled(true);
    one.GetComponent<LateMover>()->SetEnabled(false);
    one.GetComponent<LateMover>()->SetEnabled(true);
    // A single fixed step this time, which takes the count from 6 to 7. FixedOnly now follows
    // tallied, and LateMover has moved behind mover in one walk and behind tallied in the other.
    world.Step(1.0 / 60.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"tallied.FixedUpdate 7", "fixed.FixedUpdate", "mover.Update",
                                               "late.Update", "tallied.LateUpdate 7", "late.LateUpdate"}));
}
