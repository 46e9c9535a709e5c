#pragma once
#include <vector>

#include "engine/core/event.h"

// The fuel itself: up to the maximum in `volume`, gifts above it in `overVolume`.
struct FuelBarrel {
    float volume = 0;
    float overVolume = 0;
    float minVolume = 0;
    float maxVolume = 0;
    // Raised after a change with volume / maxVolume.
    engine::Event<float> callback;

    // The fuel: volume plus overVolume.
    float Volume() const { return volume + overVolume; }
    // Sets volume, leaving overVolume alone.
    void Volume(float value) {
        volume = value;
        Raise();
    }
    // Takes value (adds for a negative one); what goes above the maximum lands in overVolume.
    // Returns how much the fuel went down.
    float Use(float value) {
        float old = volume + overVolume;
        float v = old - value;
        volume = v < minVolume ? minVolume : (v > maxVolume ? maxVolume : v);
        overVolume = v > maxVolume ? v - maxVolume : 0;
        Raise();
        return old - volume;
    }
    float Restore(float value) { return Use(-value); }

private:
    void Raise() { callback.Raise(maxVolume != 0 ? volume / maxVolume : 0.0f); }
};

// The working copy of the fuel economy values.
struct FuelConfig {
    int maximum = 50;
    int eachStart = 5;
    int eachStartEndless = 10;
    int restoreTime = 3;  // minutes per unit
    std::vector<int> values = std::vector<int>(5, 0);
    std::vector<int> prices = std::vector<int>(5, 0);
};
