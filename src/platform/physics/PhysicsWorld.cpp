/*
 * Forwards the engine's frame calls and the components' joins and leaves to Impl, which holds the
 * Bullet world, the entries and the layer table. fixedStep sets the order of a step, and the layer
 * table is kept symmetric here.
 */
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/Finite.h"
#include "platform/physics/WorldState.h"

namespace platform {

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

// Defined here, where Impl is a complete type, as unique_ptr needs to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::beginFrame(double) { impl_->ensureStructure(); }

void PhysicsWorld::fixedStep(double seconds) {
    const auto step = static_cast<float>(seconds);
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(step > 0.0f)) return;
    impl_->ensureStructure();
    // Scene poses go in before the step and results come out after it; events go last, so their
    // receivers find the bodies' new poses.
    impl_->pushScene(step);
    impl_->dynamics->stepSimulation(step, 0);  // no sub-steps: exactly one step of STEP
    impl_->keepStillTreeBalanced();
    impl_->pullBodies();
    impl_->collectContacts();
    impl_->deliverEvents();
}

void PhysicsWorld::sceneUnloading() { impl_->clearScene(); }

void PhysicsWorld::sceneLoaded() { impl_->ensureStructure(); }

void PhysicsWorld::objectReparented(SceneObject& object) { impl_->placeCollidersUnder(object); }

void PhysicsWorld::setGravity(const Vec3& gravity) {
    if (isFinite(gravity)) impl_->gravity = gravity;
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    return (impl_->touchingLayers[physicsLayer(a)] & layerBit(physicsLayer(b))) != 0;
}

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a >= layerCount || b < 0 || b >= layerCount) return;
    // Both rows are written because layersCollide reads only the row of its first argument.
    auto& layers = impl_->touchingLayers;
    if (collide) {
        layers[a] |= layerBit(b);
        layers[b] |= layerBit(a);
    } else {
        layers[a] &= ~layerBit(b);
        layers[b] &= ~layerBit(a);
    }
    // Entries already in Bullet are joined again so that the changed table reaches them as well.
    for (auto& [serial, entry] : impl_->entries)
        if (entry->inBullet) impl_->rejoin(*entry);
}

void PhysicsWorld::addBody(RigidBody& body) { impl_->join(body); }

void PhysicsWorld::removeBody(RigidBody& body) { impl_->leave(body); }

void PhysicsWorld::addCollider(Collider& collider) { impl_->join(collider); }

void PhysicsWorld::removeCollider(Collider& collider) { impl_->leave(collider); }

}  // namespace platform
