// Configuration records by name, the cache folder, the settings asset and the packed records.
#include "core/config/config.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/config/cars_values.h"
#include "core/config/player_values.h"
#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "engine/scene/world.h"

namespace {

// Gives each test an empty folder for cached copies. The world member is constructed with the
// fixture, before SetUp runs, so the data path is set while this test's own world already exists.
class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("drovik_config_" + std::to_string(::getpid()));
        // An earlier process with the same id may have stopped before its TearDown, and a leftover
        // copy would change what Config loads.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Config::SetPersistentDataPath(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void WriteCached(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text has reached the
        // file before the test goes on to load it. Binary mode writes the line endings as given.
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    engine::World world;  // its own settings and data folder
    std::filesystem::path dir;
};

// Serializes a whole default record with one number changed, so that Health[0] alone tells a
// cached copy from the packed record. It relies on a default CarData already having entries in
// Health; another test expects five.
std::string CarDataText(float firstHealth) {
    CarData data;
    data.Health[0] = firstHealth;
    return XML::Serialize(data);
}

// The garage reads "shopData" with a record of its own; this one holds what it reads.
struct PriceCar {
    // The element is called Car in the record, so the name is given here and doesn't follow from
    // the C++ type.
    static constexpr std::string_view kXmlName = "Car";
    std::string name;
    std::vector<int> armor, launcher, recharger, ram, wheels;
    // Pairs each element name with its member. The members are passed as lvalues, so a visitor
    // that reads XML can fill them and one that writes can use the same list.
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("armor", armor);
        v("launcher", launcher);
        v("recharger", recharger);
        v("ram", ram);
        v("wheels", wheels);
    }
};
// The root of the price record. Upgrade prices are kept per car inside Cars, while guns and suits
// are single lists for the whole shop.
struct ShopPrices {
    static constexpr std::string_view kXmlName = "ShopData";
    std::vector<PriceCar> Cars;
    std::vector<int> guns, suits;
    template <class V>
    void Fields(V& v) {
        v("Cars", Cars);
        v("guns", guns);
        v("suits", suits);
    }
};
}  // namespace

// What follows the last slash is kept, so a path ending in a slash gives an empty name and a name
// without any slash comes back whole.
TEST(ConfigNamesTest, RemoveFolderNamesKeepsTheLastPart) {
    const std::pair<const char*, const char*> cases[] = {
        {"Configs/Cars/CarSettings_2", "CarSettings_2"},
        {"CarSettings_2", "CarSettings_2"},
        {"a/", ""},
        {"/root", "root"},
        {"", ""},
    };
    for (const auto& [path, last] : cases) EXPECT_EQ(Config::removeFolderNames(path), last) << path;
}

TEST_F(ConfigTest, UseCachePrefersTheCopyInTheDataFolder) {
    // Read before any copy exists, so this is the packed value that the later steps compare with.
    // It has to be above zero because a default record has zero there, and the two could not be
    // told apart otherwise.
    float packed = Config::Load<CarData>("CarSettings_2").Health[0];
    ASSERT_GT(packed, 0);

    ConfigSettings::Instance().useCache = true;
    EXPECT_EQ(Config::Load<CarData>("CarSettings_2").Health[0], packed)
        << "no cached file: the packed record";

    // The copy lies directly in the data folder under the record's name with .xml added. That is
    // why the long path two lines further down finds the same file.
    WriteCached("CarSettings_2.xml", CarDataText(4321));
    EXPECT_EQ(Config::Load<CarData>("CarSettings_2").Health[0], 4321);
    EXPECT_EQ(Config::Load<CarData>("Configs/Cars/CarSettings_2").Health[0], 4321) << "folders are dropped";

    // The file with 4321 is still on disk. Getting the packed value back shows that the setting
    // takes effect on the next load and that the cached result was not kept in memory.
    ConfigSettings::Instance().useCache = false;
    EXPECT_EQ(Config::Load<CarData>("CarSettings_2").Health[0], packed)
        << "without useCache the copy is not read";
}

TEST_F(ConfigTest, AnUnreadableCopyGivesWayToThePackedRecord) {
    ConfigSettings::Instance().useCache = true;
    // Neither element is closed, so this is not well-formed XML. The load reports it once and goes
    // on to the packed record, so a damaged copy loses its changes but the car still has its data.
    WriteCached("CarSettings_1.xml", "<CarData><Health>");
    engine::LogCapture log;
    auto data = Config::Load<CarData>("CarSettings_1");
    EXPECT_GT(data.Health[0], 0);
    EXPECT_EQ(log.Count("can't be read"), 1);
}

