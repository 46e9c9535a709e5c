// A bot plays the real race scene "Trip" headless from a fixed seed (the shared trip driver): it jumps before
// gaps and walls, fires at enemies and crates ahead, buys the coin magnet before the start and takes the
// revive when it is offered, all through the calls the HUD's buttons make. The run's summary is checked and a
// second run with the same seed gives the same summary.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "combat/enemies/enemy_controller.h"
#include "core/game/game.h"
#include "core/progress/progress.h"
#include "engine/app/trace.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "race/car/car_controller.h"
#include "race/loader/entrance.h"
#include "race/logic/race_logic.h"
#include "support/trip_driver.h"
#include "world/level/level_generator.h"

namespace {

struct TripSummary {
    std::string end = "none";
    int distance = 0, coins = 0, candy = 0, revives = 0, location = 1, jumps = 0, shots = 0;
    int bossPhase = 0;        // the saved main boss phase at the end
    bool tripEnded = false;   // the saved game knows the trip is over
    bool finalComic = false;  // the game went on to the final comic
    int seconds = 0;          // game seconds the run took
    std::string Text() const {
        std::ostringstream s;
        s << "end " << end << ", location " << location << ", distance " << distance << ", coins " << coins
          << ", candy " << candy << ", revives " << revives << ", jumps " << jumps << ", shots " << shots
          << ", phase " << bossPhase << (tripEnded ? ", trip ended" : "")
          << (finalComic ? ", final comic" : "") << ", " << seconds << " s";
        return s.str();
    }
    bool operator==(const TripSummary&) const = default;
};

const char* EndName(RaceLogic::RaceEnd e) {
    switch (e) {
        case RaceLogic::RaceEnd::PlayerDied: return "Bob died";
        case RaceLogic::RaceEnd::TripFinished: return "trip finished";
        case RaceLogic::RaceEnd::MainBossKilled: return "main boss killed";
        default: return "none";
    }
}

// The shared trip driver, plus the coin magnet bought before the start.
class Bot {
public:
    explicit Bot(engine::World& w) : driver_(w) {}

