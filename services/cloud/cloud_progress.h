#pragma once
// The cloud copy of the whole saved state: the twelve records of Progress in one XML text, root
// "CloudProgress", one child per record in the order below, each written as its local entry is.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/progress/progress.h"

struct CloudProgress {
    static constexpr std::string_view kXmlName = "CloudProgress";

    Progress::Game game;
    std::vector<Progress::CarUpgrades> cars;
    Progress::PlayerUpgrades player;
    Progress::PremiumItems premium;
    Progress::Levels levels;
    Progress::Review review;
    Progress::Settings settings;
    Progress::Statistics statistics;
    Progress::Achievements achievements;
    Progress::EnergyConfig gameEnergy;
    Progress::Notifications notifications;
    Progress::Tutorial tutorial;

    template <class V>
    void Fields(V& v) {
        v("game", game);
        v("cars", cars);
        v("player", player);
        v("premium", premium);
        v("levels", levels);
        v("review", review);
        v("settings", settings);
        v("statistics", statistics);
        v("achievements", achievements);
        v("gameEnergy", gameEnergy);
        v("notifications", notifications);
        v("tutorial", tutorial);
    }

    // The current state's records.
    static CloudProgress FromCurrent();
    std::string ToXml() const;
    // The level number the copy stands at (pack and level counted over all packs).
    int LevelNumber() const;
};

// Reads a cloud copy and checks it before anything may use it: well-formed, root "CloudProgress",
// all twelve records there (none nil), every value readable, exactly five cars, and no counter
// (money, items, boosters, distances, kills, upgrade levels, fuel) below zero. Nothing, with the
// reason in why, when any of that fails.
std::optional<CloudProgress> ReadCloudProgress(std::string_view text, std::string* why = nullptr);

// Replaces all twelve records of the current state with the copy's.
void ReplaceLocalProgress(const CloudProgress& copy);