TEST_F(ConfigTest, AMissingRecordIsLoggedAndGivesDefaults) {
    engine::LogCapture log;
    // Load still returns an object here, a default one with five Health entries, and the log line
    // is the only sign that something is wrong. Callers that must tell a missing record from a
    // real one use TryLoad, which gives an empty optional.
    auto data = Config::Load<CarData>("CarSettings_9");
    EXPECT_EQ(data.Health.size(), 5u);
    EXPECT_EQ(data.Health[0], 0);
    EXPECT_TRUE(log.Contains("CarSettings_9"));
    EXPECT_FALSE(Config::TryLoad<CarData>("CarSettings_9").has_value());
    // A record of another type is an error too.
    EXPECT_FALSE(Config::TryLoad<CarData>("CarStartValue_0").has_value());
}

TEST_F(ConfigTest, SettingsAssetHasNoBuiltInCredentialsAndTakesThemFromOutside) {
    ConfigSettings& settings = ConfigSettings::Instance();
    EXPECT_FALSE(settings.useCache);
    EXPECT_TRUE(settings.httpAddress.empty());
    EXPECT_TRUE(settings.username.empty());
    EXPECT_TRUE(settings.password.empty());
    EXPECT_EQ(&ConfigSettings::Instance(), &settings) << "one object for the run";

    // The outside values are taken when the next instance is built, so the file and the variable
    // must both be in place before Instance is called again. The variable can be unset right after
    // that, because the password has been copied into the settings by then.
    ConfigSettings::ResetInstance();
    WriteCached("config_settings.xml",
                "<ConfigSettings><httpAddress>ftp.example.org</httpAddress><username>maker</username></"
                "ConfigSettings>");
    ::setenv("DROVIK_CONFIG_PASSWORD", "Abcd1234", 1);
    // Capturing starts before the new instance is built, so lines logged while the credentials are
    // being read are searched too.
    engine::LogCapture log;
    ConfigSettings& outside = ConfigSettings::Instance();
    ::unsetenv("DROVIK_CONFIG_PASSWORD");
    EXPECT_EQ(outside.httpAddress, "ftp.example.org");
    EXPECT_EQ(outside.username, "maker");
    EXPECT_EQ(outside.password, "Abcd1234");
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.find("Abcd1234"), std::string::npos) << "never logged";
}

TEST(ConfigContentTest, EveryCarRecordIsPackedAndPlayable) {
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        engine::LogCapture log;
        auto start = Config::TryLoad<CarsValues::StartData>("CarStartValue_" + std::to_string(n));
        auto upgrades = Config::TryLoad<CarData>("CarSettings_" + std::to_string(n));
        ASSERT_TRUE(start.has_value());
        ASSERT_TRUE(upgrades.has_value());
        // The message is evaluated only when the expectation fails, which means there is at least
        // one line, so front() is not called on an empty list.
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();

        EXPECT_GT(start->_health.BaseValue, 0);
        EXPECT_GE(start->_health.RamCoefficient, 0);
        EXPECT_LT(start->_health.RamCoefficient, 100);
        EXPECT_GT(start->_engine.MaxSpeed, 0);
        EXPECT_GT(start->_engine.Torque, 0);
        EXPECT_GT(start->_jump.Power, 0);
        EXPECT_GT(start->_suspansion.BodyMass, 0);
        EXPECT_GT(start->_suspansion.WheelMass, 0);
        EXPECT_GT(start->_suspansion.Frequency, 0);
        EXPECT_GT(start->_rockets.PauseTime, 0);
        EXPECT_GT(start->_rockets.Distance, 0);
        EXPECT_FALSE(start->_rockets._Rocket.Name.empty());
        EXPECT_GT(start->_rockets._Rocket.dmg, 0);
        EXPECT_GT(start->_rockets._Rocket.FlyTime, 0);
        EXPECT_GT(start->_boosters.TurboTimeValue, 0);
        EXPECT_GT(start->_boosters.BerserkerTimeValue, 0);
        EXPECT_GT(start->_boosters.RepairTimeValue, 0);

        // Every upgrade level is at least as good as the one before, and better than the base.
        ASSERT_EQ(upgrades->Health.size(), 5u);
        EXPECT_GT(upgrades->Health[0], start->_health.BaseValue);
        EXPECT_GT(upgrades->Launcher[0], start->_rockets._Rocket.dmg);
        // Reloader replaces PauseTime, where a shorter time is better. Its checks therefore run
        // the other way from the other lists: it has to fall from level to level and still stay
        // above zero.
        EXPECT_LT(upgrades->Reloader[0], start->_rockets.PauseTime);
        // Starts at 1 because each level is compared with the one before. Equal neighbours pass,
        // so an upgrade may leave a value as it was; the strict comparisons are those between
        // level 0 and the base.
        for (size_t l = 1; l < 5; ++l) {
            EXPECT_GE(upgrades->Health[l], upgrades->Health[l - 1]);
            EXPECT_GE(upgrades->Launcher[l], upgrades->Launcher[l - 1]);
            EXPECT_LE(upgrades->Reloader[l], upgrades->Reloader[l - 1]);
            EXPECT_GT(upgrades->Reloader[l], 0);
            EXPECT_GE(upgrades->Ram[l], upgrades->Ram[l - 1]);
            EXPECT_LT(upgrades->Ram[l], 100);
            EXPECT_GE(upgrades->WheelsPower[l], upgrades->WheelsPower[l - 1]);
            EXPECT_GE(upgrades->Torque[l], upgrades->Torque[l - 1]);
        }
    }
}

