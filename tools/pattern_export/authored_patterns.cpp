// The first authored track. Units are metres: the cars jump about 6 m high and cover 25-30 m in
// the air at full speed, so gaps stay at 6-10 m behind a kicker, hills at 3-8 m over 30-60 m.
// Every pattern starts at height 0 and ends level; most end where they started.
#include "tools/pattern_export/authored_patterns.h"

#include <string>

#include "world/level/pattern_builder.h"

using GameNode::PatternNode;
using T = CollectibleItemType;

namespace {

struct Location {
    int number;
    std::string enemy;  // the common foot soldier
    std::string heavy;  // the tougher one
    std::string decor;  // decor sprite collection
};

std::string Name(const Location& l, const char* what) {
    return "Pattern_Loc" + std::to_string(l.number) + "_" + what;
}

// A flat run to warm up, with a line of coins and trees.
PatternNode FlatRun(const Location& l) {
    PatternBuilder b(Name(l, "flat_01"));
    b.Flat(60).Flat(60).Flat(40);
    b.CoinLine(30, 8, 2.5f).CoinLine(100, 6, 2.5f);
    b.Decor(l.decor, 0, 15).Decor(l.decor, 1, 70).Decor(l.decor, 0, 130);
    return b.Build();
}

// Rolling hills with coins on the crests.
PatternNode Hills(const Location& l) {
    PatternBuilder b(Name(l, "hills_01"));
    b.Flat(20).Hill(40, 4).Flat(15).Hill(50, 6).Hill(35, 3).Flat(20);
    b.CoinArc(43, 5, 3, 2, 5.5f).CoinArc(105, 6, 3, 2.5f, 7.5f).CoinLine(140, 4, 2.5f, 4.5f);
    b.Decor(l.decor, 2, 10).Decor(l.decor, 1, 80);
    b.Enemy(l.enemy, 150);
    return b.Build();
}

// A kicker over a gap; the coin arc shows the line of the jump.
PatternNode Jump(const Location& l) {
    PatternBuilder b(Name(l, "jump_01"));
    b.Flat(40).Kicker(18, 2.5f).Gap(8, 2.5f).Flat(30).Kicker(15, 2).Gap(10, 2).Flat(40);
    b.CoinArc(56, 6, 2.2f, 4, 3).CoinArc(100, 6, 2.4f, 4, 2.5f);
    b.Crate(135);
    b.Decor(l.decor, 0, 20);
    return b.Build();
}

// Up a long slope and down in steps, with crates to shoot through.
PatternNode Climb(const Location& l) {
    PatternBuilder b(Name(l, "climb_01"));
    b.Flat(25).Slope(45, 8).Flat(30).Slope(25, -4).Flat(20).Slope(25, -4).Flat(30);
    b.Crate(60, 2).Crate(62).Barrel(115).Crate(150);
    b.CoinLine(75, 8, 2.5f, 1.5f).CoinLine(170, 6, 2.5f);
    b.Enemy(l.enemy, 90).Enemy(l.enemy, 165);
    return b.Build();
}

// A fight on open ground: enemy slots, a barrel next to them and a repair on the way out.
PatternNode Ambush(const Location& l) {
    PatternBuilder b(Name(l, "ambush_01"));
    b.Flat(30).Hill(30, 2).Flat(50).Hill(40, 3).Flat(40);
    b.Enemy(l.enemy, 70).Enemy(l.heavy, 95, 1.0f, 1.2f).Enemy(l.enemy, 150);
    b.Barrel(88).Rock(120);
    b.CoinLine(20, 5, 2.5f).Pickup(T::Candy, 110, 2.5f).Pickup(T::RefreshHealth, 175, 2);
    b.Decor(l.decor, 2, 40).Decor(l.decor, 1, 130);
    return b.Build();
}

// Rocks to hop on a wavy road, coins high up for a double jump.
PatternNode Rocks(const Location& l) {
    PatternBuilder b(Name(l, "rocks_01"));
    b.Flat(30).Hill(30, 1.5f).Flat(25).Hill(30, 1.5f).Flat(35);
    b.Rock(35).Rock(90).Rock(140);
    b.CoinArc(30, 5, 2.5f, 5, 2).CoinArc(85, 5, 2.5f, 5, 2).CoinLine(125, 6, 2.5f, 6);
    b.Enemy(l.enemy, 120);
    return b.Build();
}

// The location's boss: a long level arena (the boss keeps it repeating while it lives).
PatternNode Boss(const Location& l, const std::string& name, const std::string& boss) {
    PatternBuilder b(name);
    b.Flat(50).Flat(50).Flat(50).Flat(50);
    b.Enemy(boss, 150, 3);
    b.CoinLine(20, 6, 2.5f).Pickup(T::RefreshHealth, 100, 2);
    b.Decor(l.decor, 2, 30).Decor(l.decor, 0, 170);
    return b.Build();
}

// Endless extras: longer and denser.
PatternNode Gauntlet() {
    PatternBuilder b("Pattern_Endless_gauntlet_01");
    b.Flat(30).Kicker(15, 2).Gap(8, 2).Hill(40, 4).Flat(30).Slope(30, 5).Flat(20).Slope(30, -5).Flat(30);
    b.CoinArc(40, 6, 2.2f, 4, 2.5f).CoinLine(95, 8, 2.5f).Crate(120, 2).Barrel(180).Rock(215);
    b.Pickup(T::Candy, 160, 3);
    return b.Build();
}

PatternNode Valley() {
    PatternBuilder b("Pattern_Endless_valley_01");
    b.Flat(20).Slope(40, -6).Flat(40).Slope(40, 6).Flat(20);
    b.CoinLine(60, 12, 2.5f).Crate(75).Crate(105);
    return b.Build();
}

PatternNode TestDrive(int n) {
    PatternBuilder b("Pattern_TestDrive_0" + std::to_string(n));
    if (n == 1)
        b.Flat(40).Hill(40, 3).Flat(30).Kicker(15, 2).Gap(7, 2).Flat(50);
    else
        b.Flat(30).Slope(30, 4).Flat(30).Slope(30, -4).Flat(40);
    b.CoinLine(20, 6, 2.5f);
    return b.Build();
}

}  // namespace

