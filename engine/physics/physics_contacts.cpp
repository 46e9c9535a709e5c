// Contacts: what Box2D reports during a step is recorded per pair of colliders, then handed to the
// components of both objects after the step (enter and exit once per pair, stay every step between).
#include <typeinfo>

#include "engine/object/game_object.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/joint_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {
namespace {

// Whether some component of a live, active object may handle a contact of this kind (the
// physics parts themselves never do: a pile of debris has nobody to tell).
bool Hears(const GameObject* o, ContactKind kind) {
    return o && o->isLive() && o->activeInHierarchy() && o->MayHear(kind);
}

ContactKind KindOf(bool trigger, bool stay, bool enter) {
    if (trigger)
        return stay ? ContactKind::TriggerStay : enter ? ContactKind::TriggerEnter : ContactKind::TriggerExit;
    return stay    ? ContactKind::CollisionStay
           : enter ? ContactKind::CollisionEnter
                   : ContactKind::CollisionExit;
}

}  // namespace

// Keeps one stored string per distinct tag, so records and queued events carry a pointer instead
// of a copy. Entries must stay in tagNames_ while a record or event points to them.
const std::string* PhysicsWorld::TagName(const std::string& tag) { return &*tagNames_.insert(tag).first; }

// Refreshes the point and normal from the contact's manifold. Sensors have no manifold points, so
// trigger pairs, and pairs with no contact, get the centre of b's bounds; if b is gone the earlier
// point stays.
void PhysicsWorld::FillPoint(PairRecord& pair, b2Contact* contact) const {
    if (pair.trigger || !contact) {
        pair.pointCount = 0;
        pair.normal = {};
        if (Collider2D* b = pair.b.Get()) pair.point = b->bounds().Center();
        return;
    }
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    pair.pointCount = contact->GetManifold()->pointCount;
    if (pair.pointCount > 0) pair.point = FromB2(wm.points[0]);
    Vec2 n = FromB2(wm.normal);
    // Box2D's normal runs from fixture A to fixture B, whose order need not match ours; it is
    // flipped where needed so that pair.normal runs from pair.a to pair.b.
    pair.normal = ColliderOf(contact->GetFixtureA()) == pair.a.Get() ? n : -n;
}

// One collider may own several fixtures, so touching counts fixture contacts: two of them
// beginning take it to 1, then 2, and queue a single Enter, and OnEnd queues the Exit when it is
// back at 0.
void PhysicsWorld::OnBegin(b2Contact* contact) {
    Collider2D* ca = ColliderOf(contact->GetFixtureA());
    Collider2D* cb = ColliderOf(contact->GetFixtureB());
    if (!ca || !cb || ca == cb) return;
    // The lower serial becomes a, so a pair has one form whichever order Box2D reports.
    if (ca->serial_ > cb->serial_) std::swap(ca, cb);
    uint64_t key = PairKey(ca->serial_, cb->serial_);
    size_t index = FindPair(key);
    if (index == kNoPair) {
        PairRecord rec;
        rec.key = key;
        rec.a = ca;
        rec.b = cb;
        rec.objA = &ca->gameObject();
        rec.objB = &cb->gameObject();
        // Tag and layer are recorded now so that an Exit can still report them after the object is
        // destroyed.
        rec.tagA = TagName(ca->gameObject().tag());
        rec.tagB = TagName(cb->gameObject().tag());
        rec.layerA = ca->gameObject().layer();
        rec.layerB = cb->gameObject().layer();
        rec.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        index = pairs_.size();
        pairs_.push_back(std::move(rec));
        pairKeys_.push_back(key);
    }
    PairRecord& pair = pairs_[index];
    if (++pair.touching == 1) {
        pair.representative = contact;
        pair.begunThisStep = true;
        FillPoint(pair, contact);
        // The event takes a copy of the record, because OnEnd may remove the original before
        // delivery.
        events_.push_back({EventKind::Enter, key, pair});
    } else if (!pair.representative) {
        pair.representative = contact;
    }
}

