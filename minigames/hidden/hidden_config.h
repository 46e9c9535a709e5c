#pragma once
// The hidden-object game's tuning: the item kinds of the picture with their draw weights and
// what a found item pays, the time a video gives back and the time a miss costs.
#include <optional>
#include <string>
#include <vector>

#include "engine/object/component.h"

class HiddenConfig : public engine::Component {
public:
    struct HiddenItemType {
        enum class BoosterType { MAGNET = 0, TURBO = 1, TRIPLE_ROCKETS = 2, Revive = 3 };
        std::string typeName;
        std::string description;
        float chanceOfBecomingTask = 1;
        bool givesMoney = false;
        bool givesFuel = false;
        float currency = 0;
        float fuel = 0;
        bool givesBooster = false;
        BoosterType boosterType = BoosterType::MAGNET;
    };

    static constexpr const char* kResource = "minigames/hidden";

    std::vector<HiddenItemType> itemTypes;
    float buyTimeCount = 20;
    float minusTimeCount = 5;
    int buyTimePrice = 0;
    float timeForGame = 60;

    // The shipped tuning; the built-in one when the file is missing or unreadable.
    void Load();
    bool Parse(const std::string& text, std::string* error);
    void SetDefaults();
};
