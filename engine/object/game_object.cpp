/*
 * Keeps the object tree and starts or ends the life of components as that tree changes. Each
 * object is owned by its parent's children_ or, for a root, by the scene's roots_, while parent_,
 * scene_ and world_ only point back. Joining a live tree goes through SetHierarchyFlags and
 * GoLive, a change of the active state through RefreshActive, and leaving through GoDead.
 * Callbacks may add components or children meanwhile, so these walks go by index and read the size
 * anew.
 */
#include "engine/object/game_object.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

namespace {
// One count for all objects together: a reader compares the value it kept with the current one.
// Setting the same tag again moves it on as well.
uint64_t g_tagChanges = 0;
uint64_t g_layerChanges = 0;
}  // namespace

void GameObject::SetTag(std::string tag) {
    tag_ = std::move(tag);
    ++g_tagChanges;
}

uint64_t GameObject::TagChanges() { return g_tagChanges; }

void GameObject::SetLayer(int layer) {
    layer_ = layer;
    ++g_layerChanges;
}

uint64_t GameObject::LayerChanges() { return g_layerChanges; }

GameObject::~GameObject() {
    // Children first, then our components, last to first.
    children_.clear();
    while (!components_.empty()) {
        // Cleared before each removal, so a component destructor that looks up another component
        // is not handed one that is already gone.
        componentLookups_.clear();
        components_.pop_back();
    }
    componentLookups_.clear();
}

void GameObject::SetLayerRecursively(int layer) {
    // Writes the field directly, inactive objects included, so the count moves on once for the
    // whole subtree.
    Walk([layer](GameObject& o) { o.layer_ = layer; });
    ++g_layerChanges;
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Goes down only while the result changes. If a parent is switched off and a child was already off
// by itself, the child's value stays false and its subtree is left alone.
void GameObject::RefreshActive(bool parentActive) {
    bool now = activeSelf_ && parentActive;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (world_) {
        // Components of this object in order, then the children: parents before children both ways.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (now)
                c->Activate();
            else
                c->Deactivate();
            if (activeInHierarchy_ != now) return;  // a callback flipped us again; that call did the rest
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(now);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    // Has to come before Activate: a remembered miss would otherwise hide the new component from a
    // GetComponent in its own Awake.
    ForgetComponentLookups();
    if (world_ && activeInHierarchy_) c->Activate();
}

const std::vector<Component*>& GameObject::contactHearers() const {
    if (!hearersKnown_) {
        contactHearers_.clear();
        for (const auto& c : components_)
            if (c->hearsContacts()) contactHearers_.push_back(c.get());
        hearersKnown_ = true;
        // The union of kinds was built from the old list, so it falls with it.
        contactKindsKnown_ = false;
    }
    return contactHearers_;
}

bool GameObject::MayHear(ContactKind kind) const {
    const std::vector<Component*>& hearers = contactHearers();
    if (!contactKindsKnown_) {
        uint8_t heard = 0;
        // A kind drops out only when every hearer is deaf to it. With deafTo_ values 3 and 6 the
        // shared bit is 2, so only CollisionStay is no longer heard.
        for (const Component* c : hearers) heard |= static_cast<uint8_t>(~c->deafTo_);
        contactKinds_ = heard;
        contactKindsKnown_ = true;
    }
    return contactKinds_ & ContactKindBit(kind);
}

GameObject& GameObject::AddChild(std::unique_ptr<GameObject> child, bool worldPositionStays) {
    GameObject* c = child.get();
    // Read before LinkParent, because the world pose depends on the parent.
    Vec3 pos = c->transform_.position();
    float rot = c->transform_.rotation();
    c->LinkParent(this);
    c->scene_ = nullptr;
    children_.push_back(std::move(child));
    if (worldPositionStays) {
        c->transform_.SetPosition(pos);
        c->transform_.SetRotation(rot);
    }
    c->transform_.Touch();
    if (!c->world_ && world_) {
        // A detached tree joining a live one: set its flags quietly, then bring it alive in order.
        c->SetHierarchyFlags(activeInHierarchy_);
        c->GoLive(world_, nullptr);
    } else {
        // Also taken when both trees are detached; without a world only the flags change and no
        // callback runs.
        c->RefreshActive(activeInHierarchy_);
    }
    return *c;
}

std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    if (parent_) {
        auto& siblings = parent_->children_;
        for (auto it = siblings.begin(); it != siblings.end(); ++it) {
            if (it->get() == this) {
                // Ownership is taken out first, since erasing a filled slot would destroy this
                // object.
                auto self = std::move(*it);
                siblings.erase(it);
                LinkParent(nullptr);
                return self;
            }
        }
        return nullptr;
    }
    if (scene_) return scene_->Detach(this);
    return nullptr;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    // A null parent counts as no change only for an object that is already a root of a scene.
    if (newParent == parent_ && (newParent || scene_)) return;
    // Refuses a parent inside its own subtree, which would close the tree into a loop.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) return;
    // The pose, scale and scene all come through the old parent, so they are read before
    // detaching.
    Vec3 pos = transform_.position();
    float rot = transform_.rotation();
    Vec3 scale = transform_.lossyScale();
    Scene* homeScene = scene();
    World* w = world_;
    auto self = DetachFromParent();
    if (!self) return;
    if (newParent) {
        LinkParent(newParent);
        newParent->children_.push_back(std::move(self));
    } else if (homeScene) {
        scene_ = homeScene;
        homeScene->roots_.push_back(std::move(self));
    } else if (w) {
        scene_ = &w->activeScene();
        scene_->roots_.push_back(std::move(self));
    } else {
        self.release();  // detached trees have no owner to return to; keep it alive with the caller's own ref
        return;
    }
    if (worldPositionStays) {
        transform_.SetPosition(pos);
        transform_.SetRotation(rot);
        Vec3 parentScale = newParent ? newParent->transform_.lossyScale() : Vec3{1, 1, 1};
        // A world scale of 2 under a parent scale of 4 gives a local 0.5. A parent scale near zero
        // leaves the value undivided.
        auto div = [](float a, float b) { return std::fabs(b) < 1e-8f ? a : a / b; };
        transform_.SetLocalScale(
            {div(scale.x, parentScale.x), div(scale.y, parentScale.y), div(scale.z, parentScale.z)});
    }
    transform_.Touch();
    RefreshActive(newParent ? newParent->activeInHierarchy_ : true);
}

GameObject* GameObject::Find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (const auto& c : children_) {
        if (c->name_ == head) {
            if (slash == std::string::npos) return c.get();
            // With several children of the same name, a branch that lacks the rest of the path
            // does not end the search; the next one is tried.
            if (GameObject* found = c->Find(path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

GameObject* GameObject::FindDeep(const std::string& name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
        // Depth first: a match deep below the first child wins over the second child itself.
        if (GameObject* found = c->FindDeep(name)) return found;
    }
    return nullptr;
}

int GameObject::siblingIndex() const {
    const auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list) return;
    int current = siblingIndex();
    auto self = std::move((*list)[current]);
    list->erase(list->begin() + current);
    // The index counts without this object. In a list of 4, SetAsLastSibling's 1 << 30 is clamped
    // to 3, which is the end.
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, std::move(self));
}

std::string GameObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

bool GameObject::IsChildOf(const GameObject* other) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == other) return true;
    return false;
}

