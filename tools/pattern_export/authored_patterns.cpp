// The authored track. Lengths are written in metres and laid out at kUnit world units per metre,
// the scale of the cars (a car is about 14 units long, jumps about 16 units high and clears 25
// units of gap at cruising speed). So gaps stay at 5-7 m behind a kicker, hills at 2-6 m over
// 25-60 m. Every pattern starts at height 0 and ends level where it started.
#include "tools/pattern_export/authored_patterns.h"

#include <string>

#include "world/level/pattern_builder.h"

using GameNode::PatternNode;
using T = CollectibleItemType;

namespace {

constexpr float kUnit = 3;

struct Location {
    int number;
    std::string suffix;                      // enemy template suffix of the location ("", "_L2", ...)
    std::string decor;                       // decor sprite collection
    std::string boss;                        // the closing boss
    int tree, bush, rock, big, small, sign;  // decor ids
};

std::string Name(const Location& l, const char* what) {
    return "Pattern_Loc" + std::to_string(l.number) + "_" + what;
}
std::string Foot(const Location& l) { return "Dcr_Enemy_01" + l.suffix; }
std::string Heavy(const Location& l) { return "Dcr_Enemy_02" + l.suffix; }
std::string Sentry(const Location& l) { return "Dcr_Senti_01" + l.suffix; }
std::string Mine(const Location& l) { return "Dcr_Mine_01" + l.suffix; }
std::string Drone(const Location& l) { return "Dcr_Drone_01" + l.suffix; }

PatternBuilder Make(const Location& l, const char* what) { return PatternBuilder(Name(l, what), kUnit); }

// Trees and bushes along a stretch, every `step` metres.
void Forest(PatternBuilder& b, const Location& l, float from, float to, float step) {
    int i = 0;
    for (float x = from; x < to; x += step, ++i) {
        const int id = i % 3 == 0 ? l.tree : i % 3 == 1 ? l.bush : l.big;
        b.Decor(l.decor, id, x, 0, i % 2 ? 1.6f : 1.9f);
    }
}

// 1. A flat run to warm up, coins in a line. Where it opens a location after the first it allows the
// revive: the arena repeat built just before the last boss died still switches it off when the car
// drives through after the boss's death had switched it on.
PatternNode FlatRun(const Location& l) {
    PatternBuilder b = Make(l, "flat_01");
    b.Flat(40).Flat(40).Flat(30);
    if (l.number > 1) b.Trigger("OnRevive", 2);
    b.CoinLine(20, 8, 2.5f).CoinLine(70, 6, 2.5f);
    Forest(b, l, 8, 105, 24);
    b.Decor(l.decor, l.sign, 4, 0, 1.5f);
    return b.Build();
}

// 2. Rolling hills with coins on the crests.
PatternNode Hills(const Location& l) {
    PatternBuilder b = Make(l, "hills_01");
    b.Flat(15).Hill(35, 4).Flat(10).Hill(45, 6).Hill(30, 3).Flat(15);
    b.CoinArc(22, 5, 3, 2, 5.5f).CoinArc(72, 6, 3, 2.5f, 7.5f).CoinLine(110, 4, 2.5f, 4.5f);
    b.Decor(l.decor, l.bush, 10, 0, 1.6f)
        .Decor(l.decor, l.tree, 62, 0, 1.8f)
        .Decor(l.decor, l.small, 140, 0, 1.5f);
    b.Enemy(Foot(l), 140);
    return b.Build();
}

// 3. Kickers over two gaps; the coin arcs show the line of the jumps.
PatternNode Jump(const Location& l) {
    PatternBuilder b = Make(l, "jump_01");
    b.Flat(30).Kicker(14, 2).Gap(6, 2).Flat(25).Kicker(12, 1.5f).Gap(5, 1.5f).Flat(30);
    b.CoinArc(40, 6, 2.2f, 4, 3).CoinArc(78, 6, 2.2f, 4, 2.5f);
    b.Crate(110);
    b.Decor(l.decor, l.tree, 12, 0, 1.8f).Decor(l.decor, l.rock, 60, 0, 1.4f);
    return b.Build();
}

// 4. Up a long slope and down in steps, with crates to shoot through.
PatternNode Climb(const Location& l) {
    PatternBuilder b = Make(l, "climb_01");
    b.Flat(20).Slope(40, 7).Flat(25).Slope(20, -3.5f).Flat(15).Slope(20, -3.5f).Flat(25);
    b.Crate(50, 2).Crate(52).Barrel(95).Crate(130);
    b.CoinLine(62, 8, 2.5f, 1.5f).CoinLine(148, 5, 2.5f);
    b.Enemy(Foot(l), 75).Enemy(Sentry(l), 140, 1.0f);
    b.Decor(l.decor, l.big, 30, 0, 1.7f).Decor(l.decor, l.tree, 110, 0, 1.8f);
    return b.Build();
}

// 5. A fight on open ground: enemy slots, a barrel next to them and a repair on the way out.
PatternNode Ambush(const Location& l) {
    PatternBuilder b = Make(l, "ambush_01");
    b.Flat(25).Hill(25, 2).Flat(40).Hill(35, 3).Flat(35);
    b.Enemy(Foot(l), 55).Enemy(Heavy(l), 80, 1.0f, 1.2f).Enemy(Foot(l), 130);
    b.Barrel(72).Rock(105);
    b.CoinLine(15, 5, 2.5f).Pickup(T::Candy, 95, 2.5f).Pickup(T::RefreshHealth, 150, 2);
    b.Decor(l.decor, l.bush, 30, 0, 1.6f).Decor(l.decor, l.tree, 112, 0, 1.9f);
    return b.Build();
}

// 6. Rocks to hop on a wavy road, coins high up for a double jump.
PatternNode Rocks(const Location& l) {
    PatternBuilder b = Make(l, "rocks_01");
    b.Flat(25).Hill(25, 1.5f).Flat(20).Hill(25, 1.5f).Flat(30);
    b.Rock(30).Rock(75).Rock(115);
    b.CoinArc(25, 5, 2.5f, 5, 2).CoinArc(70, 5, 2.5f, 5, 2).CoinLine(100, 6, 2.5f, 6);
    b.Enemy(Mine(l), 95, 0.2f);
    b.Decor(l.decor, l.rock, 50, 0, 1.5f).Decor(l.decor, l.small, 105, 0, 1.4f);
    return b.Build();
}

// 7. A wall of crates across the road: shoot it or ram it.
PatternNode Wall(const Location& l) {
    PatternBuilder b = Make(l, "wall_01");
    b.Flat(30).Flat(30).Hill(30, 2).Flat(30);
    b.Crate(38, 3).Crate(39.4f, 3).Crate(40.8f, 2).Barrel(43);
    b.Crate(88, 2).Crate(89.4f, 2);
    b.Enemy(Sentry(l), 60).Enemy(Drone(l), 100, 6);
    b.CoinLine(50, 5, 2.5f).Pickup(T::Candy, 110, 3);
    b.Decor(l.decor, l.tree, 15, 0, 1.8f).Decor(l.decor, l.bush, 70, 0, 1.6f);
    return b.Build();
}

// 8. A dip through a valley with a group of pickups at the bottom.
PatternNode Valley(const Location& l) {
    PatternBuilder b = Make(l, "valley_01");
    b.Flat(15).Slope(30, -5).Flat(25).Slope(30, 5).Flat(20);
    b.CoinLine(47, 8, 2.2f).CoinArc(50, 5, 2.5f, 3, 4);
    b.Pickup(T::Candy, 58, 7);
    b.Enemy(Foot(l), 100).Enemy(Drone(l), 70, 8);
    b.Decor(l.decor, l.big, 8, 0, 1.8f)
        .Decor(l.decor, l.small, 55, 0, 1.4f)
        .Decor(l.decor, l.tree, 112, 0, 1.8f);
    return b.Build();
}

// 9. A high ridge with a kicker off its end and a sentry below.
PatternNode Ridge(const Location& l) {
    PatternBuilder b = Make(l, "ridge_01");
    b.Flat(20).Slope(25, 5).Flat(30).Kicker(10, 1).Gap(6, 6).Flat(30).Flat(20);
    b.CoinLine(50, 6, 2.5f, 2).CoinArc(83, 6, 2.2f, 3, 6);
    b.Enemy(Sentry(l), 110).Enemy(Foot(l), 130);
    b.Pickup(T::Turbo, 30, 2);
    b.Decor(l.decor, l.tree, 12, 0, 1.8f).Decor(l.decor, l.rock, 120, 0, 1.5f);
    return b.Build();
}

// The location's boss: a long level arena (the boss keeps it repeating while it lives). No revive
// while the boss lives: an allowing trigger at the arena's end would offer it for the second before
// the next repeat's start takes it back. The boss's death allows it again, and so do the rest
// pattern that follows, where a car waits for Bob on foot, and the next location's first pattern.
PatternNode Boss(const Location& l) {
    PatternBuilder b = Make(l, "boss_01");
    b.Flat(40).Flat(40).Flat(40).Flat(40);
    b.Trigger("OffRevive", 6);
    b.Enemy(l.boss, 110, 3);
    b.CoinLine(15, 6, 2.5f).Pickup(T::RefreshHealth, 70, 2).Pickup(T::Candy, 140, 3);
    b.Decor(l.decor, l.big, 25, 0, 1.8f).Decor(l.decor, l.sign, 150, 0, 1.5f);
    return b.Build();
}

// A quiet stretch after a boss: the car comes back for Bob, the revive is allowed.
PatternNode Rest(const Location& l) {
    PatternBuilder b = Make(l, "rest_01");
    b.Flat(35).Hill(30, 2).Flat(35);
    b.Trigger("OnRevive", 4);
    b.Trigger("CarSpawn", 20, 4, 8);
    b.CoinLine(40, 10, 2.5f).Pickup(T::RefreshHealth, 85, 2);
    Forest(b, l, 10, 95, 20);
    return b.Build();
}

// The main boss's arena: it comes in phases over the trip, the level loops under it while it is there.
// The boss itself switches the revive off when it comes and on when it leaves; the arena has no
// revive triggers, which would take turns at every repeat.
PatternNode MainBoss() {
    PatternBuilder b("Pattern_Pat_sentiel_05", kUnit);
    b.Flat(40).Flat(40).Flat(40).Flat(40);
    b.Enemy("Dcr_Sentinel_05", 110, 6);
    b.CoinLine(20, 6, 2.5f).Pickup(T::RefreshHealth, 80, 2);
    return b.Build();
}

// A house: Bob leaves the car at the door, runs through on foot and finds a car on the far side.
PatternNode House(const Location& l) {
    PatternBuilder b = Make(l, "house_01");
    b.Flat(30).Flat(40).Flat(30).Flat(30);
    b.Trigger("OffRevive", 22, 2, 14, {}, "CarOut");
    b.Trigger("InHouse", 34);
    b.Enemy(Foot(l), 55).Pickup(T::Candy, 60, 1.5f).CoinLine(40, 6, 2.5f);
    b.Trigger("OffHouse", 72);
    b.Trigger("CarSpawn", 90, 4, 8);
    b.Decor(l.decor, l.sign, 18, 0, 1.5f);
    return b.Build();
}

// The first race teaches a jump, then shooting; the level repeats these until the lesson is done.
PatternNode TutorialJump() {
    PatternBuilder b("Pattern_first_task_jump", kUnit);
    b.Flat(30).Kicker(12, 1.5f).Gap(5, 1.5f).Flat(30).Flat(20);
    b.Trigger("JumpTutorial", 18);
    b.CoinArc(33, 6, 2.2f, 4, 3).CoinLine(70, 5, 2.5f);
    b.Decor("decor_loc1", 5, 6, 0, 1.5f).Decor("decor_loc1", 0, 55, 0, 1.8f);
    return b.Build();
}

PatternNode TutorialShoot() {
    PatternBuilder b("Pattern_first_task_shoot", kUnit);
    b.Flat(30).Flat(30).Flat(30);
    b.Trigger("ShootTutorial", 10);
    b.Crate(45, 2).Crate(46.4f, 2);
    b.Enemy("Dcr_Enemy_01", 70);
    b.Pickup(T::Candy, 80, 2.5f);
    b.Decor("decor_loc1", 1, 20, 0, 1.6f).Decor("decor_loc1", 3, 60, 0, 1.9f);
    return b.Build();
}

// Autumn forest of the valley: leaves begin to fall.
PatternNode AutumnForest(const Location& l) {
    PatternBuilder b = Make(l, "forest_01");
    b.Flat(25).Hill(30, 2.5f).Flat(30).Hill(30, 2).Flat(25);
    b.Trigger("EnableWeatherEffect", 8, 4, 30, {l.number == 4 ? "Ember" : "Leaves"});
    Forest(b, l, 5, 135, 12);
    b.CoinArc(30, 6, 2.5f, 3, 3).CoinLine(95, 6, 2.5f);
    b.Enemy(Foot(l), 70).Enemy(Drone(l), 115, 7);
    return b.Build();
}

// Snow clears for a stretch and comes back.
PatternNode ClearSky(const Location& l) {
    PatternBuilder b = Make(l, "clearing_01");
    b.Flat(30).Hill(40, 3).Flat(30).Flat(30);
    b.Trigger("OffWeather", 10, 2, 20);
    b.CoinLine(20, 8, 2.5f).Pickup(T::Candy, 60, 5);
    b.Trigger("OnWeather", 110, 2, 20);
    b.Decor(l.decor, l.small, 50, 0, 1.6f).Decor(l.decor, l.big, 90, 0, 1.7f);
    return b.Build();
}

// Endless extras: longer and denser.
PatternNode Gauntlet() {
    PatternBuilder b("Pattern_Endless_gauntlet_01", kUnit);
    b.Flat(25).Kicker(12, 1.5f).Gap(5, 1.5f).Hill(35, 4).Flat(25).Slope(25, 4).Flat(15).Slope(25, -4).Flat(
        25);
    b.CoinArc(30, 6, 2.2f, 4, 2.5f).CoinLine(75, 8, 2.5f).Crate(100, 2).Barrel(150).Rock(180);
    b.Pickup(T::Candy, 130, 3);
    b.Decor("decor_loc2", 0, 10, 0, 1.8f).Decor("decor_loc2", 3, 120, 0, 1.7f);
    return b.Build();
}

PatternNode EndlessValley() {
    PatternBuilder b("Pattern_Endless_valley_01", kUnit);
    b.Flat(15).Slope(35, -5).Flat(35).Slope(35, 5).Flat(15);
    b.CoinLine(50, 12, 2.5f).Crate(60).Crate(85);
    b.Decor("decor_loc3", 0, 10, 0, 1.8f).Decor("decor_loc3", 4, 70, 0, 1.5f);
    return b.Build();
}

PatternNode TestDrive(int n) {
    PatternBuilder b("Pattern_TestDrive_0" + std::to_string(n), kUnit);
    if (n == 1)
        b.Flat(30).Hill(35, 3).Flat(25).Kicker(12, 1.5f).Gap(5, 1.5f).Flat(40);
    else
        b.Flat(25).Slope(25, 4).Flat(25).Slope(25, -4).Flat(35);
    b.CoinLine(15, 6, 2.5f);
    b.Decor("decor_loc1", 0, 10, 0, 1.8f).Decor("decor_loc1", 5, 60, 0, 1.5f);
    return b.Build();
}

bool IsBossPattern(const std::string& name) {
    return name.find("boss") != std::string::npos || name.find("sentiel") != std::string::npos;
}

}  // namespace

