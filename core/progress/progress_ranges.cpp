/*
 * Clamps or filters single records after a load: each BringIntoRange edits the record it is given
 * in place and gathers the names of the fields it had to alter. Numbers go to zero and item lists
 * lose entries; nothing is rejected as a whole. Report turns the gathered names into one warning,
 * so it is called after BringIntoRange with that same list.
 */
#include "core/progress/progress_ranges.h"

#include <cmath>
#include <set>

#include "engine/core/log.h"

namespace progress_ranges {
namespace {

// Zero itself is allowed and leaves the list alone; -3 becomes 0 and adds the name once.
void NotNegative(int& value, const char* name, std::vector<std::string>& changed) {
    if (value >= 0) return;
    value = 0;
    changed.push_back(name);
}

}  // namespace

bool DropBadItems(ProgressRecords::ItemsList& items) {
    std::set<std::string> seen;
    const size_t before = items.list.size();
    std::vector<ProgressRecords::ShopItem> kept;
    kept.reserve(before);
    // The key is copied into the set before the item is moved out, so later items are still
    // compared with intact keys. Keys A, "", B, A leave A, B in their old order, and the result is
    // true because 2 differs from 4.
    for (auto& item : items.list)
        if (!item.key.empty() && seen.insert(item.key).second) kept.push_back(std::move(item));
    items.list = std::move(kept);
    // Items are only ever removed, never replaced, so comparing lengths is enough to detect a
    // change.
    return items.list.size() != before;
}

std::vector<std::string> BringIntoRange(ProgressRecords::Game& game, int carCount) {
    std::vector<std::string> changed;
    NotNegative(game.currency, "currency", changed);
    NotNegative(game.candy, "candy", changed);
    NotNegative(game.energy, "energy", changed);
    NotNegative(game.silverKeys, "silverKeys", changed);
    NotNegative(game.goldenKeys, "goldenKeys", changed);
    NotNegative(game.boostMagnet, "boostMagnet", changed);
    NotNegative(game.boostTurbo, "boostTurbo", changed);
    NotNegative(game.boostTripleRockets, "boostTripleRockets", changed);
    NotNegative(game.boostRevive, "boostRevive", changed);
    NotNegative(game.bossLevel, "bossLevel", changed);
    NotNegative(game.StaticEnemyesKilled, "StaticEnemyesKilled", changed);
    NotNegative(game.RuningEnemyesKilled, "RuningEnemyesKilled", changed);
    NotNegative(game.FlyingEnemyesKilled, "FlyingEnemyesKilled", changed);
    NotNegative(game.totalDistance, "totalDistance", changed);
    // Valid indexes run from 0 to carCount - 1: with five cars 4 stays, while 5 and -1 both fall
    // back to car 0.
    if (game.activeCar < 0 || game.activeCar >= carCount) {
        game.activeCar = 0;
        changed.push_back("activeCar");
    }
    bool distances = false;
    // NaN compares false with everything, so d < 0 alone would let it through; isfinite catches it
    // and both infinities. The flag makes the field's name appear once however many levels were
    // reset.
    for (float& d : game.fullDistancesOnLevels)
        if (!std::isfinite(d) || d < 0) {
            d = 0;
            distances = true;
        }
    if (distances) changed.push_back("fullDistancesOnLevels");
    if (DropBadItems(game.carsBought)) changed.push_back("carsBought");
    if (DropBadItems(game.gameLevels)) changed.push_back("gameLevels");
    return changed;
}

std::vector<std::string> BringIntoRange(ProgressRecords::PlayerUpgrades& player) {
    std::vector<std::string> changed;
    if (DropBadItems(player.boughtGuns)) changed.push_back("boughtGuns");
    if (DropBadItems(player.boughtSuits)) changed.push_back("boughtSuits");
    return changed;
}

void Report(const std::string& record, const std::vector<std::string>& changed) {
    if (changed.empty()) return;
    std::string names;
    for (const auto& n : changed) names += (names.empty() ? "" : ", ") + n;
    engine::Log::Warning("Saved " + record + " held values the game can't use; brought into range: " + names);
}

}  // namespace progress_ranges
