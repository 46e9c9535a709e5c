#pragma once
#include <string>

#include "race/pools/pool_base.h"

// The race's effects pool: particle effects and small objects, preloaded while the race loads.
class Pool : public PoolBase {
public:
    enum class Particles {
        none = 0,
        rocketSmoke = 1,
        rocketExplosion = 2,
        rocketGroundExplosion = 3,
        bulletHit = 4,
        explosionRed = 5,
        smokePuff = 6,
        explosionBlue = 7,
        spikes = 8,
        lasereffect = 9,
        electricityShock = 10,
    };
    enum class Objects {
        none = 0,
        helicopter = 1,
        inCarTrigger = 2,
        BerzerkEffect = 3,
        Bar = 4,
        Flaffy = 5,
        BerzerkerBonus = 6,
        RestoreBonus = 7,
        TripleRockets = 8,
        EnergyField = 9,
        TurboBonus = 10,
        TurboEffect = 11,
        RepairEffect = 12,
        BallAnimWrapper = 13,
        ReviveBonus = 14,
        BossShield = 15,
        BossShockBullet = 16,
    };

    bool init = false;
    bool isCached = false;  // found in the scene rather than made
    std::string defaultLayer = "Particles";

    // The pool of the scene: the one found there, otherwise a new object "Pool".
    static Pool& instance();
    // The pool if one exists; never makes one.
    static Pool* existing();
    // Fills the pool once with every effect and object it keeps.
    static void Init();

    // Template names; empty for none and for values outside the tables.
    static std::string Name(Particles particle);
    static std::string Name(Objects object);

    // Spawns a copy at a position or on a followed object and puts its renderers on the layer
    // (the default layer when empty). None while no pool exists.
    static engine::GameObject* Animate(const std::string& name, engine::Vec3 position,
                                       const std::string& layer = "");
    static engine::GameObject* Animate(Particles particle, engine::Vec3 position,
                                       const std::string& layer = "");
    static engine::GameObject* Animate(const std::string& name, engine::GameObject* followed,
                                       const std::string& layer = "");
    static engine::GameObject* Animate(Particles particle, engine::GameObject* followed,
                                       const std::string& layer = "");
    static void SetParticleSystemSortingLayer(engine::GameObject* g, const std::string& layer);

    void OnDestroy() override;

private:
};