    void Step(RaceLogic& race, TripSummary& s) {
        if (!magnetBought_ && race.Runner() && !race.RaceIsFinished())
            if (CarController* car = race.car.Get()) {
                car->SetMagnet();  // the pre-race panel's coin magnet
                magnetBought_ = true;
            }
        driver_.Step(race);
        s.jumps = driver_.jumps;
        s.shots = driver_.shots;
    }

private:
    trip_test::Driver driver_;
    bool magnetBought_ = false;
};

// Game seconds a run may take (the whole trip takes the bot about 14 minutes).
constexpr int kTripSeconds = 1200;

TripSummary PlayTrip(uint64_t seed, int maxSeconds) {
    engine::World world;
    trip_test::SetUpProfile("Level1", 1);
    if (const char* off = std::getenv("TRIP_BOT_OFF")) {
        Entrance::useSettings = true;
        std::string o = off;
        Entrance::useCollectible = o.find('c') == std::string::npos;
        Entrance::useDecor = o.find('d') == std::string::npos;
        Entrance::useObjects = o.find('o') == std::string::npos;
        Entrance::useTriggers = o.find('t') == std::string::npos;
        Entrance::useEnemies = o.find('e') == std::string::npos;
        Entrance::usePrefabs = o.find('p') == std::string::npos;
        Entrance::useShadows = o.find('s') == std::string::npos;
    }
    if (std::getenv("TRIP_BOT_LOG")) engine::Trace::Enable(true);
    trip_test::LoadTrip(world, seed);
    Bot bot(world);
    TripSummary s;
    int after = -1;
    for (int frame = 0; frame < maxSeconds * 60; ++frame) {
        world.Step(1.0 / 60);
        RaceLogic* race = RaceLogic::instance();
        if (!race || !race->enabled()) continue;
        if (LevelGenerator* gen = race->generator.Get()) gen->randomSeed = seed;
        if (!std::getenv("TRIP_BOT_IDLE")) bot.Step(*race, s);
        if (std::getenv("TRIP_BOT_LOG") && frame % (std::getenv("TRIP_BOT_FINE") ? 20 : 300) == 0)
            if (engine::GameObject* r = race->Runner())
                std::printf("%5.1f s x %.1f y %.1f dist %d coins %d on %d\n", frame / 60.0,
                            r->transform().position().x, r->transform().position().y, race->dist,
                            race->allCoins(), race->car && race->car->Enabled() ? 1 : 0);
        if (std::getenv("TRIP_BOT_LOG") && frame % (std::getenv("TRIP_BOT_FINE") ? 20 : 300) == 0 &&
            race->carObject)
            std::printf("        car x %.1f y %.1f rot %.0f in %d dead %d\n",
                        race->carObject->transform().position().x, race->carObject->transform().position().y,
                        race->carObject->transform().rotation(), race->playerIsInCar ? 1 : 0,
                        race->carDead ? 1 : 0);
        if (std::getenv("TRIP_BOT_LOG") && frame % 300 == 0)
            for (EnemyController* e : world.FindObjectsOfType<EnemyController>())
                if (e->gameObject().activeInHierarchy() && (e->IsBoss() || e->maxHealth >= 600))
                    std::printf("        enemy %s x %.1f y %.1f health %.0f/%.0f\n",
                                e->gameObject().name().c_str(), e->transform().position().x,
                                e->transform().position().y, e->Health, e->maxHealth);
        // After an end, the race's closing steps (the final comic comes 3 s after the main boss).
        if (race->raceEnd != RaceLogic::RaceEnd::None && after < 0) {
            after = 240;
            s.seconds = frame / 60;
        }
        if (after >= 0 && --after == 0) break;
    }
    s.bossPhase = Progress::game().bossLevel;
    s.tripEnded = Progress::game().tripIsEnded;
    s.finalComic = Game::currentState() == Game::gameState::FinalComics;
    if (RaceLogic* race = RaceLogic::instance(); race && std::getenv("TRIP_BOT_LOG"))
        if (LevelGenerator* g = race->generator.Get())
            for (const auto& p : g->levelPatterns)
                std::printf("pattern %s %.0f..%.0f %s\n", p.name.c_str(), p.minX, p.maxX,
                            p.isSkipped ? "skipped" : "");
    if (RaceLogic* race = RaceLogic::instance()) {
        s.end = EndName(race->raceEnd);
        s.distance = race->dist;
        s.coins = race->allCoins();
        s.candy = race->candyOnLevel;
        s.revives = race->revives;
        s.location = race->_currentLevel;
    }
    return s;
}

}  // namespace

TEST(TripBot, ASeededRunPlaysTheWholeTripToTheMainBossAndRepeatsItsSummary) {
    const TripSummary first = PlayTrip(1, kTripSeconds);
    std::printf("trip: %s\n", first.Text().c_str());
    // Through all four locations to the main boss's last phase, whose death ends the trip.
    EXPECT_EQ(first.end, "main boss killed") << first.Text();
    EXPECT_EQ(first.location, 4) << first.Text();
    EXPECT_EQ(first.bossPhase, 3) << first.Text();
    EXPECT_TRUE(first.tripEnded) << first.Text();
    EXPECT_TRUE(first.finalComic) << first.Text();
    EXPECT_GT(first.distance, 10000) << first.Text();
    EXPECT_GT(first.coins, 0) << first.Text();
    EXPECT_GT(first.candy, 0) << first.Text();
    EXPECT_GT(first.jumps, 0) << first.Text();
    EXPECT_GT(first.shots, 0) << first.Text();
    const TripSummary second = PlayTrip(1, kTripSeconds);
    EXPECT_EQ(first, second) << first.Text() << "\n" << second.Text();
}