TEST(ConfigContentTest, BobsRecordsArePackedAndCoverEveryGun) {
    engine::LogCapture log;
    auto start = Config::TryLoad<PlayerValues::PlayerStartData>("PlayerStartValue");
    auto settings = Config::TryLoad<PlayerData>("PlayerSettings");  // its suits element is not PlayerData's
    ASSERT_TRUE(start.has_value());
    ASSERT_TRUE(settings.has_value());
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();

    ASSERT_EQ(start->healthValues.size(), 5u);
    EXPECT_GT(start->healthValues[0], start->_health.BaseValue);
    EXPECT_GT(start->_engine.MaxSpeed, 0);
    EXPECT_GT(start->_jump.Power, 0);
    EXPECT_GT(start->_bullets._Bullet.magazineCapacity, 0);
    EXPECT_GT(start->_bullets.RestoreTime, 0);

    for (float coof : {settings->TripleRocketsCoof_1, settings->TripleRocketsCoof_2,
                       settings->TripleRocketsCoof_3, settings->TripleRocketsCoof_4})
        EXPECT_GE(coof, 1.0f);
    // Position counts as well as name: entry i of Bullets must belong to the i-th gun here, so
    // reordering the packed list fails even when no gun is missing.
    const char* guns[] = {"Rambow", "Blaster", "Shotgun", "Scuzi", "MP3", "Oneshot", "Peacesmacker"};
    ASSERT_EQ(settings->Bullets.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(guns[i]);
        const auto& b = settings->Bullets[i];
        EXPECT_EQ(b.gunName, guns[i]);
        EXPECT_FALSE(b.bulletName.empty());
        EXPECT_GE(b.countOfBullets, 1);
        EXPECT_GE(b.magazineCapacity, 1);
        EXPECT_GT(b.dmg, 0);
        EXPECT_GT(b.delay, 0);
    }
}

TEST(ConfigContentTest, ShopPricesCoverTheUpgradableCars) {
    // Fetching the text and parsing it are separate steps, so a missing resource and a record that
    // doesn't parse fail on different lines.
    auto text = Config::ResourceText("shopData");
    ASSERT_TRUE(text.has_value());
    auto prices = XML::Deserialize<ShopPrices>(*text);
    ASSERT_TRUE(prices.has_value());
    ASSERT_GE(prices->Cars.size(), 2u);
    EXPECT_EQ(prices->Cars[0].name, "Alligator");
    EXPECT_EQ(prices->Cars[1].name, "Anihilator");
    for (const auto& car : prices->Cars)
        for (const auto* list : {&car.armor, &car.launcher, &car.recharger, &car.ram, &car.wheels}) {
            // Five prices match the five upgrade levels of the car records. Prices must rise
            // strictly, unlike the upgrade values, where equal neighbours pass.
            ASSERT_GE(list->size(), 5u) << car.name;
            for (size_t l = 1; l < list->size(); ++l) EXPECT_GT((*list)[l], (*list)[l - 1]) << car.name;
        }
    EXPECT_EQ(prices->guns.size(), 7u);
    EXPECT_EQ(prices->suits.size(), 7u);
}
