#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"

// A pool of object copies by template name. A copy is free while it is inactive; it is taken by
// activating it and goes back by being deactivated. When every copy of a name is busy, one more is
// made from the first copy and kept.
class PoolBase : public engine::Component {
public:
    struct PoolClass {
        std::string Name;
        std::vector<engine::Handle<engine::GameObject>> Objects;
    };
    using ObjectList = std::vector<engine::Handle<engine::GameObject>>;

    std::map<std::string, ObjectList> objects;
    std::vector<PoolClass> poolList;  // the same map as a list, as a prepared pool keeps it
    engine::Handle<engine::GameObject> poolObject;

    void CreatePool(engine::GameObject* go);
    // Preloads count copies under a new child "_<name>" of the pool object.
    void Add(const std::string& objectName, int count);
    void Add(const engine::GameObject& instance, int count);
    engine::GameObject* LoadObject(const std::string& name, engine::GameObject* parent);
    engine::GameObject* LoadObject(const engine::GameObject* templ, engine::GameObject* parent);

    // A free copy (inactive), growing the pool by one when all are busy; none for unknown names.
    engine::GameObject* GetObject(const std::string& name);
    engine::GameObject* GetObject(const engine::GameObject* go);
    ObjectList* allObjectsWithName(const std::string& name);

    virtual engine::GameObject* spawnAtPoint(const std::string& name, engine::Vec3 position);
    virtual engine::GameObject* spawnAtPoint(engine::GameObject* obj, engine::Vec3 position);
    // Places the copy on the followed object, keeps it there each frame and deactivates it when the
    // followed object goes inactive or away.
    virtual engine::GameObject* spawnAtPoint(const std::string& name, engine::GameObject* followed);
    virtual engine::GameObject* spawnAtPoint(engine::GameObject* obj, engine::GameObject* followed);

    void CopyToSerializedList();
    void ReadFromSerializedList();
    void Stop();

protected:
    engine::Routine duplicatePosition(engine::Handle<engine::GameObject> spawned,
                                      engine::Handle<engine::GameObject> followed);

private:
    engine::GameObject* Keep(engine::GameObject* copy, const std::string& name);
};
