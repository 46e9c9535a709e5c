#pragma once
#include <string>
#include <vector>

#include "core/progress/achievements_record.h"
#include "core/progress/energy_records.h"
#include "core/progress/game_record.h"
#include "core/progress/items_list.h"
#include "core/progress/levels_record.h"
#include "core/progress/player_records.h"
#include "core/progress/progress_base.h"
#include "core/progress/settings_records.h"
#include "core/progress/starting_catalogue.h"
#include "core/progress/statistics_record.h"

// The player's whole saved state. One instance for the life of the process, reached through the
// static accessors; each of the twelve records is stored as its own preference entry.
class Progress : public ProgressBase<Progress> {
public:
    using Game = ProgressRecords::Game;
    using CarUpgrades = ProgressRecords::CarUpgrades;
    using PlayerUpgrades = ProgressRecords::PlayerUpgrades;
    using PremiumItems = ProgressRecords::PremiumItems;
    using Levels = ProgressRecords::Levels;
    using PackInfo = ProgressRecords::PackInfo;
    using LevelInfo = ProgressRecords::LevelInfo;
    using Review = ProgressRecords::Review;
    using Settings = ProgressRecords::Settings;
    using Statistics = ProgressRecords::Statistics;
    using Achievements = ProgressRecords::Achievements;
    using EnergyConfig = ProgressRecords::EnergyConfig;
    using Notifications = ProgressRecords::Notifications;
    using Tutorial = ProgressRecords::Tutorial;
    using ItemsList = ProgressRecords::ItemsList;
    using ShopItem = ProgressRecords::ShopItem;
    using PlayerSuitsList = ProgressRecords::PlayerSuitsList;
    using PlayerSuit = ProgressRecords::PlayerSuit;
    using IDLastSend = ProgressRecords::IDLastSend;

    static constexpr int kCarCount = 5;

    // Record accessors: get the live record; the overload with a value replaces the whole record.
    static Game& game() { return instance().p_game; }
    static void game(Game value) { instance().p_game = std::move(value); }
    static std::vector<CarUpgrades>& cars() { return instance().p_cars; }
    static void cars(std::vector<CarUpgrades> value);
    static PlayerUpgrades& Player() { return instance().p_player; }
    static void Player(PlayerUpgrades value) { instance().p_player = std::move(value); }
    static PremiumItems& premium() { return instance().p_premium; }
    static void premium(PremiumItems value) { instance().p_premium = std::move(value); }
    static Levels& levels() { return instance().p_levels; }
    static void levels(Levels value) { instance().p_levels = std::move(value); }
    static Review& review() { return instance().p_review; }
    static void review(Review value) { instance().p_review = std::move(value); }
    static Settings& settings() { return instance().p_settings; }
    static void settings(Settings value) { instance().p_settings = std::move(value); }
    static Statistics& statistics() { return instance().p_statistics; }
    static void statistics(Statistics value) { instance().p_statistics = std::move(value); }
    static Achievements& achievements() { return instance().p_achievements; }
    static void achievements(Achievements value) { instance().p_achievements = std::move(value); }
    static EnergyConfig& gameEnergy() { return instance().p_gameEnergy; }
    static void gameEnergy(EnergyConfig value) { instance().p_gameEnergy = std::move(value); }
    static Notifications& notifications() { return instance().p_notifications; }
    static void notifications(Notifications value) { instance().p_notifications = std::move(value); }
    static Tutorial& tutorial() { return instance().p_tutorial; }
    static void tutorial(Tutorial value) { instance().p_tutorial = std::move(value); }

    // The upgrades of car i (an index outside the array is logged and gives the nearest car).
    static CarUpgrades& GetCar(int i);
    // The upgrades of the car at game.activeCar.
    static CarUpgrades& Car() { return GetCar(game().activeCar); }
    static void Car(CarUpgrades value) { GetCar(game().activeCar) = std::move(value); }

    // Grants the starting items once (while game.settingsApplied is false). Only names missing
    // from the lists are added, so a partly loaded profile gets no duplicate entries.
    void BringLoadedIntoRange() override;
    void SetupStartingProgressData() override;
    // Deletes every preference entry, commits, and gives every record its defaults.
    void Reset();
    // Reset, then the starting data.
    static void ResetProgress();

    // The catalogue that the starting data read.
    static void SetStartingCatalogue(StartingCatalogueSource source);

    Progress();
    // The World's instance: loaded from the World's preference store.
    explicit Progress(engine::World& world);

private:
    friend class ProgressBase<Progress>;

    template <class V>
    void StoredFields(V& v) {
        v("p_game", p_game);
        v("p_cars", p_cars);
        v("p_player", p_player);
        v("p_premium", p_premium);
        v("p_levels", p_levels);
        v("p_review", p_review);
        v("p_settings", p_settings);
        v("p_statistics", p_statistics);
        v("p_achievements", p_achievements);
        v("p_gameEnergy", p_gameEnergy);
        v("p_notifications", p_notifications);
        v("p_tutorial", p_tutorial);
    }

    Game p_game;
    std::vector<CarUpgrades> p_cars;
    PlayerUpgrades p_player;
    PremiumItems p_premium;
    Levels p_levels;
    Review p_review;
    Settings p_settings;
    Statistics p_statistics;
    Achievements p_achievements;
    EnergyConfig p_gameEnergy;
    Notifications p_notifications;
    Tutorial p_tutorial;
};
