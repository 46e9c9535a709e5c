#pragma once
// A mine: waits, wounds the car or Bob when they touch it and explodes, or explodes by itself when
// its fuse runs out. It does not move by itself.
#include "combat/projectiles/item_base.h"

namespace engine {
struct Contact;
}

class Mine : public ProjectileBase {
public:
    void Go(engine::GameObject* dir) override;
    void Move() override;
    void Explosion() override;
    void OnCollisionEnter(const engine::Contact& c) override;
    void OnTriggerEnter(const engine::Contact& c) override { OnCollisionEnter(c); }
};
