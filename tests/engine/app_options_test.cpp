/*
 * Checks how command-line words become options or an exit code, and how an input script's text
 * becomes timed events that drive Input. The option tests pass argument lists straight to
 * ParseOptions and read back the result. The script tests parse text held in memory, so "s.txt" is
 * only the name error messages carry. The last test goes on to a World, feeding the script before
 * each step and reading the input state after it.
 */
#include <gtest/gtest.h>

#include "engine/app/input_script.h"
#include "engine/app/options.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

using namespace engine;

TEST(AppOptions, ReadsEveryOption) {
    auto p = ParseOptions(
        {"--headless", "--seconds", "2.5", "--frames", "10", "--data-dir", "/tmp/x", "--seed", "7", "--input",
         "in.txt", "--trace", "--screenshot", "s.png", "--at", "1", "--scene", "Gallery"},
        "drovik2");
    // An exit code of -1 means the program should carry on; with any other code the fields below
    // have nothing to show, so the test stops here.
    ASSERT_EQ(p.exitCode, -1) << p.output;
    EXPECT_TRUE(p.options.headless);
    EXPECT_DOUBLE_EQ(p.options.seconds, 2.5);
    EXPECT_EQ(p.options.frames, 10);
    EXPECT_EQ(p.options.dataDir, "/tmp/x");
    EXPECT_EQ(p.options.seed, 7u);
    EXPECT_EQ(p.options.inputFile, "in.txt");
    EXPECT_TRUE(p.options.trace);
    EXPECT_EQ(p.options.screenshot, "s.png");
    EXPECT_DOUBLE_EQ(p.options.screenshotAt, 1.0);
    EXPECT_EQ(p.options.scene, "Gallery");
}

TEST(AppOptions, BadOptionsGiveOneLineAndExitCodeTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},         {"--seconds"},    {"--seconds", "soon"}, {"--seconds", "-1"},
        {"--frames", "1.5"}, {"--seed", "-3"}, {"--data-dir"},        {"--scene", ""},
    };
    for (const auto& args : bad) {
        auto p = ParseOptions(args, "drovik2");
        EXPECT_EQ(p.exitCode, 2) << args[0];
        // Exactly one newline, so a refusal is a single finished line and not the whole help text.
        EXPECT_EQ(std::count(p.output.begin(), p.output.end(), '\n'), 1) << p.output;
    }
    EXPECT_EQ(ParseOptions({"--help"}, "drovik2").exitCode, 0);
    EXPECT_NE(ParseOptions({"--version"}, "drovik2").output.find("drovik2"), std::string::npos);
}

TEST(AppOptions, TheProgramNamesItselfAndTheEngineNothing) {
    ProgramInfo info;
    info.name = "racer";
    info.version = "3.1.4";
    info.title = "Racer";
    info.organisation = "Studio";
    info.folder = "Racer3";
    auto p = ParseOptions({"--headless"}, info);
    ASSERT_EQ(p.exitCode, -1) << p.output;
    EXPECT_EQ(p.options.program.title, "Racer");
    EXPECT_EQ(p.options.program.organisation, "Studio");
    EXPECT_EQ(p.options.program.folder, "Racer3");
    EXPECT_EQ(ParseOptions({"--version"}, info).output, "racer 3.1.4\n");
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(ParseOptions({"--bogus"}, info).output.rfind("racer: ", 0), 0u)
        << "messages start with its name";
    EXPECT_NE(ParseOptions({"--help"}, info).output.find("Usage: racer"), std::string::npos);
}

