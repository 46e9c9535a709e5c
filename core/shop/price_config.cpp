/*
 * Reads the economy values from asset text, turns bad numbers into 0 and fits the achievement list
 * to the saved record's fields. The World builds the object on first use through the constructor,
 * which loads first and aligns afterwards. FromText can also fill a separate object, but leaves
 * its achievement list as the text gave it.
 */
#include "core/shop/price_config.h"

#include <algorithm>
#include <memory>

#include "core/achievements/achievement_fields.h"
#include "core/config/record_ranges.h"
#include "core/config/xml.h"
#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "engine/scene/world.h"

const PriceConfig::Achievements::AchievementValue* PriceConfig::Achievements::Find(
    std::string_view entryName) const {
    for (const auto& entry : achievementsList)
        if (entry.name == entryName) return &entry;
    return nullptr;
}

bool PriceConfig::FromText(std::string_view text, PriceConfig& out, std::string_view source) {
    std::string error;
    auto loaded = XML::Deserialize<PriceConfig>(text, &error, source);
    if (!loaded) {
        engine::Log::Warning("The economy values " + std::string(source) + " can't be read (" + error +
                             "); they are empty");
        return false;
    }
    // Prices, amounts, goals and rewards are never negative.
    auto changed = record_ranges::NotNegativeFields(*loaded);
    if (!changed.empty())
        engine::Log::Warning("The economy values " + std::string(source) +
                             " hold negative or unusable numbers (" + record_ranges::Describe(changed) +
                             "); they count as 0");
    // The target is replaced only here, after parsing and correction, so a failed read leaves it
    // as it was.
    out = std::move(*loaded);
    return true;
}

PriceConfig::PriceConfig(engine::World&) {
    if (auto text = engine::Resources::LoadText(kAssetName)) FromText(*text, *this, kAssetName);
    // Runs even when loading failed, so each record field still finds an entry, with goal and
    // reward 0.
    SetupAchievements();
}

PriceConfig& PriceConfig::instance() { return engine::World::Current().Service<PriceConfig>(); }

void PriceConfig::ResetInstance() { engine::World::Current().DropService<PriceConfig>(); }

void PriceConfig::SetupAchievements(const std::vector<std::string>& fieldNames) {
    auto& list = achievements.achievementsList;
    for (const std::string& field : fieldNames) {
        if (!achievements.Find(field)) {
            Achievements::AchievementValue entry;
            entry.name = field;
            list.push_back(std::move(entry));
        }
    }
    // Existing entries keep their order and new ones follow: fields a, b and list b, x give b, x,
    // a after the loop, then b, a here.
    std::erase_if(list, [&](const Achievements::AchievementValue& entry) {
        return std::find(fieldNames.begin(), fieldNames.end(), entry.name) == fieldNames.end();
    });
}

void PriceConfig::SetupAchievements() { SetupAchievements(AchievementRecordFieldNames()); }