void PhysicsWorld::OnEnd(b2Contact* contact) {
    Collider2D* ca = ColliderOf(contact->GetFixtureA());
    Collider2D* cb = ColliderOf(contact->GetFixtureB());
    if (!ca || !cb) return;
    const uint64_t key = PairKey(ca->serial_, cb->serial_);
    const size_t index = FindPair(key);
    if (index == kNoPair) return;
    PairRecord& pair = pairs_[index];
    if (pair.representative == contact) pair.representative = nullptr;
    if (--pair.touching > 0) return;
    events_.push_back({EventKind::Exit, key, pair});
    // The last record fills the gap, which keeps removal cheap but changes that record's index;
    // pairs_ and pairKeys_ must move together.
    if (index != pairs_.size() - 1) {
        pairs_[index] = std::move(pairs_.back());
        pairKeys_[index] = pairKeys_.back();
    }
    pairs_.pop_back();
    pairKeys_.pop_back();
}

size_t PhysicsWorld::FindPair(uint64_t key, size_t hint) const {
    // The hint is only a guess: removals move records, so its key is checked before it is used.
    if (hint < pairKeys_.size() && pairKeys_[hint] == key) return hint;
    for (size_t i = 0; i < pairKeys_.size(); ++i)
        if (pairKeys_[i] == key) return i;
    return kNoPair;
}

b2Contact* PhysicsWorld::FindTouching(const PairRecord& pair) const {
    Collider2D* a = pair.a.Get();
    Collider2D* b = pair.b.Get();
    if (!a || !b || !a->body_) return nullptr;
    for (b2ContactEdge* ce = a->body_->GetContactList(); ce; ce = ce->next) {
        b2Contact* k = ce->contact;
        if (!k->IsTouching()) continue;
        Collider2D* x = ColliderOf(k->GetFixtureA());
        Collider2D* y = ColliderOf(k->GetFixtureB());
        if ((x == a && y == b) || (x == b && y == a)) return k;
    }
    return nullptr;
}

// Delivers queued enters and exits, then stays, then whatever the stay handlers caused.
void PhysicsWorld::DispatchContacts() {
    // If a handler leads back here, the outer call picks up the new events, since drain checks the
    // size again each time.
    if (dispatching_) return;
    dispatching_ = true;
    size_t next = 0;
    auto drain = [&] {
        while (next < events_.size()) {
            // Moved out first: a handler may queue more events and make the vector reallocate.
            PendingEvent e = std::move(events_[next++]);
            Deliver(e.kind, false, e.snapshot);
        }
    };
    drain();
    // Stay, for every pair that was already touching before this step.
    std::vector<StayKey>& keys = stayKeys_;
    keys.clear();
    // Keys are listed beforehand because handlers can remove or reorder pairs_ during the loop
    // below.
    for (size_t i = 0; i < pairs_.size(); ++i)
        if (!pairs_[i].begunThisStep && pairs_[i].touching > 0) keys.push_back({pairs_[i].key, i});
    for (const StayKey& stay : keys) {
        // Where it was listed unless a delivery before it ended a pair.
        const size_t index = FindPair(stay.key, stay.index);
        if (index == kNoPair) continue;
        PairRecord& pair = pairs_[index];
        const ContactKind kind = pair.trigger ? ContactKind::TriggerStay : ContactKind::CollisionStay;
        if (!Hears(pair.objA.Get(), kind) && !Hears(pair.objB.Get(), kind)) continue;
        if (!pair.trigger) {
            // Empty when the representative contact ended while other fixtures still touch; the
            // one found is kept for later steps.
            if (!pair.representative) pair.representative = FindTouching(pair);
            FillPoint(pair, pair.representative);
        } else {
            FillPoint(pair, nullptr);
        }
        PairRecord copy = pair;  // delivery may end the pair
        Deliver(EventKind::Enter, true, copy);
    }
    drain();
    events_.clear();
    for (PairRecord& p : pairs_) p.begunThisStep = false;
    dispatching_ = false;
}

