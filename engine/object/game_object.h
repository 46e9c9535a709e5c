#pragma once
#include <any>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"

namespace engine {

class Scene;
class World;

// A scene object: a name, a tag, a physics layer, an active flag, a transform, its components and
// its children (it owns both). Objects made with Make() are detached; they come alive (Awake and
// OnEnable of their components) when they are added to a live scene.
class GameObject : public Tracked {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    static std::unique_ptr<GameObject> Make(std::string name) {
        return std::make_unique<GameObject>(std::move(name));
    }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    // Moves on with every SetTag of any object, so a lookup by tag can keep its answer until then.
    static uint64_t TagChanges();
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);
    // Moves on with every layer change of any object, so a check of layers can wait until then.
    static uint64_t LayerChanges();

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    GameObject& root();
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    GameObject* GetChild(size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    // Adds a child (made with Make or detached); it comes alive if this object is live.
    GameObject& AddChild(std::unique_ptr<GameObject> child, bool worldPositionStays = false);
    GameObject& CreateChild(std::string name) { return AddChild(Make(std::move(name))); }
    // Moves this object under another parent (nullptr: to the scene's root), keeping the world pose if asked.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    // Finds a descendant by a path of names ("Body/Wheel"), inactive ones included.
    GameObject* Find(const std::string& path) const;
    GameObject* FindDeep(const std::string& name) const;  // any depth, first match
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    std::string Path() const;  // "Root/Child/Grandchild"
    bool IsChildOf(const GameObject* other) const;

    // Depth-first walk, this object first.
    template <class F>
    void Walk(F&& visit, bool includeInactive = true) {
        if (!includeInactive && !activeInHierarchy_) return;
        visit(*this);
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->Walk(visit, includeInactive);
    }

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        AttachComponent(std::move(c));
        return ref;
    }
    // The first component that is a T. Answers (a miss too) are remembered per type until the
    // object's components change, so a lookup every frame costs no casts.
    template <class T>
    T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const auto& [known, found] : componentLookups_)
            if (known == type) return static_cast<T*>(found);
        T* result = nullptr;
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    result = t;
                    break;
                }
        componentLookups_.emplace_back(type, const_cast<void*>(static_cast<const void*>(result)));
        return result;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        if (!GetComponent<T>()) return out;  // the remembered answer spares the casts
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T& GetOrAddComponent() {
        if (T* t = GetComponent<T>()) return *t;
        return AddComponent<T>();
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        T* found = nullptr;
        FindFirst([&](GameObject& o) { return (found = o.GetComponent<T>()) != nullptr; }, includeInactive);
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        Walk(
            [&](GameObject& o) {
                for (T* t : o.GetComponents<T>()) out.push_back(t);
            },
            includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Moves on whenever a component is added, taken away or marked destroyed: lists kept from
    // components() stay right while it stands.
    uint32_t componentsVersion() const { return componentsVersion_; }

    // The components that may handle contacts (all but the physics parts), in order, and whether
    // any of them may handle one of this kind. Both are worked out again only after the components
    // change or one of them turns out not to handle a kind, so the physics reads no component of
    // an object that has nobody to tell.
    const std::vector<Component*>& contactHearers() const;
    bool MayHear(ContactKind kind) const;

    // Named messages: every component here that handles the name runs (SendMessage), and then
    // those of each parent in turn (SendMessageUpwards). Returns whether anyone handled it.
    bool SendMessage(const std::string& message, const std::any& argument = {});
    bool SendMessageUpwards(const std::string& message, const std::any& argument = {});
    bool BroadcastMessage(const std::string& message, const std::any& argument = {});

    // Life.
    Scene* scene() const;
    World* world() const { return world_; }
    bool isLive() const { return world_ != nullptr; }
    bool isDestroyed() const { return destroyPending_; }
    // Name of the template it was instantiated from, for cloning.
    const std::string& templateName() const { return templateName_; }
    void SetTemplateName(std::string name) { templateName_ = std::move(name); }

private:
    friend class Scene;
    friend class World;
    friend class Component;

    void AttachComponent(std::unique_ptr<Component> component);
    template <class F>
    bool FindFirst(F&& pred, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy_) return false;
        if (pred(*this)) return true;
        for (auto& c : children_)
            if (c->FindFirst(pred, includeInactive)) return true;
        return false;
    }
    void RefreshActive(bool parentActive);
    void SetHierarchyFlags(bool parentActive);
    void GoLive(World* world, Scene* scene);  // joined a live scene
    void GoDead();                            // left it (destroy or unload)
    std::unique_ptr<GameObject> DetachFromParent();
    // Every change of parent goes through here: the world values kept below this object go stale.
    void LinkParent(GameObject* parent) {
        parent_ = parent;
        transform_.parent_ = parent ? &parent->transform_ : nullptr;
        transform_.ForgetSubtree();
    }

    std::string name_;
    std::string tag_ = "Untagged";
    std::string templateName_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    Transform transform_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots; children ask their root
    World* world_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    // GetComponent's remembered answers; cleared whenever components_ or a destroyed flag changes.
    mutable std::vector<std::pair<const std::type_info*, void*>> componentLookups_;
    uint32_t componentsVersion_ = 0;
    void ForgetComponentLookups() {
        componentLookups_.clear();
        ++componentsVersion_;
        ForgetContactHearers();
    }
    mutable std::vector<Component*> contactHearers_;
    mutable bool hearersKnown_ = false;
    mutable bool contactKindsKnown_ = false;
    mutable uint8_t contactKinds_ = 0;  // ContactKindBit of what some hearer may handle
    void ForgetContactHearers() { hearersKnown_ = false; }
    void ForgetContactKinds() { contactKindsKnown_ = false; }
};

}  // namespace engine
