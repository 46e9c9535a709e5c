#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"

// The pool of suit-skill actors: stacks of copies by template name that never grow. When every copy
// of a name is busy, a fresh copy is made outside the pool.
class NewPool : public engine::Component {
public:
    static constexpr const char* AirStrikeRocketName = "AirStrikeRocket";
    static constexpr const char* DroneBulletName = "DronesBullet";
    static constexpr const char* Lighting = "Lighting";
    static constexpr const char* StormCloud = "StormCloud";
    static constexpr const char* Drone = "Drone";
    static constexpr const char* WarPlane = "WarPlane";
    static constexpr const char* Dcr_Randomiser = "Dcr_Randomiser";

    // The copies per name, the most recently pushed last (taken from the back first).
    std::map<std::string, std::vector<engine::Handle<engine::GameObject>>> pool;
    engine::Handle<engine::GameObject> storageOnScene;  // the object made for a new pool

    // The pool of the scene: the one found there, otherwise a new object "NewPool" that also holds the
    // copies.
    static NewPool& instance();
    static NewPool* existing();

    // Preloads every skill actor.
    void Init();
    // Makes count inactive copies of the template; a name is added once.
    void Add(const std::string& name, int count);
    // A free copy, inactive, for the caller to place and activate; a fresh copy outside the pool when
    // all are busy; none for unknown names.
    engine::GameObject* Get(const std::string& name);

    void OnDestroy() override;

private:
    engine::GameObject* Storage();
};
