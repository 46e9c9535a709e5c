/*
 * Owns a scene's root objects and takes them from layout through life to destruction. Until GoLive
 * sets live_, Add only stores roots; afterwards Add wakes each new root itself.
 */
#include "engine/scene/scene.h"

#include "engine/scene/world.h"

namespace engine {

Scene::~Scene() { DestroyAll(); }

GameObject& Scene::Add(std::unique_ptr<GameObject> object) {
    GameObject* o = object.get();
    o->LinkParent(nullptr);
    o->scene_ = this;
    roots_.push_back(std::move(object));
    // The root is already in roots_ here, so code run by its waking can find it in the scene. One
    // that is already live is not woken again.
    if (live_ && !o->world_) {
        o->SetHierarchyFlags(true);
        o->GoLive(&world_, this);
    }
    return *o;
}

GameObject* Scene::Find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (const auto& r : roots_) {
        if (r->name() != head) continue;
        if (slash == std::string::npos) return r.get();
        // Several roots may share a name, so a failed path under one moves on to the next.
        if (GameObject* found = r->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::unique_ptr<GameObject> Scene::Detach(GameObject* root) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it) {
        if (it->get() == root) {
            auto self = std::move(*it);
            roots_.erase(it);
            self->scene_ = nullptr;
            return self;
        }
    }
    return nullptr;
}

void Scene::GoLive() {
    live_ = true;
    // Roots added by Awake of earlier ones come alive through Add.
    for (size_t i = 0; i < roots_.size(); ++i) {
        GameObject* r = roots_[i].get();
        if (!r->world_) {
            r->SetHierarchyFlags(true);
            r->GoLive(&world_, this);
        }
    }
}

void Scene::DestroyAll() {
    // All roots go dead before the first is freed, so none is shut down after a sibling's memory
    // is gone.
    for (size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i]->world_) roots_[i]->GoDead();
    while (!roots_.empty()) roots_.pop_back();
    live_ = false;
}

}  // namespace engine
