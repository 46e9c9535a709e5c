// The sounds the race reads behind its loading overlay: every cue the race's content names (enemy
// guns and deaths, what breaks in the level patterns) and the ones its code picks (the cars' start
// and jump, Bob's guns, pickups), each clip once; a name that isn't a cue is logged and skipped.
#include "race/loader/race_sounds.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/audio/audio_action_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "engine/platform/null/null_audio_backend.h"
#include "engine/scene/world.h"

namespace fs = std::filesystem;

namespace {

class RaceSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = engine::Resources::Root();
        UseRoot(fs::path(DROVIK_SOURCE_DIR) / "content");
    }
    void TearDown() override {
        engine::AudioClips::Clear();
        engine::Resources::SetRoot(previous_);
        std::error_code ec;
        if (!temp_.empty()) fs::remove_all(temp_, ec);
    }
    static void UseRoot(const fs::path& root) {
        engine::Resources::SetRoot(root);
        engine::AudioClips::Clear();
    }
    // A content folder of its own with these files (path under the root -> text).
    fs::path MakeRoot(const std::vector<std::pair<std::string, std::string>>& files) {
        temp_ = fs::temp_directory_path() / ("drovik_race_sounds_" + std::to_string(::getpid()));
        for (const auto& [path, text] : files) {
            fs::create_directories((temp_ / path).parent_path());
            std::ofstream(temp_ / path) << text;
        }
        return temp_;
    }
    static void CollectSounds(const nlohmann::json& j, std::set<std::string>& out) {
        if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                if (it.key() == "sound" && it.value().is_string()) out.insert(it.value().get<std::string>());
                CollectSounds(it.value(), out);
            }
        } else if (j.is_array()) {
            for (const auto& v : j) CollectSounds(v, out);
        }
    }
    fs::path previous_, temp_;
};

TEST_F(RaceSoundsTest, EveryCueTheRaceCanPlayIsReadAheadAndEveryClipOfTheListResolves) {
    const fs::path content = fs::path(DROVIK_SOURCE_DIR) / "content";
    std::set<std::string> cues;
    // Enemies' guns and deaths, as the combat templates name them.
    {
        std::ifstream in(content / "combat" / "Combat.json");
        ASSERT_TRUE(in) << "combat templates";
        CollectSounds(nlohmann::json::parse(in), cues);
    }
    // What breaks or explodes in the level patterns.
    for (const auto& entry : fs::directory_iterator(content / "levels")) {
        if (entry.path().extension() != ".xml") continue;
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(entry.path().c_str())) << entry.path();
        for (const pugi::xpath_node& n : doc.select_nodes("//destroySound"))
            cues.insert(n.node().child_value());
    }
    // Picked by the race's code: the cars' start and jump, Bob's guns, landing, pickups, boosters.
    for (const char* cue :
         {"OnStartRace",        "OnBikeStart",    "OnJetStart",     "OnCarJump",         "OnJetJump",
          "OnCarLanding",       "OnShootGun0",    "OnShootGun1",    "OnShootGun2",       "OnShootGun3",
          "OnShootGun5",        "OnBobJump",      "OnFallBob",      "OnCollectCoin",     "OnCandy_Pickup",
          "OnGamePlayBoosters", "OnStartBerzerk", "OnLaunchRocket", "OnRocketExplosion", "OnStartRevive"})
        cues.insert(cue);
    cues.erase("None");
    ASSERT_GT(cues.size(), 20u);

    engine::World world;
    engine::NullAudioBackend backend;
    auto& audio = world.AddSystem<engine::AudioSystem>(&backend);
    const std::vector<std::string> clips = race_sounds::Clips();
    for (const std::string& name : cues) {
        const AudioAction* cue = AudioActionManager::instance().Find(name);
        ASSERT_NE(cue, nullptr) << name << " is not a cue";
        for (const AudioActionClip& c : cue->clips)
            EXPECT_NE(std::find(clips.begin(), clips.end(), c.clip), clips.end())
                << name << "'s clip " << c.clip << " is not read ahead";
    }
    for (const std::string& c : clips) EXPECT_EQ(std::count(clips.begin(), clips.end(), c), 1) << c;

    race_sounds::Load(audio);
    if (!fs::is_directory(fs::path(DROVIK_GENERATED_DIR) / "audio")) GTEST_SKIP() << "no sounds built yet";
    // Each clip was found and handed to the backend, in the list's order.
    EXPECT_EQ(backend.preloaded(), clips);
}

TEST_F(RaceSoundsTest, ACueTheTableLacksIsLoggedOnceAndSkippedAndABadListReadsNothing) {
    const std::string table = R"({"actions": [
        {"name": "Coin", "clips": [{"clip": "OnCollectCoin"}]},
        {"name": "CoinAgain", "clips": [{"clip": "OnCollectCoin"}, {"clip": "OnBobJump"}]}]})";
    struct Case {
        const char* list;
        std::vector<std::string> clips;
        const char* logged;
    };
    const Case cases[] = {
        {R"({"cues": ["Coin", "NoSuchCue", "CoinAgain"]})", {"OnCollectCoin", "OnBobJump"}, "NoSuchCue"},
        {R"({"cues": ["Coin", 7]})", {"OnCollectCoin"}, "names no cue ''"},
        {R"(["Coin"])", {}, "can't be read"},
        {"{not json", {}, "can't be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        UseRoot(MakeRoot({{"Audio/AudioActionManager.json", table}, {"race/race_sounds.json", c.list}}));
        engine::World world;
        engine::NullAudioBackend backend;
        auto& audio = world.AddSystem<engine::AudioSystem>(&backend);
        engine::LogCapture log;
        race_sounds::Load(audio);
        EXPECT_EQ(log.Count(c.logged), 1);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(race_sounds::Clips(), c.clips);
    }
}

}  // namespace
