/*
 * Holds achievement progress as plain values and lists them for a visitor. Fields passes each
 * member by name and by reference, so one list can serve both code that writes the record and code
 * that fills it. Nothing is checked here: the record takes whatever values it is given.
 */
#pragma once
#include <string>

#include "core/config/date_time.h"
#include "core/config/xml_fields.h"
#include "core/progress/achievement_item.h"

namespace ProgressRecords {

// The three rotating missions, the map's video timers and the twenty classic achievements.
struct Achievements {
    static constexpr std::string_view kXmlName = "Achievements";
    static constexpr std::string_view kTypeName = "Progress+Achievements";

    int LastDeathBossNum = 0;
    std::string CurrentAchName1;
    std::string CurrentAchName2;
    std::string CurrentAchName3;
    int CounterAch1 = 0;
    int CounterAch2 = 0;
    int CounterAch3 = 0;
    // Fuel and coins have a counter beside their date below; the key video has the date alone.
    int LastWatchVideoFuel_Map_Counter = 0;
    int LastWatchVideoCoins_Map_Counter = 0;
    DateTime LastWatchVideoFuel_Map;   // UTC; the minimum date stands for never
    DateTime LastWatchVideoKey_Map;    // UTC; the minimum date stands for never
    DateTime LastWatchVideoCoins_Map;  // UTC; the minimum date stands for never
    // Each item is built with its member's name, and Fields passes the same text, so the three
    // have to be kept alike when an item is added. The goal _countNeeded is not among an item's
    // visited fields: it stays -1 until it is set up, and GetProgress then gives 0 for any count
    // from 0 up.
    AchievementItem Mechanic{"Mechanic"};
    AchievementItem Crusher{"Crusher"};
    AchievementItem Strongman{"Strongman"};
    AchievementItem Valiant{"Valiant"};
    AchievementItem Unstoppable{"Unstoppable"};
    AchievementItem Decuman{"Decuman"};
    AchievementItem Juggernaut{"Juggernaut"};
    AchievementItem Shooter{"Shooter"};
    AchievementItem Sniper{"Sniper"};
    AchievementItem Exterminator{"Exterminator"};
    AchievementItem TimeKiller{"TimeKiller"};
    AchievementItem Archer{"Archer"};
    AchievementItem Stylish{"Stylish"};
    AchievementItem Venturous{"Venturous"};
    AchievementItem Gameboy{"Gameboy"};
    AchievementItem Explorer{"Explorer"};
    AchievementItem Social{"Social"};
    AchievementItem Confectioner{"Confectioner"};
    AchievementItem Magnat{"Magnat"};
    AchievementItem MasterOfTheSocks{"MasterOfTheSocks"};

    // A new member needs a line here as well, or the visitor never sees it. The strings are the
    // names the values are saved under, so they stay even if a member is renamed.
    template <class V>
    void Fields(V& v) {
        v("LastDeathBossNum", LastDeathBossNum);
        v("CurrentAchName1", CurrentAchName1);
        v("CurrentAchName2", CurrentAchName2);
        v("CurrentAchName3", CurrentAchName3);
        v("CounterAch1", CounterAch1);
        v("CounterAch2", CounterAch2);
        v("CounterAch3", CounterAch3);
        v("LastWatchVideoFuel_Map_Counter", LastWatchVideoFuel_Map_Counter);
        v("LastWatchVideoCoins_Map_Counter", LastWatchVideoCoins_Map_Counter);
        v("LastWatchVideoFuel_Map", LastWatchVideoFuel_Map);
        v("LastWatchVideoKey_Map", LastWatchVideoKey_Map);
        v("LastWatchVideoCoins_Map", LastWatchVideoCoins_Map);
        v("Mechanic", Mechanic);
        v("Crusher", Crusher);
        v("Strongman", Strongman);
        v("Valiant", Valiant);
        v("Unstoppable", Unstoppable);
        v("Decuman", Decuman);
        v("Juggernaut", Juggernaut);
        v("Shooter", Shooter);
        v("Sniper", Sniper);
        v("Exterminator", Exterminator);
        v("TimeKiller", TimeKiller);
        v("Archer", Archer);
        v("Stylish", Stylish);
        v("Venturous", Venturous);
        v("Gameboy", Gameboy);
        v("Explorer", Explorer);
        v("Social", Social);
        v("Confectioner", Confectioner);
        v("Magnat", Magnat);
        v("MasterOfTheSocks", MasterOfTheSocks);
    }
};

}  // namespace ProgressRecords
