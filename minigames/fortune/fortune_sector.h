#pragma once
// One sector of the fortune wheel: what it pays. A press on it asks for a spin like the spin button.
#include "engine/core/handle.h"
#include "engine/object/component.h"

class Fortune;

class FortuneSector : public engine::Component {
public:
    enum class SectorType { Coins = 0, Magnet = 1, Turbo = 2, TripleRockets = 3, Revive = 4 };

    void Awake() override;
    // The press on the sector: the spin request of the wheel's screen.
    void OnPress();

    engine::Handle<Fortune> fortune;  // found in the scene when not linked
    engine::Handle<engine::GameObject> staticPart;
    SectorType sectorType = SectorType::Coins;
    int amount = 0;
};

const char* SectorTypeName(FortuneSector::SectorType type);
