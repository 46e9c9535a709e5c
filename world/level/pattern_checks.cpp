/*
 * Collects the problems of an authored track as text lines and changes nothing in it. CheckTrack
 * runs CheckPattern on each pattern while it indexes them by name, then uses that index to check
 * the location lists and the endless list. CheckPattern looks at one pattern: its name, its ground
 * from left to right, then its enemies, triggers, objects and pickups. A problem is reported and
 * checking goes on, except for a pattern without ground, where it stops.
 */
#include "world/level/pattern_checks.h"

#include <algorithm>
#include <cmath>
#include <map>

using namespace GameNode;

namespace {

// Looks for either word anywhere in the name and minds case, so "boss_1" matches and "Boss_1" does
// not.
bool IsBossName(const std::string& pattern) {
    return pattern.find("boss") != std::string::npos || pattern.find("sentiel") != std::string::npos;
}

std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

}  // namespace

// Refuses ".." anywhere, so "a..b" fails too. SavePattern relies on this before it joins the name
// to its folder.
bool IsSafePatternName(const std::string& name) {
    if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
    return true;
}

std::vector<std::string> CheckPattern(const PatternNode& p, const PatternCheckRules& rules) {
    std::vector<std::string> out;
    const std::string at = p.name + ": ";
    if (!IsSafePatternName(p.name)) out.push_back(at + "the name is not a safe file name");
    // A random pattern names others instead of carrying ground, so the rest does not apply to it.
    if (p.isRandom) return out;
    if (p.grounds.empty() || p.Length() <= 0) {
        out.push_back(at + "no ground: a pattern needs a length");
        // Leaves early because front() and back() below need at least one strip.
        return out;
    }
    for (size_t i = 0; i < p.grounds.size(); ++i) {
        const GroundNode& g = p.grounds[i];
        if (g.P3.x <= 0) out.push_back(at + "ground strip " + std::to_string(i) + " has no width");
        if (i == 0) continue;
        // Each strip is measured from the end of the one before, so the strips have to be stored
        // in track order. With an end at {40, 0} and a start at {75, -5}, gap is 35 and rise is
        // -5: wider than the default 30, while the fall of 5 is within 24.
        const Vec2 end = p.grounds[i - 1].End();
        const float gap = g.position.x - end.x;
        const float rise = g.position.y - end.y;
        // Differences up to 0.01 count as touching, which leaves room for float rounding. Touching
        // or overlapping strips must also agree in height; across a real gap the drop and climb
        // limits apply instead.
        if (gap < -0.01f)
            out.push_back(at + "ground strip " + std::to_string(i) + " overlaps the one before");
        if (gap > rules.maxGap)
            out.push_back(at + "a gap of " + Num(gap) + " at x " + Num(end.x) + " is wider than a car jumps");
        if (gap > 0.01f && -rise > rules.maxDrop)
            out.push_back(at + "a gap at x " + Num(end.x) + " drops " + Num(-rise));
        if (gap > 0.01f && rise > rules.maxClimbStep)
            out.push_back(at + "the far side of the gap at x " + Num(end.x) + " is " + Num(rise) + " higher");
        if (gap <= 0.01f && std::fabs(rise) > 0.01f)
            out.push_back(at + "ground strip " + std::to_string(i) + " does not meet the one before");
    }
    if (std::fabs(p.grounds.front().position.y) > 0.01f) out.push_back(at + "does not start at height 0");
    // The rises and falls of the whole pattern have to cancel out: a Slope(20, 4) needs a fall of
    // 4 elsewhere.
    if (std::fabs(p.grounds.back().End().y) > 0.01f) out.push_back(at + "does not end at height 0");
    const bool bossPattern = IsBossName(p.name);
    for (const EnemyNode& e : p.enemies) {
        if (!rules.enemies.empty() && !rules.enemies.count(e.name))
            out.push_back(at + "unknown enemy \"" + e.name + "\"");
        if (rules.bosses.count(e.name) && !bossPattern)
            out.push_back(at + "the boss \"" + e.name + "\" stands outside a boss pattern");
        if (e.position.x < p.MinX() || e.position.x > p.MaxX())
            out.push_back(at + "enemy \"" + e.name + "\" off the ground");
    }
    if (bossPattern) {
        bool hasBoss = false;
        // With no boss kinds given, one enemy of any kind is enough.
        for (const EnemyNode& e : p.enemies)
            hasBoss = hasBoss || rules.bosses.count(e.name) || rules.bosses.empty();
        if (!hasBoss) out.push_back(at + "a boss pattern without a boss");
        // The arena repeats while its boss lives: an allowing trigger in it would offer the revive
        // only until the next repeat's start.
        for (const TriggerNode& t : p.triggers)
            if (t.method == "OnRevive" || t.method == "CarSpawn")
                out.push_back(at + "allows the revive inside a boss arena (\"" + t.method + "\")");
    }
    for (const TriggerNode& t : p.triggers)
        if (!rules.actions.empty() && !t.method.empty() && !rules.actions.count(t.method))
            out.push_back(at + "unknown trigger action \"" + t.method + "\"");
    for (const ObjectNode& o : p.objects)
        if (rules.endlessEffects.count(o.particle))
            out.push_back(at + "\"" + o.prefabName + "\" breaks into effect " + std::to_string(o.particle) +
                          ", which never ends");
    for (const CollectibleNode& c : p.collectibles)
        if (c.position.x < p.MinX() - 1 || c.position.x > p.MaxX() + 1)
            out.push_back(at + "a pickup off the track");
    return out;
}

