#pragma once
// The gun in Bob's hands: picks the muzzle of the active gun for Bob, turns toward his target
// within a forward cone (60 degrees down to 30 up), and kicks on every shot.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"

namespace engine {
class GameObject;
}
class PlayerController;

class PlayerGun : public engine::Component {
public:
    struct GunShootPoint {
        std::string gunName;
        engine::Handle<engine::GameObject> shootPoint;
    };
    std::vector<GunShootPoint> shootsPoints;
    engine::Handle<engine::GameObject> ShootPoint;
    float ForvardAngle = 60;
    float AngularSpeed = 15;
    engine::Vec3 dir{1, 0, 0};
    float angle = 0;
    bool canShoot = true;

    // The aim for a direction: its angle clamped to -ForvardAngle .. ForvardAngle / 2.
    float AimAngle(engine::Vec2 direction) const;
    void Aim();

    void Start() override;
    void Update() override;

private:
    engine::Handle<PlayerController> _controller;
};

// An empty component of Bob's template.
class PlayerSuperSkillController : public engine::Component {};