AuthoredTrack BuildAuthoredTrack() {
    AuthoredTrack track;
    const Location locations[] = {
        {1, "Dcr_Enemy_01", "Dcr_Enemy_02", "decor_loc1"},
        {2, "Dcr_Enemy_01", "Dcr_Enemy_02", "decor_loc2"},
        {3, "Dcr_Enemy_02", "Dcr_Senti_01", "decor_loc3"},
        {4, "Dcr_Enemy_02", "Dcr_Senti_01", "decor_loc4"},
    };
    const char* bosses[] = {"Dcr_Sentinel_01", "Dcr_Sentinel_02", "Dcr_Sentinel_03", "Dcr_Sentinel_05"};
    for (int i = 0; i < 4; ++i) {
        const Location& l = locations[i];
        const std::string bossPattern = i == 3 ? "Pattern_Pat_sentiel_05" : Name(l, "boss_01");
        PatternNode list[] = {
            FlatRun(l), Hills(l), Jump(l), Climb(l), Ambush(l), Rocks(l), Boss(l, bossPattern, bosses[i])};
        for (auto& p : list) {
            track.levels[i].patternNames.push_back(p.name);
            if (p.name.find("boss") == std::string::npos && p.name.find("sentiel") == std::string::npos &&
                i > 0)
                track.endless.patternNames.push_back(p.name);
            track.patterns.push_back(std::move(p));
        }
    }
    track.endless.patternNames.insert(track.endless.patternNames.begin(), "Pattern_Loc1_flat_01");
    for (PatternNode p : {Gauntlet(), Valley(), TestDrive(1), TestDrive(2)}) {
        if (p.name.find("Endless") != std::string::npos)
            track.endless.patternNames.push_back(p.name);
        else
            track.levels[4].patternNames.push_back(p.name);
        track.patterns.push_back(std::move(p));
    }
    return track;
}
