#pragma once
// Bob's bullet: flies straight, stops harmlessly on walls ("Constructions") and damages what else
// its flight line crosses.
#include "combat/damage_info.h"
#include "combat/projectiles/item_base.h"

class Bullet : public ProjectileBase {
public:
    DamageInfo Info;

    void Go(engine::GameObject* dir) override;
    void Move() override;
    void Explosion() override;

private:
    uint32_t _layerCast = 0, _wallLayerCast = 0;
};
