#pragma once
// The tuning of the fortune wheel, from content/minigames/fortune.xml: the sectors in wheel order
// (prize and weight), the spin's length and curve, and the reward flights.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "minigames/fortune/fortune_sector.h"

// The fraction of the spin angle already turned at a normalised time 0..1 (keys joined linearly).
struct SpinCurve {
    std::vector<std::pair<float, float>> keys;  // (time, value), by time
    float Evaluate(float t) const;
};

struct FortuneSectorSettings {
    FortuneSector::SectorType type = FortuneSector::SectorType::Coins;
    int amount = 0;
    int weight = 1;  // 0..255
};

struct FortuneSettings {
    static constexpr const char* kResource = "minigames/fortune";

    std::vector<FortuneSectorSettings> sectors;
    float spinSeconds = 5;
    float zeroSectorAngle = 0;
    float omission = 0.6f;
    float minTouchRadius = 60;
    float ignoreMoveLessThan = 1;
    SpinCurve spinCurve;
    float boosterFlightSeconds = 0.9f;
    float boosterFlightBend = 160;

    // Reads the file; a missing or broken file logs one line and gives the built-in wheel.
    static FortuneSettings Load();
    static std::optional<FortuneSettings> Parse(const std::string& text, std::string* error);
    static FortuneSettings Defaults();
};
