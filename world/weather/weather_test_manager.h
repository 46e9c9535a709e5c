#pragma once
// Chooses the weather of each location at random when the race starts and at every location
// change, and switches the old one off after the flash. Keys 1 to 8 pick a weather (development).
#include <vector>

#include "engine/object/component.h"
#include "world/weather/weather_system.h"

class WeatherTestManager : public engine::Component {
public:
    static inline std::vector<WeatherType> types;
    static inline int prevIndex = 0;
    static inline int current = 0;

    // Switches types[prevIndex] off, then types[i] on (nothing for a negative i).
    static void SetWeather(int i);
    // The weather index for an active level and a draw of 0..99; -1 for none.
    static int WeatherFor(const std::string& activeLevel, int r);
    // Clears what outlives a race.
    static void ResetRaceState() {
        prevIndex = 0;
        current = 0;
    }

    void OnEnable() override;
    void Update() override;
    void Init();

private:
    engine::Routine SwitchOffAfterFlash();
    int Draw();
};