// Tells both objects about one event, each from its own side: side 0 sees b as the other, side 1
// sees a. A side whose collider is gone is skipped, while the survivor still hears, with a null
// otherCollider and, if the other object went too, the recorded tag and layer.
void PhysicsWorld::Deliver(EventKind event, bool stay, const PairRecord& pair) {
    const ContactKind kind = KindOf(pair.trigger, stay, event == EventKind::Enter);
    for (int side = 0; side < 2; ++side) {
        Collider2D* self = (side == 0 ? pair.a : pair.b).Get();
        if (!self) continue;
        Handle<GameObject> objHandle = side == 0 ? pair.objA : pair.objB;
        GameObject* obj = objHandle.Get();
        // Only components that handle this kind hear it: a side with none of them (the ground
        // under a wheel) has nobody to tell, and its contact isn't worked out.
        if (!Hears(obj, kind)) continue;
        Contact contact;
        contact.collider = self;
        contact.otherCollider = (side == 0 ? pair.b : pair.a).Get();
        contact.otherObject = (side == 0 ? pair.objB : pair.objA).Get();
        contact.otherRigidbody = contact.otherCollider ? contact.otherCollider->attachedRigidbody() : nullptr;
        if (contact.otherObject) {
            contact.otherTag = contact.otherObject->tag();
            contact.otherLayer = contact.otherObject->layer();
        } else {
            contact.otherTag = *(side == 0 ? pair.tagB : pair.tagA);
            contact.otherLayer = side == 0 ? pair.layerB : pair.layerA;
        }
        contact.isTrigger = pair.trigger;
        contact.pointCount = pair.pointCount;
        if (pair.trigger) {
            contact.point = contact.otherCollider ? contact.otherCollider->bounds().Center() : pair.point;
        } else {
            contact.point = pair.point;
            // Each side gets the normal pointing from itself towards the other: with a ball (a)
            // resting on ground (b), the ball gets (0, -1) and the ground (0, 1).
            contact.normal = side == 0 ? pair.normal : -pair.normal;
            // Velocity at the contact point, so spin counts too. It is read at delivery, after the
            // step has solved the collision; a side with no body counts as still.
            Vec2 mine = self->body_
                            ? FromB2(self->body_->GetLinearVelocityFromWorldPoint(engine::ToB2(pair.point)))
                            : Vec2{};
            Vec2 theirs = contact.otherCollider && contact.otherCollider->body_
                              ? FromB2(contact.otherCollider->body_->GetLinearVelocityFromWorldPoint(
                                    engine::ToB2(pair.point)))
                              : Vec2{};
            // Moving at (3, 0) against a still object gives (-3, 0).
            contact.relativeVelocity = theirs - mine;
        }
        // Every component of the object that handles it hears it, a disabled one too (as the game's
        // objects expect). The list is asked for again at each place: one added by a handler is
        // listed after the others and hears this contact too.
        for (size_t i = 0; i < obj->contactHearers().size(); ++i) {
            Component* comp = obj->contactHearers()[i];
            if (!comp->mayHear(kind)) continue;
            switch (kind) {
                case ContactKind::CollisionEnter: comp->OnCollisionEnter(contact); break;
                case ContactKind::CollisionStay: comp->OnCollisionStay(contact); break;
                case ContactKind::CollisionExit: comp->OnCollisionExit(contact); break;
                case ContactKind::TriggerEnter: comp->OnTriggerEnter(contact); break;
                case ContactKind::TriggerStay: comp->OnTriggerStay(contact); break;
                case ContactKind::TriggerExit: comp->OnTriggerExit(contact); break;
            }
            // A handler may destroy the object. The handle is asked first, because obj can't be
            // touched once it is dead; the other side still gets its turn.
            if (!objHandle.Alive() || !obj->isLive()) break;
        }
    }
}

}  // namespace engine