bool GameObject::SendMessage(const std::string& message, const std::any& argument) {
    if (!activeInHierarchy_) return false;
    bool handled = false;
    // A handler may destroy this object, so the handle is asked before any member is read again.
    Handle<GameObject> self(this);
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->destroyed_) handled |= c->HandleMessage(message, argument);
        if (!self.Alive()) break;
    }
    return handled;
}

bool GameObject::SendMessageUpwards(const std::string& message, const std::any& argument) {
    bool handled = false;
    Handle<GameObject> at(this);
    while (GameObject* o = at.Get()) {
        // The parent is noted before the handlers run, as they may move or destroy this object. An
        // inactive object handles nothing, but the walk goes on above it.
        Handle<GameObject> up(o->parent_);
        handled |= o->SendMessage(message, argument);
        at = up;
    }
    return handled;
}

bool GameObject::BroadcastMessage(const std::string& message, const std::any& argument) {
    bool handled = SendMessage(message, argument);
    for (size_t i = 0; i < children_.size(); ++i)
        handled |= children_[i]->BroadcastMessage(message, argument);
    return handled;
}

// Runs no callbacks; GoLive then finds the flags of the whole subtree already settled.
void GameObject::SetHierarchyFlags(bool parentActive) {
    activeInHierarchy_ = activeSelf_ && parentActive;
    for (auto& c : children_) c->SetHierarchyFlags(activeInHierarchy_);
}

void GameObject::GoLive(World* world, Scene* scene) {
    if (scene) scene_ = scene;
    world_ = world;
    if (activeInHierarchy_) {
        for (size_t i = 0; i < components_.size(); ++i) components_[i]->Activate();
    }
    // Inactive children get the world too, so that a later SetActive can activate their
    // components.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->GoLive(world, nullptr);
}

void GameObject::GoDead() {
    destroyPending_ = true;
    // For a parent and child the order is parent OnDisable, child OnDisable, child OnDestroy,
    // parent OnDestroy.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->Deactivate();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->GoDead();
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // OnDestroy is due only to a component that had its Awake. The mark is set first, so
        // lookups and messages made during the callback pass it over.
        if (c->awoken_ && !c->destroyed_) {
            c->destroyed_ = true;
            c->OnDestroy();
        }
        c->destroyed_ = true;
        ForgetComponentLookups();
    }
    // Cleared last, so the callbacks above can still reach the world through their object.
    world_ = nullptr;
}

}  // namespace engine
