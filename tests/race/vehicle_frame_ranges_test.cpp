/*
 * Loads frame files whose numbers are infinite, not a number or out of range, and compares what
 * VehicleFrame::Load gives with the built-in frame plus the changes a case expects. Each case is
 * written as XML into a temporary content folder, which is the resource root for the length of one
 * load. The log is cleared just before that load, so the one message demanded belongs to that case
 * alone.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "race/vehicle/vehicle_frame.h"

namespace {

// A content folder of the test's own holding one frame file.
VehicleFrame LoadFrame(const std::string& text, engine::LogCapture& log) {
    // The process id keeps test processes that run side by side out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("drovik_frame_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "race");
    // The unnamed stream closes at the end of this statement, so the text is written out before
    // Load opens the file.
    std::ofstream(dir / "race" / "Frame.xml") << text;
    const auto previous = engine::Resources::Root();
    engine::Resources::SetRoot(dir);
    log.Clear();
    VehicleFrame f = VehicleFrame::Load("race/Frame");
    engine::Resources::SetRoot(previous);
    std::filesystem::remove_all(dir);
    return f;
}

}  // namespace

TEST(VehicleFrameRanges, ValuesThatNoFrameCanHaveKeepTheBuiltInOnesWithOneLine) {
    const VehicleFrame builtIn;
    struct Case {
        const char* body;
        const char* wheels;
        VehicleFrame expected;
    };
    auto frame = [&](auto change) {
        VehicleFrame f = builtIn;
        change(f);
        return f;
    };
    const Case cases[] = {
        {R"(width="inf" height="nan" offsetY="-inf")", R"(radius="1e30" wheelBase="-2")", builtIn},
        {R"(width="14" height="1")", R"(friction="-3" bounciness="4")", frame([](VehicleFrame& f) {
             // Friction -3 is brought up to 0 and bounciness 4 down to 1, while the sizes 14 and 1
             // pass as they are.
             f.bodySize = {14, 1};
             f.wheelFriction = 0;
             f.wheelBounciness = 1;
         })},
        {R"(width="14" offsetY="2")", R"(axleDrop="nan" radius="2.4")", frame([](VehicleFrame& f) {
             f.bodySize.x = 14;
             f.bodyOffsetY = 2;
             f.wheelRadius = 2.4f;
         })},
    };
    engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body + std::string(" / ") + c.wheels);
        const VehicleFrame f = LoadFrame(
            std::string("<VehicleFrame><Body ") + c.body + "/><Wheels " + c.wheels + "/></VehicleFrame>",
            log);
        EXPECT_EQ(f.bodySize, c.expected.bodySize);
        EXPECT_FLOAT_EQ(f.bodyOffsetY, c.expected.bodyOffsetY);
        EXPECT_FLOAT_EQ(f.wheelRadius, c.expected.wheelRadius);
        EXPECT_FLOAT_EQ(f.wheelBase, c.expected.wheelBase);
        EXPECT_FLOAT_EQ(f.axleDrop, c.expected.axleDrop);
        EXPECT_FLOAT_EQ(f.wheelFriction, c.expected.wheelFriction);
        EXPECT_FLOAT_EQ(f.wheelBounciness, c.expected.wheelBounciness);
        // The first case holds five bad values and must still log a single line.
        EXPECT_EQ(log.Count("out of range"), 1);
    }
}