AuthoredTrack BuildAuthoredTrack() {
    AuthoredTrack track;
    const Location locations[] = {
        {1, "", "decor_loc1", "Dcr_Sentinel_01", 0, 1, 2, 3, 4, 5},
        {2, "_L2", "decor_loc2", "Dcr_Sentinel_02", 0, 1, 2, 3, 4, 5},
        {3, "_L3", "decor_loc3", "Dcr_Sentinel_03", 0, 1, 3, 2, 4, 5},
        {4, "_L4", "decor_loc4", "Dcr_Sentinel_04", 0, 3, 1, 2, 4, 5},
    };
    auto add = [&](int level, PatternNode p) {
        track.levels[level - 1].patternNames.push_back(p.name);
        track.patterns.push_back(std::move(p));
    };
    auto again = [&](int level, const std::string& name) {
        track.levels[level - 1].patternNames.push_back(name);
    };

    // Location 1: the tutorial first, then the valley; the main boss's first phase before its boss.
    add(1, TutorialJump());
    add(1, TutorialShoot());
    const Location& l1 = locations[0];
    add(1, FlatRun(l1));
    add(1, Hills(l1));
    add(1, Jump(l1));
    add(1, AutumnForest(l1));
    add(1, Climb(l1));
    add(1, Valley(l1));
    add(1, Rocks(l1));
    add(1, Ambush(l1));
    add(1, MainBoss());
    add(1, Wall(l1));
    add(1, Ridge(l1));
    add(1, Boss(l1));
    add(1, Rest(l1));

    // Location 2: the desert (sand storms come and go by themselves).
    const Location& l2 = locations[1];
    for (PatternNode p : {FlatRun(l2), Jump(l2), Hills(l2), Wall(l2), Climb(l2), Valley(l2)})
        add(2, std::move(p));
    again(2, "Pattern_Pat_sentiel_05");
    for (PatternNode p : {Ambush(l2), Rocks(l2), Ridge(l2), Boss(l2), Rest(l2)}) add(2, std::move(p));

    // Location 3: the snowy peaks, with a clearing in the snow and a house to run through.
    const Location& l3 = locations[2];
    for (PatternNode p : {FlatRun(l3), Hills(l3), ClearSky(l3), Jump(l3), Climb(l3), House(l3), Valley(l3)})
        add(3, std::move(p));
    again(3, "Pattern_Pat_sentiel_05");
    for (PatternNode p : {Wall(l3), Rocks(l3), Ambush(l3), Ridge(l3), Boss(l3), Rest(l3)})
        add(3, std::move(p));

    // Location 4: the volcano, embers in the air; the main boss's last phase ends the trip.
    const Location& l4 = locations[3];
    for (PatternNode p :
         {FlatRun(l4), AutumnForest(l4), Jump(l4), Hills(l4), Climb(l4), Wall(l4), Valley(l4)})
        add(4, std::move(p));
    again(4, "Pattern_Pat_sentiel_05");
    for (PatternNode p : {Rocks(l4), Ridge(l4), Ambush(l4), Boss(l4), Rest(l4)}) add(4, std::move(p));
    // The ground goes on past the last boss, so the race never runs off the track.
    again(4, Name(l4, "flat_01"));
    again(4, Name(l4, "hills_01"));
    again(4, Name(l4, "rest_01"));

    // Endless: every location's plain patterns, no bosses and no tutorial.
    for (int i = 1; i <= 4; ++i)
        for (const std::string& name : track.levels[i - 1].patternNames)
            if (!IsBossPattern(name) && name.find("first_task") == std::string::npos &&
                name.find("house") == std::string::npos && name.find("rest") == std::string::npos)
                track.endless.patternNames.push_back(name);
    for (PatternNode p : {Gauntlet(), EndlessValley()}) {
        track.endless.patternNames.push_back(p.name);
        track.patterns.push_back(std::move(p));
    }
    for (PatternNode p : {TestDrive(1), TestDrive(2)}) {
        track.levels[4].patternNames.push_back(p.name);
        track.patterns.push_back(std::move(p));
    }
    return track;
}
