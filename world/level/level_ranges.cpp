/*
 * Checks level records and either repairs a bad number or drops the whole record. Each
 * BringIntoRange overload runs its lists through Filter, whose keep function decides on one
 * element and calls the small repair helpers for its numbers. Every repair or drop adds a path
 * such as "objects[2].damage" to one shared list, which is returned and can be passed to Report.
 * Values without a sensible replacement, such as positions, cost the record its place; the others
 * get a default or the nearest limit.
 */
#include "world/level/level_ranges.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/config/record_ranges.h"
#include "engine/core/log.h"

using namespace GameNode;

namespace level_ranges {

namespace {

using Changes = std::vector<std::string>;

// No count, health, force or multiplier of a level record goes past this.
constexpr float kLargest = 1e6f;
// As large as kLargest, but an integer so that Count can clamp without converting.
constexpr int32_t kLargestCount = 1000000;

// Both signs are fine and kFarthest itself still passes; NaN and infinity fail.
bool Near(float v) { return std::isfinite(v) && std::fabs(v) <= kFarthest; }
bool Near(Vec2 v) { return Near(v.x) && Near(v.y); }

// One bad corner fails the whole outline, while a collider with no vertices passes.
bool OutlineNear(const Collider& c) {
    return std::all_of(c.vertices.begin(), c.vertices.end(), [](Vec2 v) { return Near(v); });
}

// Writing the value and noting its path together keeps a repair from going unreported.
void Set(float& value, float to, const std::string& path, Changes& out) {
    value = to;
    out.push_back(path);
}

// 0 when negative or not finite, kLargest when above it.
void Amount(float& value, const std::string& path, Changes& out) {
    // NaN compares false with everything, so without the isfinite test it would pass both
    // branches. Infinity lands here too: it becomes 0, while 1e7 becomes kLargest.
    if (!std::isfinite(value) || value < 0)
        Set(value, 0, path, out);
    else if (value > kLargest)
        Set(value, kLargest, path, out);
}

void Count(int32_t& value, const std::string& path, Changes& out) {
    // Returns early so that an unchanged value isn't reported. -3 becomes 0 and 2000000 becomes
    // 1000000.
    if (value >= 0 && value <= kLargestCount) return;
    value = std::clamp(value, 0, kLargestCount);
    out.push_back(path);
}

// 1 when negative or not finite, kLargest when above it.
void Multiplier(float& value, const std::string& path, Changes& out) {
    // Zero is kept. The fallback is 1, which leaves the multiplied value as it was.
    if (!std::isfinite(value) || value < 0)
        Set(value, 1, path, out);
    else if (value > kLargest)
        Set(value, kLargest, path, out);
}

// Also used for probabilities. 1.5 becomes 1 and -0.2 becomes 0, but a value that isn't finite
// becomes 1, so a broken color channel is full rather than black.
void Channel(float& value, const std::string& path, Changes& out) {
    if (!std::isfinite(value))
        Set(value, 1, path, out);
    else if (value < 0 || value > 1)
        Set(value, std::clamp(value, 0.0f, 1.0f), path, out);
}

void InRange(Color& c, const std::string& path, Changes& out) {
    Channel(c.r, path + ".r", out);
    Channel(c.g, path + ".g", out);
    Channel(c.b, path + ".b", out);
    Channel(c.a, path + ".a", out);
}

// A negative scale mirrors the sprite, which decor uses; only a scale that isn't a number goes.
void InRange(Sprite& s, const std::string& path, Changes& out) {
    // Zero and negative scales pass; a scale beyond kFarthest is reset to 1 like one that isn't
    // finite.
    if (!Near(s.scale.x)) Set(s.scale.x, 1, path + ".scale.x", out);
    if (!Near(s.scale.y)) Set(s.scale.y, 1, path + ".scale.y", out);
    InRange(s.color, path + ".color", out);
}

// Keeps the elements `keep` accepts (it may bring their numbers into range), naming each dropped.
template <class T, class Keep>
void Filter(std::vector<T>& list, const std::string& name, Changes& out, Keep keep) {
    std::vector<T> kept;
    kept.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        // The index is the one in the incoming list, so paths match the source data even after
        // drops: if element 1 goes, the next is still reported as [2].
        const std::string path = name + "[" + std::to_string(i) + "]";
        if (keep(list[i], path))
            kept.push_back(std::move(list[i]));
        else
            out.push_back(path + " (dropped)");
    }
    // Kept elements were moved out of the old list, so it has to be replaced even when nothing was
    // dropped.
    list = std::move(kept);
}

void DropEmptyNames(std::vector<std::string>& names, const std::string& name, Changes& out) {
    Filter(names, name, out, [](const std::string& n, const std::string&) { return !n.empty(); });
}

bool KeepDecor(DecorNode& d, const std::string& path, Changes& out) {
    // The drop test comes before any repair, here and in the other keep functions, so a dropped
    // record is reported once and not also for its numbers.
    if (!Near(d.position) || !Near(d.rotation)) return false;
    InRange(d.sprite, path + ".sprite", out);
    InRange(d.color, path + ".color", out);
    return true;
}

bool KeepObject(ObjectNode& o, const std::string& path, Changes& out) {
    if (!Near(o.position) || !Near(o.rotation) || !OutlineNear(o.collider)) return false;
    // Unlike Amount, this doesn't let zero stand: a mass of 0 becomes 1.
    if (!std::isfinite(o.rigidBodyMass) || o.rigidBodyMass <= 0)
        Set(o.rigidBodyMass, 1, path + ".rigidBodyMass", out);
    else if (o.rigidBodyMass > kLargest)
        Set(o.rigidBodyMass, kLargest, path + ".rigidBodyMass", out);
    Amount(o.damage, path + ".damage", out);
    Amount(o.health, path + ".health", out);
    Amount(o.explosionForce, path + ".explosionForce", out);
    Amount(o.explosionRadius, path + ".explosionRadius", out);
    Count(o.particle, path + ".particle", out);
    // Decor inside an object is checked on its own, so a bad piece is dropped and the object
    // stays. Its path nests, as in "objects[2].decors[0].color.r".
    Filter(o.decors, path + ".decors", out,
           [&](DecorNode& d, const std::string& at) { return KeepDecor(d, at, out); });
    return true;
}

bool KeepCollectible(CollectibleNode& c, const std::string& path, Changes& out) {
    if (!Near(c.position) || !Near(c.rotation) || !OutlineNear(c.collider)) return false;
    Count(c.amount, path + ".amount", out);
    InRange(c.sprite, path + ".sprite", out);
    return true;
}

bool KeepEnemy(EnemyNode& e, const std::string& path, Changes& out) {
    // An enemy without a name or a usable place is dropped, since no default could stand in for
    // either.
    if (e.name.empty() || !Near(e.position) || !Near(e.rotation)) return false;
    Multiplier(e.healthMultipl, path + ".healthMultipl", out);
    Multiplier(e.damageMultipl, path + ".damageMultipl", out);
    return true;
}

}  // namespace

