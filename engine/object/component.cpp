/*
 * Takes a component through its life and keeps the world's live list and the owner's contact
 * caches in step. Activate and Deactivate are the two ends, reached from SetEnabled here and from
 * the owning object when its active state or world changes. The flags awoken_, live_ and
 * destroyed_ decide which callbacks are still due. The base versions of the updates and contact
 * handlers only record that they ran, which lets the walks and the contact checks leave this
 * component out.
 */
#include "engine/object/component.h"

#include "engine/object/game_object.h"
#include "engine/scene/world.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

World& Component::world() const {
    World* w = owner_ ? owner_->world() : nullptr;
    return w ? *w : World::Current();
}

const std::string& Component::name() const { return owner_->name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive or detached object only the flag changes; Activate reads it once the object
    // comes alive.
    if (!owner_ || !owner_->isLive() || !owner_->activeInHierarchy() || destroyed_) return;
    if (enabled)
        Activate();
    else
        Deactivate();
}

void Component::Update() { HasNo(noUpdate_); }
void Component::LateUpdate() { HasNo(noLateUpdate_); }
void Component::FixedUpdate() { HasNo(noFixedUpdate_); }

void Component::HasNo(bool& update) {
    update = true;
    if (World* w = owner_ ? owner_->world() : nullptr) w->DropMissingUpdates();
}

void Component::OnCollisionEnter(const Contact&) { GoDeafTo(ContactKind::CollisionEnter); }
void Component::OnCollisionStay(const Contact&) { GoDeafTo(ContactKind::CollisionStay); }
void Component::OnCollisionExit(const Contact&) { GoDeafTo(ContactKind::CollisionExit); }
void Component::OnTriggerEnter(const Contact&) { GoDeafTo(ContactKind::TriggerEnter); }
void Component::OnTriggerStay(const Contact&) { GoDeafTo(ContactKind::TriggerStay); }
void Component::OnTriggerExit(const Contact&) { GoDeafTo(ContactKind::TriggerExit); }

// TriggerEnter has the value 3, so its bit is 1 << 3 = 8. The owner's remembered union may still
// hold that bit, so it has to be worked out again.
void Component::GoDeafTo(ContactKind kind) {
    deafTo_ |= ContactKindBit(kind);
    if (owner_) owner_->ForgetContactKinds();
}

void Component::HearNoContacts() {
    hearsContacts_ = false;
    if (owner_) owner_->ForgetContactHearers();
}

void Component::SleepUpdate() {
    if (!updateAsleep_ && live_) SetUpdateAsleep(true);
}

void Component::SetUpdateAsleep(bool asleep) {
    World* w = owner_ ? owner_->world() : nullptr;
    if (!w) return;
    updateAsleep_ = asleep;
    w->SetUpdateAsleep(this, asleep);
}

void Component::Activate() {
    if (destroyed_ || !owner_ || !owner_->isLive() || !owner_->activeInHierarchy()) return;
    if (!awoken_) {
        // Set before the call, so an Awake that switches the component off and on again cannot run
        // Awake twice.
        awoken_ = true;
        Awake();
        // Awake may have disabled, deactivated or destroyed us.
        if (destroyed_ || !owner_->activeInHierarchy()) return;
    }
    if (enabled_ && !live_) {
        // Set before OnEnable, so a SetEnabled(false) from inside it finds a live component and
        // gets its matching OnDisable.
        live_ = true;
        owner_->world()->RegisterLive(this);
        OnEnable();
    }
}

void Component::Deactivate() {
    // A component that never got OnEnable gets no OnDisable, and a nested call made from OnDisable
    // ends here.
    if (!live_) return;
    live_ = false;
    World* w = owner_->world();
    if (w) {
        w->UnregisterLive(this);
        w->routines().StopAllOf(this);
    }
    subscriptions_.clear();
    OnDisable();
    subscriptions_.clear();  // anything OnDisable subscribed goes too
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!live_) return {};  // like an inactive object: routines don't start
    return world().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (World* w = World::CurrentOrNull()) w->routines().Stop(handle);
    if (owner_ && owner_->world()) owner_->world()->routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (owner_ && owner_->world()) owner_->world()->routines().StopAllOf(this);
}

bool Component::IsRunning(RoutineHandle handle) const {
    return owner_ && owner_->world() && owner_->world()->routines().IsRunning(handle);
}

void Component::OnMessage(std::string message, MessageHandler handler) {
    messageHandlers_.emplace_back(std::move(message), std::move(handler));
}

bool Component::HandleMessage(const std::string& message, const std::any& argument) {
    bool handled = false;
    // The size is read on each turn, so a handler that is added for the same name by a running one
    // is called in this pass too.
    for (size_t i = 0; i < messageHandlers_.size(); ++i) {
        if (messageHandlers_[i].first == message) {
            auto handler = messageHandlers_[i].second;  // the handler may register more
            handler(argument);
            handled = true;
        }
    }
    return handled;
}

void Component::Destroy(GameObject* object) {
    if (object) World::Current().Destroy(object);
}

void Component::Destroy(Component* component) {
    if (component) World::Current().Destroy(component);
}

}  // namespace engine
