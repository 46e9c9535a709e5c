#pragma once
// A destructible physics object's settings, as the object generator places them.
#include <string>
#include <vector>

#include "core/audio/audio_cue.h"
#include "engine/object/component.h"
#include "world/level/game_node.h"

class ObjectActor : public engine::Component {
public:
    bool immortal = false;
    float Health = 0;
    int Damage = 0;
    float ExplosionForce = 0;
    float ExplosionRadius = 0;
    AudioCue onDestroySound = AudioCue::None;
    GameNode::ParticlesId _Particles = 0;
    std::vector<std::string> scraps;  // debris sprite names thrown when it breaks
};