std::vector<std::string> CheckTrack(const PatternTrack& track, const PatternCheckRules& rules) {
    std::vector<std::string> out;
    std::map<std::string, const PatternNode*> byName;
    for (const PatternNode& p : track.patterns) {
        if (byName.count(p.name)) out.push_back(p.name + ": defined twice");
        // The map points into track.patterns, which outlives it; of two patterns with one name the
        // later is kept for the checks below.
        byName[p.name] = &p;
        for (std::string& line : CheckPattern(p, rules)) out.push_back(std::move(line));
    }
    auto resolve = [&](const std::string& list, const std::string& name) {
        if (!byName.count(name)) out.push_back(list + ": no pattern \"" + name + "\"");
    };
    // Lists after the fourth are only checked for being empty and for names that don't resolve.
    const size_t locations = std::min<size_t>(4, track.levels.size());
    for (size_t i = 0; i < track.levels.size(); ++i) {
        const std::string list = "Level_" + std::to_string(i + 1);
        const auto& names = track.levels[i].patternNames;
        if (names.empty()) out.push_back(list + ": empty");
        for (const std::string& n : names) resolve(list, n);
        if (i >= locations) continue;
        // The arena repeat built just before a boss died switches the revive off behind it: the
        // next location has to switch it on again at its start.
        if (i > 0 && !names.empty())
            if (auto it = byName.find(names.front()); it != byName.end()) {
                // A first pattern that isn't defined never gets here; resolve has reported it
                // already.
                const auto& triggers = it->second->triggers;
                if (std::none_of(triggers.begin(), triggers.end(),
                                 [](const TriggerNode& t) { return t.method == "OnRevive"; }))
                    out.push_back(list + ": opens without allowing the revive");
            }
        // Each location closes on its own boss; the ground never ends before the race does.
        int lastBoss = -1;
        // Finds the last boss pattern; names with "sentiel" don't count here, though IsBossName
        // accepts them.
        for (size_t k = 0; k < names.size(); ++k)
            if (IsBossName(names[k]) && names[k].find("sentiel") == std::string::npos)
                lastBoss = static_cast<int>(k);
        if (lastBoss < 0) {
            out.push_back(list + ": no closing boss");
        } else if (i + 1 == locations) {
            // Patterns after the boss: with 10 names and the boss at index 8, tail is 10 - 1 - 8 =
            // 1, just enough for the default rule. Earlier locations skip this, as another list
            // comes after them.
            const int tail = static_cast<int>(names.size()) - 1 - lastBoss;
            if (tail < rules.tailAfterLastBoss) out.push_back(list + ": the ground ends at the last boss");
        }
    }
    if (track.endless.patternNames.empty()) out.push_back("Level_Endless: empty");
    for (const std::string& n : track.endless.patternNames) {
        resolve("Level_Endless", n);
        // The name and the enemies are checked separately, since a boss can stand in a pattern
        // whose name doesn't say so.
        if (IsBossName(n)) out.push_back("Level_Endless: boss pattern \"" + n + "\"");
        if (auto it = byName.find(n); it != byName.end())
            for (const EnemyNode& e : it->second->enemies)
                if (rules.bosses.count(e.name))
                    out.push_back("Level_Endless: \"" + n + "\" holds the boss " + e.name);
    }
    return out;
}