std::vector<std::string> BringIntoRange(PatternNode& p) {
    Changes out;
    // All four points are needed for the segment, so one bad point drops it whole.
    Filter(p.grounds, "grounds", out, [](const GroundNode& g, const std::string&) {
        return Near(g.position) && Near(g.P1) && Near(g.P2) && Near(g.P3);
    });
    Filter(p.decors, "decors", out,
           [&](DecorNode& d, const std::string& at) { return KeepDecor(d, at, out); });
    Filter(p.objects, "objects", out,
           [&](ObjectNode& o, const std::string& at) { return KeepObject(o, at, out); });
    Filter(p.collectibles, "collectibles", out,
           [&](CollectibleNode& c, const std::string& at) { return KeepCollectible(c, at, out); });
    Filter(p.enemies, "enemies", out,
           [&](EnemyNode& e, const std::string& at) { return KeepEnemy(e, at, out); });
    Filter(p.triggers, "triggers", out, [](const TriggerNode& t, const std::string&) {
        return Near(t.position) && OutlineNear(t.collider);
    });
    Filter(p.otherPrefabs, "otherPrefabs", out,
           [](const OtherPrefabNode& o, const std::string&) { return !o.name.empty() && Near(o.position); });
    DropEmptyNames(p.randomNames, "randomNames", out);
    return out;
}

std::vector<std::string> BringIntoRange(LevelNode& level) {
    Changes out;
    DropEmptyNames(level.patternNames, "patternNames", out);
    return out;
}

std::vector<std::string> BringIntoRange(EndlessAIs& table) {
    Changes out;
    Filter(table.settings, "settings", out, [&](EndlessAISettings& s, const std::string& at) {
        // Area only has to be finite; kFarthest doesn't apply, so a range reaching beyond it is
        // kept.
        if (s.AIName.empty() || !std::isfinite(s.Area.x) || !std::isfinite(s.Area.y)) return false;
        Multiplier(s.HealthMultiplier, at + ".HealthMultiplier", out);
        Multiplier(s.DamageMultiplier, at + ".DamageMultiplier", out);
        Channel(s.AppearenceProbability, at + ".AppearenceProbability", out);
        return true;
    });
    Filter(table.maxPerDistance, "maxPerDistance", out,
           [&](EndlessAIMaxPerDistance& m, const std::string& at) {
               if (!std::isfinite(m.Area.x) || !std::isfinite(m.Area.y)) return false;
               // Zero counts as unset and gets the default spacing, as negatives do. Positive
               // values have no upper limit here.
               if (m.MaxCount <= 0) {
                   m.MaxCount = EndlessAIMaxPerDistance::kDefaultSpacing;
                   out.push_back(at + ".MaxCount");
               }
               return true;
           });
    return out;
}

std::vector<std::string> BringIntoRange(ScrapsDynamicSettings& settings) {
    Changes out;
    Filter(settings.list, "list", out, [&](ScrapDynamic& s, const std::string& at) {
        if (s.name.empty() || !OutlineNear(s.collider)) return false;
        InRange(s.sprite, at + ".sprite", out);
        return true;
    });
    return out;
}

// Says nothing when the list is empty. The number is that of list entries, so a dropped record
// counts as one, and a record with three repaired numbers as three.
void Report(const std::vector<std::string>& changed, const std::string& source) {
    if (changed.empty()) return;
    engine::Log::Warning(source + ": " + std::to_string(changed.size()) +
                         (changed.size() == 1 ? " value makes" : " values make") +
                         " no sense for the game and " + (changed.size() == 1 ? "was" : "were") +
                         " brought into range or dropped (" + record_ranges::Describe(changed) + ")");
}

}  // namespace level_ranges
