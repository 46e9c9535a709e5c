#pragma once
// The economy values: the fuel barrel's costs and limits, the fuel packs, the first-login reward
// and the goals, rewards and texts of the classic achievements. Loaded once per run from the data
// asset "PriceConfigSettings".
#include <string>
#include <string_view>
#include <vector>

#include "core/config/xml_fields.h"

namespace engine {
class World;
}

class PriceConfig {
public:
    struct Energy {
        static constexpr std::string_view kXmlName = "Energy";
        int fuelPack1 = 0, fuelPack2 = 0, fuelPack3 = 0, fuelPack4 = 0;  // fuel units of the packs
        int fuelPack1Price = 0, fuelPack2Price = 0, fuelPack3Price = 0, fuelPack4Price = 0;  // coins
        std::string fuelPack2Benefit, fuelPack3Benefit, fuelPack4Benefit;
        int eachStart = 0;         // fuel a race costs
        int eachStartEndless = 0;  // fuel an endless run costs
        int restoreTime = 0;       // minutes per refilled unit
        int maxValue = 0;          // the barrel's maximum
        int fb = 0;                // added to the maximum once the gift box is open
        int CoinsSent = 0;         // coins of the result window's send button
        template <class V>
        void Fields(V& v) {
            v("fuelPack1", fuelPack1);
            v("fuelPack2", fuelPack2);
            v("fuelPack3", fuelPack3);
            v("fuelPack4", fuelPack4);
            v("fuelPack1Price", fuelPack1Price);
            v("fuelPack2Price", fuelPack2Price);
            v("fuelPack3Price", fuelPack3Price);
            v("fuelPack4Price", fuelPack4Price);
            v("fuelPack2Benefit", fuelPack2Benefit);
            v("fuelPack3Benefit", fuelPack3Benefit);
            v("fuelPack4Benefit", fuelPack4Benefit);
            v("eachStart", eachStart);
            v("eachStartEndless", eachStartEndless);
            v("restoreTime", restoreTime);
            v("maxValue", maxValue);
            v("fb", fb);
            v("CoinsSent", CoinsSent);
        }
    };

    struct Facebook {
        static constexpr std::string_view kXmlName = "Facebook";
        std::string amountPrefix;  // put before the reward in the first-login offer
        int FirstLoginReward = 0;  // coins paid once after the first social login
        template <class V>
        void Fields(V& v) {
            v("amountPrefix", amountPrefix);
            v("FirstLoginReward", FirstLoginReward);
        }
    };

    struct Achievements {
        struct AchievementValue {
            static constexpr std::string_view kXmlName = "AchievementValue";
            std::string name;         // a field of Progress::Achievements
            std::string fullName;     // display name
            std::string description;  // display text; "{X}" stands for the goal
            float value = 0;          // the goal
            int reward = 0;           // coins
            template <class V>
            void Fields(V& v) {
                v("name", name);
                v("fullName", fullName);
                v("description", description);
                v("value", value);
                v("reward", reward);
            }
        };
        static constexpr std::string_view kXmlName = "Achievements";
        std::vector<AchievementValue> achievementsList;
        template <class V>
        void Fields(V& v) {
            v("achievementsList", achievementsList);
        }
        // The first entry with that name, or nullptr.
        const AchievementValue* Find(std::string_view entryName) const;
    };

    static constexpr std::string_view kXmlName = "PriceConfig";
    static constexpr const char* kAssetName = "PriceConfigSettings";

    Energy energy;
    Facebook facebook;
    Achievements achievements;

    template <class V>
    void Fields(V& v) {
        v("energy", energy);
        v("facebook", facebook);
        v("achievements", achievements);
    }

    // The economy values, loaded on first use (empty ones when the asset is missing or
    // unreadable), with the achievement list set in step with the saved achievement record.
    static PriceConfig& instance();  // the current World's (made on first use)
    static void ResetInstance();     // the next use loads again
    PriceConfig() = default;
    explicit PriceConfig(engine::World& world);  // the World's, loaded from the asset
    static bool FromText(std::string_view text, PriceConfig& out, std::string_view source = {});

    // Keeps one entry per field of the saved achievement record: appends an empty entry (goal 0)
    // for each field the list lacks, in field order, then drops entries that name no field.
    void SetupAchievements(const std::vector<std::string>& fieldNames);
    void SetupAchievements();  // with the fields of Progress::Achievements
};
