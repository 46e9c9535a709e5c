/*
 * Drives coroutine routines through a world stepped by hand and checks in which frame each wait
 * resumes, in what order routines run, and when they end and free their frames. A routine runs
 * inside StartRoutine up to its first wait; after that it moves on only when World::Step is
 * called, so frame counts are exact and no real time passes. The last two tests check the clock
 * that those waits depend on, and the seeded random source.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/log.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

class Host : public Component {};

struct RoutineTest : ::testing::Test {
    World world;
    Host* host = nullptr;
    std::vector<std::string> log;
    // The fixture is built anew for each test, so the world starts with no routines and the counts
    // below can be exact.
    void SetUp() override { host = &world.CreateObject("host").AddComponent<Host>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0 / 60.0);
    }
};

}  // namespace

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWait) {
    // The lambda captures nothing and takes the log as a parameter: the closure is a temporary
    // that dies at the end of this statement, while parameters live in the coroutine frame. A
    // captured variable would be read through a dead closure after the first wait.
    host->StartRoutine([](std::vector<std::string>& out) -> Routine {
        out.push_back("begin");
        co_await WaitFrame();
        out.push_back("next frame");
    }(log));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "next frame"}));
}

TEST_F(RoutineTest, EveryWaitResumesWhenItShould) {
    struct Case {
        const char* name;
        std::function<WaitAwaiter()> wait;
        float timeScale;
        int framesUntilResume;  // -1: never within 300 frames
    };
    bool flag = false;
    // Frames are a sixtieth of a second. At half speed each adds 1/120 of a game second, so 0.5
    // game seconds take 60 frames, while 0.5 real seconds take 30 at whatever time scale.
    std::vector<Case> cases = {
        {"one frame", [] { return WaitFrame(); }, 1, 1},
        {"five frames", [] { return WaitFrames(5); }, 1, 5},
        {"one game second", [] { return WaitSeconds(1.0); }, 1, 60},
        {"half a game second at half speed", [] { return WaitSeconds(0.5); }, 0.5f, 60},
        {"game seconds at time scale 0", [] { return WaitSeconds(0.1); }, 0, -1},
        {"real seconds at time scale 0", [] { return WaitRealSeconds(0.5); }, 0, 30},
        {"until a flag", [&] { return WaitUntil([&] { return flag; }); }, 1, 10},
        {"fixed step", [] { return WaitFixedStep(); }, 1, 1},
        {"fixed step at time scale 0", [] { return WaitFixedStep(); }, 0, -1},
        {"end of frame", [] { return WaitEndOfFrame(); }, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases that run past frame 10 leave the flag set, which would let the flag case resume
        // too early.
        flag = false;
        world.clock().timeScale = c.timeScale;
        bool resumed = false;
        host->StartRoutine([](std::function<WaitAwaiter()> w, bool& done) -> Routine {
            co_await w();
            done = true;
        }(c.wait, resumed));
        int frames = 0;
        while (!resumed && frames < 300) {
            ++frames;
            // Set before the tenth step, so the predicate sees it within that step and the
            // expected count is 10.
            if (frames == 10) flag = true;
            Frames(1);
        }
        EXPECT_EQ(resumed ? frames : -1, c.framesUntilResume);
        // The cases that never resume still hold a reference to this pass's local bool; left
        // running, they would write to it after its scope had ended, once a later case lets time
        // move again.
        host->StopAllRoutines();
    }
}

// A predicate that owns something (here a shared answer) is named before the wait: its captures
// are counted exactly while it waits and after, and freed once.
TEST_F(RoutineTest, APredicateThatOwnsItsCapturesKeepsThemWhole) {
    auto answer = std::make_shared<bool>(false);
    host->StartRoutine([](std::shared_ptr<bool> reached, std::vector<std::string>& out) -> Routine {
        auto arrived = [reached] { return *reached; };
        co_await WaitUntil(arrived);
        auto gone = [reached] { return !*reached; };
        std::function<bool()> goneAgain = gone;
        // The answer is already true here, so this condition is false from the start, yet the wait
        // still takes one frame. That is why two frames are needed after the answer changes.
        co_await WaitWhile(goneAgain);
        out.push_back("answered");
    }(answer, log));
    Frames(3);
    EXPECT_TRUE(log.empty());
    *answer = true;
    Frames(2);  // each wait is looked at from the frame after it began
    EXPECT_EQ(log, (std::vector<std::string>{"answered"}));
    Frames(2);
    // Only the test's own pointer is left: the parameter, both lambdas and the std::function copy
    // went with the routine's frame.
    EXPECT_EQ(answer.use_count(), 1);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItToItsEnd) {
    auto child = [](std::vector<std::string>& out) -> Routine {
        out.push_back("child start");
        co_await WaitFrames(2);
        out.push_back("child end");
    };
    host->StartRoutine([](std::vector<std::string>& out, auto makeChild) -> Routine {
        out.push_back("parent start");
        // The child starts within the same call, so its two frames count from StartRoutine, and
        // the parent goes on in the very frame in which the child ends.
        co_await makeChild(out);
        out.push_back("parent end");
    }(log, child));
    Frames(1);
    EXPECT_EQ(log.back(), "child start");
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST_F(RoutineTest, StoppedWithTheirOwnerAndByHandle) {
    int ticks = 0;
    auto ticker = [](int& n) -> Routine {
        while (true) {
            ++n;
            co_await WaitFrame();
        }
    };
    RoutineHandle h = host->StartRoutine(ticker(ticks));
    Frames(2);
    // One tick inside StartRoutine and one for each of the two frames.
    EXPECT_EQ(ticks, 3);
    host->StopRoutine(h);
    EXPECT_FALSE(host->IsRunning(h));
    Frames(2);
    EXPECT_EQ(ticks, 3);

    host->StartRoutine(ticker(ticks));
    host->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(ticks, 4) << "disabling the owner stops its routines";

    host->SetEnabled(true);
    host->StartRoutine(ticker(ticks));
    // The count stands at 4 here and the new ticker has made it 5 by starting. Destroy takes
    // effect only at the end of the next frame, which allows one more tick. A sixth and no seventh
    // also shows that enabling the host did not revive the ticker stopped before.
    world.Destroy(&host->gameObject());
    Frames(3);
    EXPECT_EQ(ticks, 6) << "it runs once more in the frame the destroy waits for, then never";
    EXPECT_EQ(world.routines().Count(), 0u);
}

namespace {
// Marks when the routine frame holding it is freed.
struct FrameGuard {
    bool* freed;
    ~FrameGuard() { *freed = true; }
};
}  // namespace

// However a routine ends, its frame (and what it holds) is freed at once, before the next frame,
// while the other routines go on.
TEST_F(RoutineTest, AnEndedRoutineIsFreedAtOnceHoweverItEnds) {
    struct Case {
        const char* how;
        std::function<void(RoutineHandle)> end;  // called between frames
        bool endsItself = false;                 // asks the routine to stop itself instead
    } cases[] = {
        {"it returns", nullptr},
        {"stopped by its handle", [&](RoutineHandle h) { host->StopRoutine(h); }},
        {"stopped from inside itself", nullptr, true},
        {"its owner switched off", [&](RoutineHandle) { host->SetEnabled(false); }},
        {"every routine stopped", [&](RoutineHandle) { world.routines().StopAll(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // The switched-off case leaves the host disabled for the one after it.
        host->SetEnabled(true);
        bool freed = false;
        bool finish = false;
        // Passed by reference because the body starts running before StartRoutine has returned the
        // handle; it is read only after a later wait, when it has been assigned.
        RoutineHandle self;
        auto body = [](bool& freedFlag, bool& finishFlag, Host& owner, RoutineHandle& me,
                       bool stopItself) -> Routine {
            // A local of the coroutine, so it is destroyed even when the routine is dropped while
            // suspended and never reaches its end.
            FrameGuard guard{&freedFlag};
            while (!finishFlag) co_await WaitFrame();
            if (stopItself) {
                owner.StopRoutine(me);
                // The body is still executing when it stops itself; this wait hands control back,
                // and the frame must be gone once the step is over.
                co_await WaitFrame();
            }
        };
        self = host->StartRoutine(body(freed, finish, *host, self, c.endsItself));
        // Taken after the start, so it includes this routine. Earlier cases have ended theirs,
        // which makes it 1 and lets the case that stops everything fit the same check.
        const size_t running = world.routines().Count();
        Frames(2);
        EXPECT_FALSE(freed);
        if (c.end) {
            c.end(self);
        } else {
            finish = true;
            Frames(1);
        }
        EXPECT_TRUE(freed);
        EXPECT_FALSE(host->IsRunning(self));
        EXPECT_EQ(world.routines().Count(), running - 1);
        Frames(1);
    }
}

TEST_F(RoutineTest, ResumeInStartOrder) {
    for (int i = 0; i < 4; ++i) {
        // The id is taken by value, as the loop variable has changed by the time the routine
        // resumes.
        host->StartRoutine([](std::vector<std::string>& out, int id) -> Routine {
            co_await WaitFrame();
            out.push_back(std::to_string(id));
        }(log, i));
    }
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"0", "1", "2", "3"}));
}

TEST_F(RoutineTest, ARoutineThatThrowsIsLoggedAndEnds) {
    LogCapture capture;
    host->StartRoutine([]() -> Routine {
        co_await WaitFrame();
        throw std::runtime_error("boom");
    }());
    // The throw comes in the first frame; the second shows that the world keeps stepping after it.
    Frames(2);
    EXPECT_TRUE(capture.Contains("boom"));
    EXPECT_EQ(world.routines().Count(), 0u);
}

TEST(VirtualClock, EveryFrameIsExactlyASixtiethOfBothClocks) {
    World world;
    for (int i = 0; i < 600; ++i) world.Step(1.0 / 60.0);
    EXPECT_NEAR(world.clock().time, 10.0, 1e-6);
    EXPECT_NEAR(world.clock().realtimeSinceStartup, 10.0, 1e-6);
    EXPECT_NEAR(world.clock().fixedTime, 10.0, 1e-6);
    EXPECT_EQ(world.clock().frameCount, 600);
    // With game time stopped, a step must still move the real clock on by a full frame.
    world.clock().timeScale = 0;
    world.Step(1.0 / 60.0);
    EXPECT_NEAR(world.clock().time, 10.0, 1e-6);
    EXPECT_FLOAT_EQ(world.clock().deltaTime, 0);
    EXPECT_NEAR(world.clock().realtimeSinceStartup, 10.0 + 1.0 / 60.0, 1e-6);
    // A long hitch is capped.
    world.clock().timeScale = 1;
    world.Step(5.0);
    EXPECT_FLOAT_EQ(world.clock().deltaTime, world.clock().maximumDeltaTime);
}

TEST(RandomSource, RangesAndRepeatability) {
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        int n = a.Range(0, 3);
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 3);
        EXPECT_EQ(n, b.Range(0, 3));
        float f = a.Range(2.0f, 3.0f);
        // Both sources share a seed and must make the same draws in the same order, so b draws
        // here even though its result is dropped; skipping one would put the next integers out of
        // step.
        b.Range(2.0f, 3.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 3.0f);
        EXPECT_LE(a.InsideUnitCircle().Length(), 1.0f);
        b.InsideUnitCircle();
    }
    // An empty integer range gives its lower bound, although the upper bound is otherwise
    // excluded.
    EXPECT_EQ(a.Range(5, 5), 5);
}
