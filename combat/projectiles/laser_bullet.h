#pragma once
// The enemies' laser bullet: flies straight and wounds the car or Bob when its flight line crosses
// them; it stops on the ground.
#include "combat/projectiles/item_base.h"

class LaserBullet : public ProjectileBase {
public:
    void Go(engine::GameObject* dir) override;
    void Move() override;
    void Explosion() override;

private:
    uint32_t _layerCast = 0;
};
