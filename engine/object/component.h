#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/time/routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
struct Contact;

// What a physics contact tells a component (Component::OnCollisionEnter ... OnTriggerExit).
enum class ContactKind : uint8_t {
    CollisionEnter,
    CollisionStay,
    CollisionExit,
    TriggerEnter,
    TriggerStay,
    TriggerExit
};
constexpr uint8_t ContactKindBit(ContactKind kind) {
    return static_cast<uint8_t>(1u << static_cast<unsigned>(kind));
}

// Behaviour attached to a scene object. The engine calls, in this order of a life:
// Awake (once the object is first active in a live scene), OnEnable, Start (once, before the first
// update), then per frame FixedUpdate / Update / LateUpdate, and OnDisable and OnDestroy at the end.
// A disabled or destroyed component gets no further callbacks and its routines stop.
class Component : public Tracked {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy of a live scene.
    bool isActiveAndEnabled() const { return live_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A type that doesn't override one of these three leaves that walk at the end of the frame it
    // was first called in (the base marks it), so an override must not call Component's own
    // version (nor of the contact handlers below).
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // A copy of a live object (World::Clone) takes over the original's state: each component type
    // copies what it keeps. Called on the copy before it comes alive, with a component of the same type.
    virtual void CopyStateFrom(const Component& /*original*/) {}
    virtual void OnApplicationQuit() {}

    // Physics contacts, delivered to the components of the collider's object. They are marked like
    // the updates: a type without its own version of one is not told of that kind again (nor is
    // its object's contact worked out for it).
    virtual void OnCollisionEnter(const Contact&);
    virtual void OnCollisionStay(const Contact&);
    virtual void OnCollisionExit(const Contact&);
    virtual void OnTriggerEnter(const Contact&);
    virtual void OnTriggerStay(const Contact&);
    virtual void OnTriggerExit(const Contact&);

    // False for the physics parts themselves (bodies, colliders, joints): they never handle a
    // contact, so an object made only of them is not told about its contacts.
    bool hearsContacts() const { return hearsContacts_; }
    // Whether it may handle a contact of this kind.
    bool mayHear(ContactKind kind) const { return hearsContacts_ && !(deafTo_ & ContactKindBit(kind)); }

    // Routines belong to this component and stop when it is disabled or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;

    // Named messages (see GameObject::SendMessage): handlers registered by name.
    using MessageHandler = std::function<void(const std::any&)>;
    void OnMessage(std::string message, MessageHandler handler);
    bool HandleMessage(const std::string& message, const std::any& argument);

    // Subscribes while enabled: the subscription is dropped at the next disable.
    template <class... Args>
    void SubscribeWhileEnabled(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        subscriptions_.emplace_back(event, std::move(handler));
    }

    // Destroys an object at the end of the frame (after every update).
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);

protected:
    void HearNoContacts();
    // Leaves the update walk until WakeUpdate, for a component whose Update has nothing to do until
    // something calls it (a stopped, empty particle system): the walk then passes its place without
    // reading it. The place is kept, so one woken during a walk still updates in it if its place is
    // still ahead. Switching it off wakes it.
    void SleepUpdate();
    void WakeUpdate() {
        if (updateAsleep_) SetUpdateAsleep(false);
    }
    bool updateAsleep() const { return updateAsleep_; }

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable delivered and not yet OnDisable
    bool destroyed_ = false;
    bool noUpdate_ = false, noLateUpdate_ = false, noFixedUpdate_ = false;
    bool hearsContacts_ = true;
    uint8_t deafTo_ = 0;  // ContactKindBit of the kinds its base version was called for
    bool updateAsleep_ = false;
    std::vector<std::pair<std::string, MessageHandler>> messageHandlers_;
    std::vector<Subscription> subscriptions_;

    void GoDeafTo(ContactKind kind);
    void HasNo(bool& update);  // the base version of an update ran: the walks drop it
    void SetUpdateAsleep(bool asleep);
    void Activate();    // Awake if needed, then OnEnable
    void Deactivate();  // OnDisable, routines stopped, subscriptions dropped
};

}  // namespace engine
