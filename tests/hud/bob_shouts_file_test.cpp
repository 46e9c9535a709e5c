/*
 * Loads a shouts file of mixed good and broken entries from a temporary resource folder and checks
 * that only the objects with a usable event number come back, in file order.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "hud/bob_shouts.h"

TEST(BobShoutsFile, EntriesOfAnotherFormAreSkippedNeverThrown) {
    // The process id keeps test runs at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("drovik_shouts_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "hud");
    std::ofstream(dir / "hud" / "shouts.json")
        << R"({"shouts":[1, "x", {"event":"2","key":"a"}, {"event":0,"key":7}, {"event":1,"key":"Shout_1"},
                         {"event":99,"key":"far"}, {"event":-1}, null, [0]]})";
    const auto previous = engine::Resources::Root();
    engine::Resources::SetRoot(dir);
    std::vector<BobShouts::Shout> shouts;
    EXPECT_NO_THROW(shouts = BobShouts::LoadShouts());
    // Put back before the first ASSERT, which would leave the test early with the root still
    // changed.
    engine::Resources::SetRoot(previous);
    std::filesystem::remove_all(dir);
    ASSERT_EQ(shouts.size(), 2u);
    EXPECT_EQ(static_cast<int>(shouts[0].eventName), 0);
    EXPECT_EQ(shouts[0].key, "") << "a key that isn't text reads as none";
    EXPECT_EQ(static_cast<int>(shouts[1].eventName), 1);
    EXPECT_EQ(shouts[1].key, "Shout_1");
}