TEST(InputScript, ParsesTapsKeysAndDragsInTimeOrder) {
    std::string error;
    auto script = InputScript::Parse(
        "# comment\n\n1.5 key Escape\n0.5 tap 640 360\n2 drag 100 100 300 100 0.5\n", "s.txt", error);
    ASSERT_TRUE(script) << error;
    const auto& ev = script->events();
    ASSERT_FALSE(ev.empty());
    EXPECT_DOUBLE_EQ(ev.front().time, 0.5);
    // The text gives 1.5, 0.5 and 2, so the parser has to sort: the tap comes first and the drag's
    // release, at its end point x = 300, last.
    for (size_t i = 1; i < ev.size(); ++i) EXPECT_LE(ev[i - 1].time, ev[i].time);
    EXPECT_EQ(ev.back().event.type, PlatformEvent::Type::PointerUp);
    EXPECT_FLOAT_EQ(ev.back().event.x, 300);
}

TEST(InputScript, ADragOfAnyLengthMovesInABoundedNumberOfSteps) {
    for (double duration : {0.0, 0.5, 100000.0, 1e7, 1e300}) {
        SCOPED_TRACE(duration);
        std::string error;
        auto script =
            InputScript::Parse("0 drag 0 0 100 0 " + std::to_string(duration) + "\n", "s.txt", error);
        ASSERT_TRUE(script) << error;
        const auto& ev = script->events();
        // The cap holds whatever the duration; one move per frame would need about 6 million for
        // 100000 seconds.
        EXPECT_LE(ev.size(), 603u);
        EXPECT_EQ(ev.back().event.type, PlatformEvent::Type::PointerUp);
        EXPECT_FLOAT_EQ(ev.back().event.x, 100);
        // The release comes one frame after the drag's end, so 0.5 gives about 0.517. At 1e300 the
        // extra frame is lost to rounding, which is why equal neighbouring times are allowed
        // below.
        EXPECT_DOUBLE_EQ(ev.back().time, duration + 1.0 / 60.0);
        for (size_t i = 1; i < ev.size(); ++i) EXPECT_LE(ev[i - 1].time, ev[i].time);
    }
}

TEST(InputScript, NamesTheLineThatCantBeRead) {
    // Blank and comment lines still count, so the bad third line is reported as s.txt:3. The last
    // two durations are a number too large for a double and a NaN, which a plain "less than zero"
    // check would let through.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"1 tap 10\n", "s.txt:1"},
        {"\n# ok\nsoon tap 1 2\n", "s.txt:3"},
        {"1 jump\n", "unknown event 'jump'"},
        {"1 key\n", "key needs"},
        {"1 drag 1 2 3 4\n", "drag needs"},
        {"1 tap 1 2 3\n", "unexpected '3'"},
        {"1 drag 1 2 3 4 -1\n", "drag needs"},
        {"1 drag 1 2 3 4 1e400\n", "drag needs"},
        {"1 drag 1 2 3 4 nan\n", "drag needs"},
    };
    for (const auto& [text, expected] : bad) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(text, "s.txt", error)) << text;
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
}

TEST(InputScript, ATapReachesInputAsAPressThenARelease) {
    World world;
    Input& input = world.AddSystem<Input>(1280, 720);
    std::string error;
    auto script = InputScript::Parse("0 tap 100 20\n0 key Space\n", "s.txt", error);
    ASSERT_TRUE(script);
    std::vector<std::string> seen;
    for (int frame = 1; frame <= 3; ++frame) {
        script->Feed(frame / 60.0, input);
        world.Step(1.0 / 60.0);
        if (input.GetMouseButtonDown()) seen.push_back("down");
        if (input.GetMouseButtonUp()) seen.push_back("up");
        if (input.GetKeyDown("Space")) seen.push_back("space down");
        if (input.GetKeyUp("Space")) seen.push_back("space up");
        if (input.GetMouseButtonDown()) {
            EXPECT_FLOAT_EQ(input.mousePosition().x, 100);
            // The script measures y from the top and Input from the bottom: 720 - 20 = 700.
            EXPECT_FLOAT_EQ(input.mousePosition().y, 700) << "bottom-left origin";
            ASSERT_EQ(input.touchCount(), 1);
            EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
        }
    }
    // Within a frame "up" is checked before "space down", so this order shows that the release
    // came in a later frame than both presses.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "space down", "up", "space up"}));
}
