#pragma once
// Enemy objects that stand for several looks: a constructor that shows one of its child enemies by
// name, and a colour changer that shows one numbered set of parts.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"

class EnemyController;

class EnemyConstructor : public engine::Component {
public:
    std::string Name = "Dcr_Enemy_01";
    engine::Handle<EnemyController> controller;

    const std::vector<engine::Handle<EnemyController>>& Childs();
    // Kills the shown enemy (the revive helicopter clears the way).
    void DestroyEnemy();
    // Subscribes DestroyEnemy to the race's revive event.
    void Listen(engine::Event<>& reviveEvent);

    void Awake() override;
    void OnEnable() override;

private:
    std::vector<engine::Handle<EnemyController>> _childs;
    bool gathered_ = false;
    engine::Subscription revive_;
};

class EnemyColorChanger : public engine::Component {
public:
    struct ColorSet {
        std::string name;
        std::vector<engine::Handle<engine::GameObject>> objects;
    };
    std::vector<ColorSet> colorSets;
    int fraction = 1;  // the set shown, from 1; 0 hides every set

    void ChangeColors();
};

// A random pilot figure (children named by number); leaves its body piece when it goes.
class PilotsScript : public engine::Component {
public:
    bool Randomize = true;
    int CharacterNum = 0;
    void SetCharacter();
    void OnEnable() override;
    void OnDisable() override;
};
