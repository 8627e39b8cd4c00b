// Contacts found by a step or ended by leaving the world, handed to behaviours in order.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WorldState.h"

namespace platform {

namespace {

// What one step saw of a pair: the first contact point of its first manifold.
struct Touch {
    WorldEntry* lower;
    WorldEntry* higher;
    Collider* lowerCollider;
    Collider* higherCollider;
    Vec3 point;
    Vec3 normalTowardLower;
};

// The kind is tested because a trigger volume's entry may also carry a body, the one it rides on,
// which is not the volume's own.
RigidBody* bodyOf(const WorldEntry& entry) {
    return entry.kind == WorldEntry::Kind::Body ? entry.body : nullptr;
}

// The velocity from before the step is used because the solver has already changed the current one
// by the time contacts are read.
Vec3 velocityOf(const WorldEntry& entry) {
    return entry.kind == WorldEntry::Kind::Body ? entry.velocityBeforeStep : Vec3(0.0f);
}

// Each side is told of the other: the normal points toward the receiver, and the velocity is the
// other's relative to it. If the lower entry falls at (0, -5, 0) onto static geometry, toFirst
// carries (0, 5, 0) and toSecond (0, -5, 0).
ContactEvent collisionStart(const Touch& t) {
    const Vec3 lowerVelocity = velocityOf(*t.lower);
    const Vec3 higherVelocity = velocityOf(*t.higher);
    ContactEvent event{ContactEvent::Kind::CollisionStart, t.lowerCollider, t.higherCollider};
    event.toFirst = Collision{t.higherCollider, bodyOf(*t.higher), t.point, t.normalTowardLower,
                              higherVelocity - lowerVelocity};
    event.toSecond = Collision{t.lowerCollider, bodyOf(*t.lower), t.point, -t.normalTowardLower,
                               lowerVelocity - higherVelocity};
    return event;
}

// The collider's object hears of its contacts, and so does its body's object.
template <class F>
void forEachReceiver(const Collider& collider, F&& deliver) {
    // The second slot is filled only when the body sits on another object, so a collider on the
    // body's own object is not told twice.
    SceneObject* objects[2] = {&collider.object(), nullptr};
    if (RigidBody* body = collider.attachedBody(); body && &body->object() != objects[0])
        objects[1] = &body->object();
    for (SceneObject* object : objects) {
        if (!object) continue;
        // Walked by index with the size read anew each turn, because a handler may add components
        // and so invalidate iterators. A component switched off by an earlier handler is passed
        // over.
        for (std::size_t i = 0; i < object->components().size(); ++i)
            if (Component& component = *object->components()[i]; component.isActiveAndEnabled())
                deliver(component);
    }
}

// The first side hears before the second. For trigger events the first is the volume, so handlers
// on the other side receive the volume as their argument.
void deliver(const ContactEvent& event) {
    Collider& first = *event.first;
    Collider& second = *event.second;
    switch (event.kind) {
        case ContactEvent::Kind::TriggerEnter:
            forEachReceiver(first, [&](Component& c) { c.onTriggerEnter(second); });
            forEachReceiver(second, [&](Component& c) { c.onTriggerEnter(first); });
            break;
        case ContactEvent::Kind::TriggerExit:
            forEachReceiver(first, [&](Component& c) { c.onTriggerExit(second); });
            forEachReceiver(second, [&](Component& c) { c.onTriggerExit(first); });
            break;
        case ContactEvent::Kind::CollisionStart:
            forEachReceiver(first, [&](Component& c) { c.onCollisionEnter(event.toFirst); });
            forEachReceiver(second, [&](Component& c) { c.onCollisionEnter(event.toSecond); });
            break;
    }
}

using ContactList = std::vector<std::pair<EntryPair, Contact>>;

// Contacts that ENDS picks are over; a trigger volume's contact tells its exit.
template <class Ends>
void endContactsWhere(ContactList& contacts, std::deque<ContactEvent>& events, Ends ends) {
    // Erasing keeps the order of the rest, which the merge in collectContacts relies on. The test
    // runs once per contact, so an exit is queued once.
    std::erase_if(contacts, [&](const std::pair<EntryPair, Contact>& known) {
        if (!ends(known.first, known.second)) return false;
        if (known.second.trigger)
            events.push_back(
                {ContactEvent::Kind::TriggerExit, known.second.first, known.second.second});
        return true;
    });
}

}  // namespace

// The step's touching pairs come sorted, so ending and starting contacts is one ordered
// walk, with no map built anew each step.
void PhysicsWorld::Impl::collectContacts() {
    const int manifolds = dispatcher->getNumManifolds();
    std::vector<std::pair<EntryPair, Touch>> touching;
    touching.reserve(static_cast<std::size_t>(manifolds));
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
        // Bullet can keep a manifold while bounding boxes overlap, even with no point in it; that
        // is not yet a touch.
        if (manifold->getNumContacts() == 0) continue;
        WorldEntry* a = entryOf(manifold->getBody0());
        WorldEntry* b = entryOf(manifold->getBody1());
        if (!a || !b || a == b) continue;
        const btManifoldPoint& p = manifold->getContactPoint(0);
        Collider* colliderA = a->colliderAt(p.m_index0);
        Collider* colliderB = b->colliderAt(p.m_index1);
        if (!colliderA || !colliderB) continue;
        // Serials 7 and 3 give the key {3, 7} whichever of them Bullet put first. Bullet's normal
        // points from B toward A, so it is negated when B is the lower.
        const bool aLower = a->serial < b->serial;
        const EntryPair key =
            aLower ? EntryPair{a->serial, b->serial} : EntryPair{b->serial, a->serial};
        const Vec3 point = fromBullet((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
        const Vec3 towardA = fromBullet(p.m_normalWorldOnB);
        touching.emplace_back(key, aLower ? Touch{a, b, colliderA, colliderB, point, towardA}
                                          : Touch{b, a, colliderB, colliderA, point, -towardA});
    }
    // A pair's first manifold speaks for it.
    auto byPair = [](const auto& x, const auto& y) { return x.first < y.first; };
    std::stable_sort(touching.begin(), touching.end(), byPair);
    touching.erase(std::unique(touching.begin(), touching.end(),
                               [](const auto& x, const auto& y) { return x.first == y.first; }),
                   touching.end());
    auto stillTouching = [&](const EntryPair& key) {
        auto it = std::lower_bound(touching.begin(), touching.end(), key,
                                   [](const auto& t, const EntryPair& k) { return t.first < k; });
        return it != touching.end() && it->first == key;
    };
    // Must follow the sort, as the lookup is a binary search, and precede the merge, so that a
    // step's exits are queued before its enters and starts.
    endContactsWhere(contacts, events,
                     [&](const EntryPair& key, const Contact&) { return !stillTouching(key); });
    // Both lists are by pair: one walk merges the new contacts in.
    ContactList merged;
    // Every contact left now has its pair in touching, so the merged list ends up at exactly this
    // size.
    merged.reserve(touching.size());
    auto known = contacts.begin();
    // With known pairs {1, 2} and {2, 5} and touching pairs {1, 4} and {2, 5}, the pair {1, 2} has
    // already ended, {1, 4} starts, and {2, 5} is carried over without an event.
    for (auto& [key, touch] : touching) {
        for (; known != contacts.end() && known->first < key; ++known) merged.push_back(*known);
        if (known != contacts.end() && known->first == key) {
            // The old record stays, with the colliders first seen, even if other children of the
            // same body touch now.
            merged.push_back(*known++);
            continue;
        }
        const bool lowerIsTrigger = touch.lower->kind == WorldEntry::Kind::Trigger;
        if (lowerIsTrigger || touch.higher->kind == WorldEntry::Kind::Trigger) {
            Collider* volume = lowerIsTrigger ? touch.lowerCollider : touch.higherCollider;
            Collider* other = lowerIsTrigger ? touch.higherCollider : touch.lowerCollider;
            merged.emplace_back(key, Contact{true, volume, other});
            events.push_back({ContactEvent::Kind::TriggerEnter, volume, other});
        } else {
            merged.emplace_back(key, Contact{false, touch.lowerCollider, touch.higherCollider});
            events.push_back(collisionStart(touch));
        }
    }
    merged.insert(merged.end(), known, contacts.end());
    contacts = std::move(merged);
}

void PhysicsWorld::Impl::endContacts(const WorldEntry& entry) {
    endContactsWhere(contacts, events, [&](const EntryPair& key, const Contact&) {
        return key.first == entry.serial || key.second == entry.serial;
    });
}

// A pair is recorded with one collider per side. If the two entries still touch through another
// collider at the next step, the pair starts anew.
void PhysicsWorld::Impl::endContactsOf(const Collider& collider) {
    endContactsWhere(contacts, events, [&](const EntryPair&, const Contact& contact) {
        return contact.first == &collider || contact.second == &collider;
    });
}

// Behaviours may end contacts or add new ones while they hear of one: those join the
// queue, so every contact is told in the order it happened, and only once.
void PhysicsWorld::Impl::deliverEvents() {
    if (delivering) return;
    delivering = true;
    // Events hold pointers to colliders; when a handler changes the scene generation, the loop
    // stops instead of handing out more of them.
    const std::uint64_t generation = sceneGeneration;
    while (!events.empty() && generation == sceneGeneration) {
        const ContactEvent event = events.front();
        events.pop_front();
        deliver(event);
    }
    delivering = false;
}

}  // namespace platform
