// Load and save of the whole saved state (a mid-game profile with full statistics) through the
// SQLite preference store on disk. Goal: both under 5 ms median.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "core/progress/progress.h"
#include "engine/data/preference_store.h"

namespace {

// The directory is made by the initialiser of a function-local static, so the wipe and creation
// run once, on the first call. Later calls return the same path and leave databases already
// written there alone. The process id in the name keeps two runs at the same time out of each
// other's files.
const std::filesystem::path& BenchDir() {
    static const std::filesystem::path dir = [] {
        auto d =
            std::filesystem::temp_directory_path() / ("drovik_progress_bench_" + std::to_string(::getpid()));
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

// Needs the target preference store installed first, as both callers do, because the accessors
// used here build their state from the installed store.
void FillMidGameProfile() {
    StartingCatalogueSource source;
    source.read = [] {
        StartingCatalogue c;
        c.guns = {"Rambow", "Blaster", "Shotgun", "Scuzi", "MP3", "Oneshot", "Peacesmacker"};
        c.suits = {"Vektar", "BoyScout", "UltraForce", "Punk", "Amigo", "Tank", "Afro", "Rasta"};
        c.cars = {"Alligator", "Anihilator", "Bike", "DarkFury", "UltraRaptor"};
        c.levels = {"Level1", "Level2", "Level3", "Level4"};
        c.startingCar = "Alligator";
        c.startingSuit = "Vektar";
        c.startingLevel = "Level1";
        return c;
    };
    Progress::SetStartingCatalogue(source);
    // Dropped after the catalogue is set, so the instance that the next accessor builds finds the
    // new catalogue in place.
    Progress::DropInstance();
    auto& game = Progress::game();
    game.currency = 48213;
    game.candy = 37;
    game.activeLevel = "Level3";
    game.gameLevels.Set("Level2", true);
    game.gameLevels.Set("Level3", true);
    game.carsBought.Set("Anihilator", true);
    game.fullDistancesOnLevels = {1480.5f, 1712.25f, 1990.0f, 2304.75f};
    game.lastVideoWatchedTime = "24.12 18:03:11";
    game.lastGameManPlayedDate = "2026.24.12 18:10:42";
    // Each slot differs from its neighbours in the first two values: i = 4 gives {4, 0, 2, 1, 3}.
    for (int i = 0; i < 5; ++i) Progress::cars()[static_cast<size_t>(i)] = {i % 5, (i + 1) % 5, 2, 1, 3};
    auto& player = Progress::Player();
    player.boughtGuns.Set("Shotgun", true);
    player.boughtSuits.Set("Punk", true);
    player.activeBobSuit = "Punk";
    for (auto& suit : player.suitsTimes.list) suit.lastTimeUsed = "2026.24.12 17:55:00";
    // Opens the first five levels of each pack, 30 of the 66 set here.
    for (int p = 0; p < 6; ++p)
        for (int l = 0; l < 11; ++l) Progress::levels().Pack(p).Level(l).isOpen = l < 5;
    auto& stats = Progress::statistics();
    stats.distanceMaxReached = 2211;
    stats.highscoreLeaderboard = 91344;
    stats.days = 184;
    stats.maxDistancePercentOnLevel = 0.73125f;
    stats.lastPlayedDate = "2026.24.12 18:00:00";
    stats.distances = std::vector<int>(40, 1234);
    // Both numbers stay at two digits (10 to 12 and 10 to 27), so every entry is ten characters
    // long; d = 20 gives "2026.12.12".
    for (int d = 0; d < 90; ++d)
        stats.daysInGame.push_back("2026." + std::to_string(10 + d % 3) + "." + std::to_string(10 + d % 18));
    auto& ach = Progress::achievements();
    ach.CurrentAchName1 = "KillEnemies";
    ach.CurrentAchName2 = "CollectCoins";
    ach.CurrentAchName3 = "DestroyObjects";
    ach.LastWatchVideoFuel_Map = DateTime::UtcNow();
    for (AchievementItem* item : {&ach.Mechanic, &ach.Crusher, &ach.Shooter, &ach.Magnat, &ach.TimeKiller}) {
        item->realName = "Achievement " + item->name;
        item->description = "Reach the goal of " + item->name + " to earn coins & glory";
        item->currentCount = 17;
        item->reward = 500;
    }
    for (int i = 0; i < 4; ++i) Progress::notifications().Add(i + 1, "notification_" + std::to_string(i));
    Progress::gameEnergy().values = std::vector<int>{10, 25, 50, 100};
    Progress::gameEnergy().prices = std::vector<int>{100, 220, 400, 750};
}

// Changes one field in each of the twelve records, so no save repeats the values of the one
// before. The remainders keep small fields in range, and consecutive n still differ: 5 then 6 sets
// armorActLev to 5, then 0. The notification list must not be empty, which FillMidGameProfile
// ensures.
void TouchEveryRecord(int n) {
    Progress::game().currency = n;
    Progress::cars()[0].armorActLev = n % 6;
    Progress::Player().activeSuit = n % 8;
    Progress::premium().activeItem = n % 4;
    Progress::levels().total_starts = n;
    Progress::review().isShareReplay = n % 2;
    Progress::settings().FOR_VIDEO = n;
    Progress::statistics().deathsCount = n;
    Progress::achievements().CounterAch1 = n;
    Progress::gameEnergy().energy = n;
    Progress::notifications().notifications[0].id = n;
    Progress::tutorial().isShoot = n % 2;
}

void BM_ProgressSave(benchmark::State& state) {
    const std::string path = (BenchDir() / "save.db").string();
    engine::InstallPrefs(engine::PreferenceStore::Open(path));
    FillMidGameProfile();
    int n = 0;
    for (auto _ : state) {
        TouchEveryRecord(++n);
        if (!Progress::Save()) state.SkipWithError("save failed");
    }
    // The cached profile goes first, then an in-memory database replaces the file, so whatever
    // runs next starts with neither.
    Progress::DropInstance();
    engine::InstallPrefs(engine::PreferenceStore::Open(":memory:"));
}
BENCHMARK(BM_ProgressSave)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ProgressLoad(benchmark::State& state) {
    const std::string path = (BenchDir() / "load.db").string();
    engine::InstallPrefs(engine::PreferenceStore::Open(path));
    FillMidGameProfile();
    // Puts the profile on disk, since every timed pass reopens this file and reads it back.
    Progress::Save();
    for (auto _ : state) {
        // Opening the database reads every entry; the first accessor then reads all twelve records.
        engine::InstallPrefs(engine::PreferenceStore::Open(path));
        // Without this, game() would return the instance already in memory and the loop would time
        // only the opening of the database.
        Progress::DropInstance();
        benchmark::DoNotOptimize(Progress::game().currency);
    }
    Progress::DropInstance();
    engine::InstallPrefs(engine::PreferenceStore::Open(":memory:"));
}
BENCHMARK(BM_ProgressLoad)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
