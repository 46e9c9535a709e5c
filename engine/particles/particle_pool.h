#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/particles/particle_settings.h"

namespace engine {

class GameObject;
class ParticleSystem;

// One-shot effects by name, played at a place and handed back when they are done: each effect's
// instances are children of the pool's object, deactivated when their particles are gone and reused.
// Effect names are files of content/clips/particles/.
class ParticlePool : public Component {
public:
    int maxPerEffect = 16;  // past this the oldest running one is restarted

    ParticleSystem* Play(const std::string& effect, Vec2 position, float rotationDegrees = 0);
    int InstanceCount(const std::string& effect) const;
    int ActiveCount(const std::string& effect) const;

private:
    struct Entry {
        ParticleSettings settings;
        std::vector<Handle<GameObject>> instances;
        size_t next = 0;
    };
    Entry& EntryFor(const std::string& effect);
    std::map<std::string, Entry> effects_;
};

}  // namespace engine
