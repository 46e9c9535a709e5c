/*
 * One flat record of play statistics, stored as a single preference entry: a change to any counter
 * rewrites the whole text at the next save. Game code changes the members directly, and Fields
 * passes each of them to a visitor for reading and writing. Apart from getTotalDaysInGame, which
 * extends daysInGame, the record does no bookkeeping, so related values have to be kept in step by
 * whoever sets them.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/config/xml_fields.h"

namespace ProgressRecords {

// Play counters, best distances, day counts and the announced tiers of the service achievements.
struct Statistics {
    static constexpr std::string_view kXmlName = "Statistics";
    // KeyOf joins this with the field's name into "Progress+Statistics+p_statistics"; a different
    // value here would leave the existing entry unread.
    static constexpr std::string_view kTypeName = "Progress+Statistics";
    // Days are compared as text, so a changed format would no longer match the days already
    // stored, and the current day would be added a second time.
    static constexpr std::string_view dateFormat = "yyyy.MM.dd";

    int daysOnBoss = 0;
    int maxBossKilled = 0;
    int countOfMarketVisits = 0;
    float maxDistancePercentOnLevel = 0;
    // Stored separately from maxDistancePercentOnLevel; the record never copies one to the other.
    float maxDistancePercentOnLevelShownOnMap = 0;
    bool hatFound = false;
    // Several counts are floats. A float holds whole numbers exactly up to 16777216; adding 1 at
    // that point leaves the value as it is.
    float bossesKilled = 0;
    int coinsCollected = 0;
    float rocketsShot = 0;
    float timeSpent = 0;
    int distanceRide = 0;
    int boughtUpgrades = 0;
    float gameStarts = 0;
    float aliensKilled = 0;
    int boostersUsed = 0;
    int socksFound = 0;
    bool mainBossKilled = false;
    float coinsInOneRace = 0;
    float metersWithoutBombs = 0;
    float metersWithoutShot = 0;
    float boostersFoundInGarage = 0;
    int obstaclesDestroyed = 0;
    int rocketsKill = 0;
    int gunKills = 0;
    int killsInHouse = 0;
    int boughtClothes = 0;
    int deathsCount = 0;
    // Independent of daysInGame: getTotalDaysInGame returns the length of that list and doesn't
    // write it here.
    int totalDaysInGame = 0;
    std::string lastPlayedDate;
    int daysInGameInRow = 0;
    int highscoreLeaderboard = 0;
    int days = 0;
    // One flag per tier, so valid indexes are 0 to 2. Elements of std::vector<bool> are proxies,
    // so a bool& can't be bound to one.
    std::vector<bool> destroyerOpen = std::vector<bool>(3, false);
    // Five tiers here, where the other arrays of flags have three; a loop should use size() and
    // not a shared constant.
    std::vector<bool> juggernautOpen = std::vector<bool>(5, false);
    std::vector<bool> gunnerOpen = std::vector<bool>(3, false);
    std::vector<bool> exterminatorOpen = std::vector<bool>(3, false);
    std::vector<bool> magnatOpen = std::vector<bool>(3, false);
    std::vector<bool> mechanicOpen = std::vector<bool>(3, false);
    std::vector<bool> dudeOpen = std::vector<bool>(3, false);
    std::vector<bool> driverOpen = std::vector<bool>(3, false);
    bool explorerOpen = false;
    bool quartermasterOpen = false;
    bool impregnableOpen = false;
    bool timekillerOpen = false;
    int bonusesCollected = 0;
    int totalRestarts = 0;
    int distanceRun = 0;
    int distanceMaxReachedPrevious = 0;
    int distanceMaxReached = 0;
    // Test has_value() before use: null and an empty list are different states, and resetting the
    // record brings back null.
    std::optional<std::vector<int>> distances;  // null, so it has no element
    int enemiesKilled = 0;
    std::vector<std::string> daysInGame;  // calendar days, "yyyy.MM.dd"

    // Adds today's local date to daysInGame when it is not there yet; the number of entries.
    int getTotalDaysInGame();

    // Every member appears here once; a new one must be added as well or it won't survive a
    // restart.
    template <class V>
    void Fields(V& v) {
        v("daysOnBoss", daysOnBoss);
        v("maxBossKilled", maxBossKilled);
        v("countOfMarketVisits", countOfMarketVisits);
        v("maxDistancePercentOnLevel", maxDistancePercentOnLevel);
        v("maxDistancePercentOnLevelShownOnMap", maxDistancePercentOnLevelShownOnMap);
        v("hatFound", hatFound);
        v("bossesKilled", bossesKilled);
        v("coinsCollected", coinsCollected);
        v("rocketsShot", rocketsShot);
        v("timeSpent", timeSpent);
        v("distanceRide", distanceRide);
        v("boughtUpgrades", boughtUpgrades);
        v("gameStarts", gameStarts);
        v("aliensKilled", aliensKilled);
        v("boostersUsed", boostersUsed);
        v("socksFound", socksFound);
        v("mainBossKilled", mainBossKilled);
        v("coinsInOneRace", coinsInOneRace);
        v("metersWithoutBombs", metersWithoutBombs);
        v("metersWithoutShot", metersWithoutShot);
        v("boostersFoundInGarage", boostersFoundInGarage);
        v("obstaclesDestroyed", obstaclesDestroyed);
        v("rocketsKill", rocketsKill);
        v("gunKills", gunKills);
        v("killsInHouse", killsInHouse);
        v("boughtClothes", boughtClothes);
        v("deathsCount", deathsCount);
        v("totalDaysInGame", totalDaysInGame);
        v("lastPlayedDate", lastPlayedDate);
        v("daysInGameInRow", daysInGameInRow);
        v("highscoreLeaderboard", highscoreLeaderboard);
        v("days", days);
        // The fixed-length mark goes with the eight flag arrays whose length is set by their
        // initialisers above. daysInGame grows by one entry for each new day and is therefore
        // passed without it.
        v("destroyerOpen", destroyerOpen, xml::kFixedLength);
        v("juggernautOpen", juggernautOpen, xml::kFixedLength);
        v("gunnerOpen", gunnerOpen, xml::kFixedLength);
        v("exterminatorOpen", exterminatorOpen, xml::kFixedLength);
        v("magnatOpen", magnatOpen, xml::kFixedLength);
        v("mechanicOpen", mechanicOpen, xml::kFixedLength);
        v("dudeOpen", dudeOpen, xml::kFixedLength);
        v("driverOpen", driverOpen, xml::kFixedLength);
        v("explorerOpen", explorerOpen);
        v("quartermasterOpen", quartermasterOpen);
        v("impregnableOpen", impregnableOpen);
        v("timekillerOpen", timekillerOpen);
        v("bonusesCollected", bonusesCollected);
        v("totalRestarts", totalRestarts);
        v("distanceRun", distanceRun);
        v("distanceMaxReachedPrevious", distanceMaxReachedPrevious);
        v("distanceMaxReached", distanceMaxReached);
        // The optional itself is passed, not its content, so the visitor can tell null from a
        // list.
        v("distances", distances);
        v("enemiesKilled", enemiesKilled);
        v("daysInGame", daysInGame);
    }
};

}  // namespace ProgressRecords
