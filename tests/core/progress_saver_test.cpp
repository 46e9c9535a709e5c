// The saved state is saved after scene loads, at pause and resume, and at quit.
#include "core/progress/progress_saver.h"

#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "progress_test_support.h"

namespace {

class ProgressSaverTest : public ProgressTest {
protected:
    void Frame() { world.Step(1.0 / 60.0); }
    // Looks at the stored text, not at the live record. The "<" after the number closes the match,
    // so 1 isn't found inside 12.
    bool Stored(int coins) {
        return engine::Prefs()
                   .GetString("Progress+Game+p_game")
                   .find("<currency>" + std::to_string(coins) + "<") != std::string::npos;
    }
};

}  // namespace

TEST_F(ProgressSaverTest, SavesAtSceneLoadsPausesResumesAndQuit) {
    world.RegisterScene("Map", [](engine::Scene&) {});
    // This first request loads the state and puts the saver into the World, so the search for its
    // object has to come after it.
    Progress::game().currency = 1;
    engine::GameObject* host = world.Find(ProgressSaver::kObjectName);
    ASSERT_NE(host, nullptr);
    ASSERT_NE(host->GetComponent<ProgressSaver>(), nullptr);
    EXPECT_FALSE(Stored(1)) << "nothing is saved at the moment of a change";

    world.LoadScene("Map");
    Frame();
    EXPECT_TRUE(Stored(1)) << "saved after the scene load";
    EXPECT_NE(world.Find(ProgressSaver::kObjectName), nullptr) << "the saver survives scene loads";
    EXPECT_FALSE(engine::Prefs().HasPendingChanges()) << "and committed";

    // Each event gets its own amount, so a check can't pass on what an earlier save wrote.
    Progress::game().currency = 2;
    world.NotifyPause(true);
    EXPECT_TRUE(Stored(2));
    Progress::game().currency = 3;
    world.NotifyPause(false);
    EXPECT_TRUE(Stored(3));
    Progress::game().currency = 4;
    world.NotifyQuit();
    EXPECT_TRUE(Stored(4));
    EXPECT_FALSE(engine::Prefs().HasPendingChanges());

    Progress::EnsureSaver();
    int savers = 0;
    // Counts matching names over the World's objects, because Find returns a single object and
    // would hide a second saver.
    world.ForEachObject([&](engine::GameObject& o) { savers += o.name() == ProgressSaver::kObjectName; });
    EXPECT_EQ(savers, 1) << "EnsureSaver adds no second saver";
}
