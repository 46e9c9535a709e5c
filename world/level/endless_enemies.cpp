// Enemies of the endless run: one per step of a pattern's width, at random points of its strips,
// kinds drawn from the table entries whose range holds the whole pattern, at most one boss, and
// none while an earlier one lives or is still ahead.
#include <algorithm>

#include "engine/core/log.h"
#include "world/level/level_generator.h"

using engine::Vec2;
using namespace GameNode;

namespace {
constexpr float kThousand = 1000;
constexpr float kDefaultStep = 100;
constexpr float kAboveGround = 10;
bool StandsHigher(const std::string& name) { return name == "Dcr_Enemy_02" || name == "Dcr_Senti_01"; }
}  // namespace

// True while no new boss may be placed: on a looped pattern, or until the camera reaches the last
// boss's x. With that boss at 5000, a camera at 4200 still blocks another. Without a camera only
// the loop flag counts.
bool LevelGenerator::BossLivesOrWaits() const {
    if (patternIsLooped) return true;
    const engine::Camera* camera = followCamera.Get();
    return camera && camera->transform().position().x < lastBossX_;
}

// The list must not be empty, since the first strip is the fallback. Both comparisons are strict,
// so the very start of the first strip is reached through that fallback. The result refers into
// the list passed in.
const GroundNode& LevelGenerator::getNearestGround(const std::vector<GroundNode>& nodes, float realPosition) {
    for (const GroundNode& g : nodes)
        if (g.position.x < realPosition && realPosition < g.position.x + g.P3.x) return g;
    return nodes.front();
}

Vec2 LevelGenerator::getBezierCoordinates(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    // The weights add up to 1: t = 0 gives p0, t = 1 gives p3, and t = 0.5 weighs the points 1/8,
    // 3/8, 3/8, 1/8.
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

std::vector<EnemyNode> LevelGenerator::GenerateEnemiesOnPattern(const std::vector<GroundNode>& groundList) {
    std::vector<EnemyNode> result;
    if (groundList.empty()) return result;
    const std::vector<GroundNode> grounds = groundList;
    // Takes the strips to be in order from left to right, already in world coordinates.
    const float minX = grounds.front().position.x;
    const float maxX = grounds.back().position.x + grounds.back().P3.x;
    engine::Random random = MakeRandom();

    float step = kDefaultStep;
    for (const auto& m : endlessAis.maxPerDistance) {
        // The first entry whose end reaches past the pattern decides, so entries need ascending
        // ends. For a pattern ending 12500 units into the run, an entry ending at 10 is passed
        // over and one ending at 20 is used. If its spacing is not positive, the default stays and
        // the search still stops.
        if (maxX - kEndlessStartX <= m.Area.y * kThousand) {
            if (m.MaxCount > 0)
                step = static_cast<float>(m.MaxCount);
            else
                engine::Log::Warning("EndlessAIs: a spacing of " + std::to_string(m.MaxCount) +
                                     " is not used");
            break;
        }
    }
    std::vector<const EndlessAISettings*> candidates;
    for (const auto& s : endlessAis.settings)
        if (minX - kEndlessStartX > s.Area.x * kThousand && maxX - kEndlessStartX < s.Area.y * kThousand)
            candidates.push_back(&s);
    auto isBoss = [&](const std::string& name) {
        return std::find(bossesNames.begin(), bossesNames.end(), name) != bossesNames.end();
    };
    const bool allBosses =
        std::all_of(candidates.begin(), candidates.end(), [&](auto* c) { return isBoss(c->AIName); });

    // One boss at a time: none joins while another lives or has yet to be met.
    bool bossPlaced = BossLivesOrWaits();
    for (float x = minX; x < maxX && !candidates.empty();) {
        // Needed for the loop to end: the redraw below does not advance x, so with only bosses to
        // draw it would repeat forever.
        if (bossPlaced && allBosses) break;  // nothing left that may be drawn
        const EndlessAISettings& pick = *candidates[random.Range(0, static_cast<int>(candidates.size()))];
        if (bossPlaced && isBoss(pick.AIName)) continue;
        EnemyNode e;
        e.name = pick.AIName;
        e.healthMultipl = pick.HealthMultiplier;
        e.damageMultipl = pick.DamageMultiplier;
        e.rotation = 0;
        const GroundNode& g = getNearestGround(grounds, x);
        const float t = static_cast<float>(random.Range(10, 90)) / 100.0f;
        // x only selects the strip; t puts the enemy at a random point of it, away from both ends.
        // Enemies sharing a strip can thus come out in any order, which is why the list is sorted
        // at the end.
        e.position = getBezierCoordinates({0, 0}, g.P1, g.P2, g.P3, t) + g.position + Vec2{0, kAboveGround};
        if (StandsHigher(e.name)) e.position.y += kAboveGround;
        result.push_back(std::move(e));
        if (isBoss(pick.AIName)) {
            bossPlaced = true;
            // Kept beyond this call, so BossLivesOrWaits holds back bosses in later patterns too.
            lastBossX_ = result.back().position.x;
        }
        x += step;
    }
    std::stable_sort(result.begin(), result.end(), PositionComparer::Less{});
    return result;
}
