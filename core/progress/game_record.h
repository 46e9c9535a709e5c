/*
 * Holds the player's main saved state with the values a new record starts from, and lists it for a
 * visitor. Fields passes each member by reference under a fixed name, so the same list can be used
 * to write the record and to fill it. Bought cars and opened levels are kept by name in lists that
 * start empty and are filled when Progress sets up the starting data.
 */
#pragma once
#include <string>
#include <vector>

#include "core/config/xml_fields.h"
#include "core/progress/items_list.h"

namespace ProgressRecords {

// The main saved record: money, stored boosters, the chosen and owned items, story flags.
struct Game {
    static constexpr std::string_view kXmlName = "Game";
    static constexpr std::string_view kTypeName = "Progress+Game";

    bool testDrivebike = true;
    bool testDriveFury = true;
    bool testDriveVelociraptor = true;
    bool showAdMob = true;
    // LocalizationManagerDrovik picks its language from its own preference key, not from this
    // field.
    std::string currentLanguage = "uk-UA";
    bool gotFacebookRewards = false;
    std::string activeLevel;
    std::string activeBobCar;
    // Set ignores a name that has no entry, so a car must be added here before it can be marked as
    // bought.
    ItemsList carsBought;
    ItemsList gameLevels;
    bool levelsDistanceSet = false;
    // The round brackets matter: braces would make two elements, 4 and 0, instead of four zeros.
    std::vector<float> fullDistancesOnLevels = std::vector<float>(4, 0.0f);
    bool minigamesTimeReseted = false;
    int activeCar = 0;
    int currency = 0;
    int candy = 0;
    int energy = 0;
    int silverKeys = 0;
    int goldenKeys = 0;
    int boostMagnet = 0;
    int boostTurbo = 0;
    int boostTripleRockets = 0;
    int boostRevive = 1;
    int bossLevel = 0;
    std::string lastAddedDate;
    std::string lastVideoWatchedTime;
    bool isComicsShowed = false;
    bool isOpenBox = false;
    bool isFinalComicsShowed = false;
    bool tripIsEnded = false;
    int StaticEnemyesKilled = 0;
    int RuningEnemyesKilled = 0;
    int FlyingEnemyesKilled = 0;
    std::string lastGameManPlayedDate;
    std::string lastHiddenPlayedDate;
    int ratedGame = 0;
    int totalDistance = 0;
    int lastChoosenLocation = 0;
    // Five flags, the first set in a new record. A vector<bool> packs its bits, so an element
    // cannot be bound to a bool&.
    std::vector<bool> carsAvailable = {true, false, false, false, false};
    // Gate of SetupStartingProgressData: while it is false the lists and choices get filled, and
    // the setup raises it so that the work is not repeated.
    bool settingsApplied = false;
    bool gameCenterCheckedCloudSave = false;

    template <class V>
    void Fields(V& v) {
        v("testDrivebike", testDrivebike);
        v("testDriveFury", testDriveFury);
        v("testDriveVelociraptor", testDriveVelociraptor);
        v("showAdMob", showAdMob);
        v("currentLanguage", currentLanguage);
        v("gotFacebookRewards", gotFacebookRewards);
        v("activeLevel", activeLevel);
        v("activeBobCar", activeBobCar);
        v("carsBought", carsBought);
        v("gameLevels", gameLevels);
        v("levelsDistanceSet", levelsDistanceSet);
        v("fullDistancesOnLevels", fullDistancesOnLevels, xml::kFixedLength);
        v("minigamesTimeReseted", minigamesTimeReseted);
        v("activeCar", activeCar);
        v("currency", currency);
        v("candy", candy);
        v("energy", energy);
        v("silverKeys", silverKeys);
        v("goldenKeys", goldenKeys);
        v("boostMagnet", boostMagnet);
        v("boostTurbo", boostTurbo);
        v("boostTripleRockets", boostTripleRockets);
        v("boostRevive", boostRevive);
        v("bossLevel", bossLevel);
        v("lastAddedDate", lastAddedDate);
        v("lastVideoWatchedTime", lastVideoWatchedTime);
        v("isComicsShowed", isComicsShowed);
        v("isOpenBox", isOpenBox);
        v("isFinalComicsShowed", isFinalComicsShowed);
        v("tripIsEnded", tripIsEnded);
        // The spelling of these names has to stay: values saved under them would not be found
        // under other ones.
        v("StaticEnemyesKilled", StaticEnemyesKilled);
        v("RuningEnemyesKilled", RuningEnemyesKilled);
        v("FlyingEnemyesKilled", FlyingEnemyesKilled);
        v("lastGameManPlayedDate", lastGameManPlayedDate);
        v("lastHiddenPlayedDate", lastHiddenPlayedDate);
        v("ratedGame", ratedGame);
        v("totalDistance", totalDistance);
        v("lastChoosenLocation", lastChoosenLocation);
        v("carsAvailable", carsAvailable, xml::kFixedLength);
        v("settingsApplied", settingsApplied);
        v("gameCenterCheckedCloudSave", gameCenterCheckedCloudSave);
    }
};

}  // namespace ProgressRecords
