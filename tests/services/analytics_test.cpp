/*
 * Checks what the analytics layer sends, which key it uses and how it tracks the current scene.
 * Events go through AnalyticsManager into a logging backend, where the test reads them both as
 * stored records and as log lines. The key lookup depends on process-wide state, an environment
 * variable and a settings file, so the fixture clears the variable and removes its directory
 * around each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/attribution_varnet_wrapper.h"
#include "services/analytics/log_analytics_backend.h"
#include "services/config/service_settings.h"
#include "tests/services/support/service_test_support.h"

using namespace engine;
using Quillop::Analytics::AnalyticsManager;
using Quillop::Analytics::LogAnalyticsBackend;

namespace {

struct AnalyticsTest : ::testing::Test {
    World fixtureWorld;  // its own services (a test may make its own World inside)
    void SetUp() override {
        // A key already set in the shell running the tests would win over the file and the
        // default, so it is cleared first.
        unsetenv(AnalyticsManager::kApiKeyEnv);
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        dir = std::filesystem::temp_directory_path() / ("drovik_services_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        unsetenv(AnalyticsManager::kApiKeyEnv);
        std::filesystem::remove_all(dir);
    }
    // A cast to a reference throws if another backend is installed, so the test fails instead of
    // reading the wrong object.
    LogAnalyticsBackend& Sink() { return dynamic_cast<LogAnalyticsBackend&>(AnalyticsManager::Backend()); }
    std::filesystem::path WriteSettings(const std::string& text) {
        auto path = dir / ServiceSettings::kFileName;
        // The unnamed stream is destroyed at the end of this statement, so the text is flushed and
        // the file closed before its path is handed on.
        std::ofstream(path) << text;
        ServiceSettings::SetFilePath(path);
        return path;
    }
    std::filesystem::path dir;
};

}  // namespace

TEST_F(AnalyticsTest, AnEventCarriesExactlyOneParameterAndWritesOneLine) {
    struct Case {
        const char* sc;
        const char* ev;
        const char* label;
        const char* line;
    };
    const Case cases[] = {
        {"rate", "rate", "3", "analytics: rate rate=3"},
        {"video", "ads_watched", "20%", "analytics: video ads_watched=20%"},
        {"upgrades", "Alligator", "armor", "analytics: upgrades Alligator=armor"},
        {"result_level", "win_level2", "day - 4", "analytics: result_level win_level2=day - 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sc);
        // Clearing the sink and starting a new capture for each row keeps the counts of one below
        // from including earlier rows.
        Sink().ClearEvents();
        LogCapture log;
        AnalyticsManager::Log_Event(c.sc, c.ev, c.label, -1);
        ASSERT_EQ(Sink().events().size(), 1u);
        const auto& e = Sink().events().back();
        EXPECT_EQ(e.name, c.sc);
        ASSERT_EQ(e.parameters.size(), 1u);
        EXPECT_EQ(e.parameters.at(c.ev), c.label);
        EXPECT_EQ(log.Count("analytics: "), 1);
        EXPECT_TRUE(log.Contains(c.line));
    }
    EXPECT_FALSE(Sink().sessionStarted()) << "events go out without a session";
}

TEST_F(AnalyticsTest, TheKeyComesFromTheEnvironmentThenTheSettingsFileThenTheDefaultAndIsNeverLogged) {
    EXPECT_EQ(AnalyticsManager::ApiKey(), "QZ6YDV1XGJ9NEH4LWB8A");
    // The second line has no equals sign and stands before the key, so finding the key also proves
    // that a bad line is skipped and reading goes on.
    WriteSettings("# keys of the outside services\nnot a setting line\nanalytics_api_key = FILEKEY123\n");
    {
        LogCapture log;
        EXPECT_EQ(AnalyticsManager::ApiKey(), "FILEKEY123");
        EXPECT_TRUE(log.Contains("line 2")) << "the malformed line is named";
        EXPECT_FALSE(log.Contains("not a setting line")) << "but not shown";
    }
    // The settings file is still in place, so this shows the variable taking precedence over it.
    setenv(AnalyticsManager::kApiKeyEnv, "ENVKEY456", 1);
    EXPECT_EQ(AnalyticsManager::ApiKey(), "ENVKEY456");

    World world;
    LogCapture log;
    AnalyticsManager::StartSession();
    EXPECT_TRUE(Sink().sessionStarted());
    EXPECT_TRUE(Sink().sessionHasKey());
    // All three possible keys are searched for, not just the one in force, so a logged fallback
    // would be caught too.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.find("ENVKEY456"), std::string::npos) << line;
        EXPECT_EQ(line.find("FILEKEY123"), std::string::npos) << line;
        EXPECT_EQ(line.find("QZ6YDV1XGJ9NEH4LWB8A"), std::string::npos) << line;
    }
}

TEST_F(AnalyticsTest, TheSessionFollowsSceneLoads) {
    World world;
    world.RegisterScene("Map", [](Scene&) {});
    EXPECT_FALSE(AnalyticsManager::CurrentLevelName().has_value());
    AnalyticsManager::StartSession();
    world.LoadScene("Map");
    // The name is read after a step, which gives the requested load a frame to take place.
    world.Step(1.0 / 60.0);
    ASSERT_TRUE(AnalyticsManager::CurrentLevelName().has_value());
    EXPECT_EQ(*AnalyticsManager::CurrentLevelName(), "Map");
    EXPECT_EQ(AnalyticsManager::LoadedLevelName(), "Map");
    AttributionVarnetWrapper::TrackLevelComplete_1();  // reports nothing, and doesn't fail
}
