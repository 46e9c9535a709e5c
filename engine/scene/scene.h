#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/object/game_object.h"

namespace engine {

class World;

// A loaded scene: a name and the root objects it owns.
class Scene {
public:
    Scene(std::string name, World& world) : name_(std::move(name)), world_(world) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    World& world() const { return world_; }
    bool isLive() const { return live_; }

    // Adds a root object. In a live scene it comes alive at once; while a builder lays the
    // scene out, everything comes alive together when the builder is done.
    GameObject& Add(std::unique_ptr<GameObject> object);
    GameObject& CreateObject(std::string name) { return Add(GameObject::Make(std::move(name))); }

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // A root by name, or a path from a root ("Canvas/Panel/Button"); inactive objects included.
    GameObject* Find(const std::string& path) const;

private:
    friend class World;
    friend class GameObject;
    std::unique_ptr<GameObject> Detach(GameObject* root);
    void GoLive();
    void DestroyAll();

    std::string name_;
    World& world_;
    bool live_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
