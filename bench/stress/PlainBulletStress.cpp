// The stress workload in plain C++ on plain Bullet, with Bullet's defaults but for the
// engine's sweep of fast bodies: the floor the engine is measured against.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "StressWorkload.h"

namespace bench::stress {
namespace {

constexpr int bulletGroup = 1 << bulletLayer;
// Used both as the shots' collision mask and as the rays' filter, so shots neither hit each other
// nor block a gunner's sight.
constexpr int seenByShots = btBroadphaseProxy::AllFilter & ~bulletGroup;

btVector3 vec(const Point& p) { return btVector3(p.x, p.y, p.z); }

// Turns +z, the way a gun points, toward DIRECTION.
btQuaternion facing(const btVector3& direction) {
    // Both vectors are local copies because shortestArcQuatNormalize2 normalises its arguments in
    // place. DIRECTION must not be zero, as it is divided by its length. Turning toward +x, for
    // example, gives a quarter turn about +y.
    btVector3 gunAxis(0.0f, 0.0f, 1.0f);
    btVector3 unit = direction.normalized();
    return shortestArcQuatNormalize2(gunAxis, unit);
}

// The engine's rule for fast bodies, so bullets stop on what they hit here too instead of
// passing through the ground: swept once they move half their smallest size in a step.
void sweepFastMotion(btRigidBody& body) {
    btVector3 low, high;
    body.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 half = (high - low) * 0.5f;
    const btScalar smallest = half[half.minAxis()];
    // A box of 1 × 1 × 1 has half sizes of 0.5, so it is swept once it moves more than 0.5 in a
    // step, with a sphere of radius 0.25. The swept sphere is kept smaller than the body so that
    // it fits inside it.
    body.setCcdMotionThreshold(smallest);
    body.setCcdSweptSphereRadius(smallest * 0.5f);
}

// One bullet in flight. It lives on the heap and must keep its address, since its body's user
// pointer refers to it. Death is only marked here; the body leaves the world at the end of the
// frame.
struct Shot {
    std::unique_ptr<btRigidBody> body;
    btVector3 direction;
    btVector3 previous;
    double bornAt = 0.0;
    bool pushed = false;
    bool dead = false;
};

struct Gunner {
    btRigidBody* body;
    double lastShot = -std::numeric_limits<double>::infinity();
};

class PlainWorld {
public:
    PlainWorld()
        : dispatcher_(&configuration_),
          world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        world_.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    }
    ~PlainWorld() {
        // The bodies are members declared after world_ and so are destroyed before it; they have
        // to leave the world while they still exist. Going from the back keeps each index valid as
        // the array shrinks.
        for (int i = world_.getNumCollisionObjects() - 1; i >= 0; --i)
            world_.removeCollisionObject(world_.getCollisionObjectArray()[i]);
    }

    void build(const Size& size) {
        diesOnContact_ = size.variant == Variant::Settling;
        addBox(btVector3(0.0f, -0.5f, 0.0f), btVector3(groundSize, 1.0f, groundSize), 0.0f);
        for (int i = 0; i < size.boxes; ++i)
            boxes_.push_back(addBox(vec(boxStart(i, size.boxes, size.variant)),
                                    btVector3(1.0f, 1.0f, 1.0f), 1.0f));
        player_ = addBox(vec(playerAt(0)), btVector3(2.0f, 1.0f, 4.0f), 0.0f);
        // A mass of 0 makes the body static at first; the flag tells Bullet that it will be moved
        // by hand.
        player_->setCollisionFlags(player_->getCollisionFlags() |
                                   btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet would otherwise let the body fall asleep, and contacts with it would no longer
        // wake what it runs into.
        player_->setActivationState(DISABLE_DEACTIVATION);
        players_.push_back(player_);
        for (int i = 0; i < size.gunners; ++i)
            gunners_.push_back(
                {addBox(vec(gunnerStart(i, size.gunners)), btVector3(1.0f, 2.0f, 1.0f), 0.0f)});
    }

    // Physics-step work, then the step; frame work after the frame's steps.
    void frame(FrameClock& clock) {
        // The clock moves once per frame, so all physics steps within a frame see the same time,
        // and lifetimes and fire intervals are measured in whole frames.
        now_ += frameSeconds;
        accumulated_ += frameSeconds;
        // The small tolerance absorbs rounding: with a step of 0.02, a sum of 0.0199999999999
        // still counts as due instead of slipping to the next frame. The tiny remainder is carried
        // on, so no time is lost.
        while (accumulated_ >= physicsStepSeconds - 1e-9) {
            accumulated_ -= physicsStepSeconds;
            physicsStep(clock);
        }
        for (Gunner& gunner : gunners_) aim(gunner);
        // Comes after the steps and the aiming, so no shot is freed while the loops over shots or
        // contacts are running.
        removeDeadShots();
    }

    long fired() const { return fired_; }
    long peakAlive() const { return peakAlive_; }
    int boxesAtRest() const {
        // Counts the boxes Bullet has put to sleep; one that lies still but has not been put to
        // sleep yet is not included.
        return static_cast<int>(std::count_if(boxes_.begin(), boxes_.end(),
                                              [](auto* box) { return !box->isActive(); }));
    }

private:
    btRigidBody* addBox(const btVector3& at, const btVector3& size, float mass) {
        // btBoxShape takes half sizes. The shape is stored first because the body only points to
        // it, and shapes_ is declared before bodies_ so that it also outlives them.
        shapes_.push_back(std::make_unique<btBoxShape>(size * 0.5f));
        bodies_.push_back(addBody(shapes_.back().get(), at, mass, btBroadphaseProxy::DefaultFilter,
                                  btBroadphaseProxy::AllFilter));
        return bodies_.back().get();
    }
    // Makes a body and adds it to the world, which keeps only a plain pointer: the caller owns the
    // body and must remove it from the world before freeing it. GROUP and MASK count only for a
    // positive mass.
    std::unique_ptr<btRigidBody> addBody(btCollisionShape* shape, const btVector3& at, float mass,
                                         int group, int mask) {
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform.setOrigin(at);
        auto body = std::make_unique<btRigidBody>(info);
        if (mass > 0.0f) {
            sweepFastMotion(*body);
            world_.addRigidBody(body.get(), group, mask);
        } else {
            // Without a group given, Bullet files a massless body as static, and static bodies are
            // not tested against each other.
            world_.addRigidBody(body.get());
        }
        return body;
    }

    void physicsStep(FrameClock& clock) {
        ++steps_;
        btTransform pose(facing(vec(playerHeading(steps_))), vec(playerAt(steps_)));
        player_->setWorldTransform(pose);
        // Before the step, so that a new shot's push acts in this very step; Bullet clears forces
        // once it has stepped.
        for (auto& shot : shots_) fly(*shot);
        const auto start = FrameClock::Clock::now();
        // A substep limit of 0 makes Bullet advance by exactly the time given, in one step,
        // instead of cutting it into its default sixtieths of a second.
        world_.stepSimulation(static_cast<btScalar>(physicsStepSeconds), 0);
        clock.addPhysics(FrameClock::Clock::now() - start);
        if (diesOnContact_) killTouchingShots();
    }

    // A shot that touches anything after the step dies, as the engine's does on a collision.
    void killTouchingShots() {
        for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
            const btPersistentManifold* manifold = dispatcher_.getManifoldByIndexInternal(i);
            // Bullet keeps a manifold while two bodies' bounds overlap, so one without contact
            // points means near, not touching.
            if (manifold->getNumContacts() == 0) continue;
            // Only shots carry a user pointer; for the ground, boxes, player and gunners it is
            // null and they are passed over.
            for (const btCollisionObject* body : {manifold->getBody0(), manifold->getBody1()})
                if (auto* shot = static_cast<Shot*>(body->getUserPointer())) shot->dead = true;
        }
    }

    void fly(Shot& shot) {
        if (shot.dead) return;
        const btVector3 here = shot.body->getWorldTransform().getOrigin();
        // On its first step a shot is only pushed and its lifetime started; the look back along
        // its path begins with the next one.
        if (!shot.pushed) {
            shot.body->applyCentralForce(shot.direction * bulletPush);
            shot.pushed = true;
            shot.bornAt = now_;
        } else if (here != shot.previous) {
            btCollisionWorld::ClosestRayResultCallback hit(shot.previous, here);
            hit.m_collisionFilterMask = seenByShots;
            world_.rayTest(shot.previous, here, hit);
            if (hit.hasHit()) shot.dead = true;
        }
        if (now_ - shot.bornAt >= bulletLifetime) shot.dead = true;
        shot.previous = here;
    }

    btRigidBody* nearestPlayer(const btVector3& from) const {
        btRigidBody* nearest = nullptr;
        btScalar best = std::numeric_limits<btScalar>::max();
        for (btRigidBody* candidate : players_) {
            const btScalar d = (candidate->getWorldTransform().getOrigin() - from).length();
            if (d < best) {
                best = d;
                nearest = candidate;
            }
        }
        return nearest;
    }

    void aim(Gunner& gunner) {
        btTransform pose = gunner.body->getWorldTransform();
        const btVector3 gun = pose.getOrigin();
        btRigidBody* player = nearestPlayer(gun);
        if (!player) return;
        const btVector3 toPlayer = player->getWorldTransform().getOrigin() - gun;
        if (toPlayer.length() > gunReach) return;
        // Only the rotation changes; the origin copied with the pose keeps the gunner in its
        // place.
        pose.setRotation(facing(toPlayer));
        gunner.body->setWorldTransform(pose);
        const btVector3 forward = toPlayer.normalized();
        const btVector3 muzzle = gun + forward * muzzleAhead;
        const btVector3 end = muzzle + forward * sightLength;
        btCollisionWorld::ClosestRayResultCallback hit(muzzle, end);
        hit.m_collisionFilterMask = seenByShots;
        world_.rayTest(muzzle, end, hit);
        // Only the closest hit is kept, so anything standing before the player blocks the shot.
        // The ray is cast even while the gun waits for its interval, as on the engine.
        if (!hit.hasHit() || hit.m_collisionObject != player ||
            now_ - gunner.lastShot < fireInterval)
            return;
        gunner.lastShot = now_;
        ++fired_;
        fire(muzzle, forward);
    }

    void fire(const btVector3& muzzle, const btVector3& forward) {
        auto shot = std::make_unique<Shot>(Shot{
            addBody(&bulletShape_, muzzle, bulletMass, bulletGroup, seenByShots), forward, muzzle});
        // Set once the shot is at its final heap address; moving the unique_ptr into the vector,
        // or growing the vector, does not change that address.
        shot->body->setUserPointer(shot.get());
        shots_.push_back(std::move(shot));
        peakAlive_ = std::max(peakAlive_, static_cast<long>(shots_.size()));
    }

    void removeDeadShots() {
        std::erase_if(shots_, [&](const std::unique_ptr<Shot>& shot) {
            if (!shot->dead) return false;
            // Taken out of the world before true is returned, because erase_if then destroys the
            // shot and its body with it.
            world_.removeRigidBody(shot->body.get());
            return true;
        });
    }

    // The order of these members matters: the world refers to the four before it, so they are
    // built first and destroyed last.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    // Shared by all shots, so firing creates a body but no new shape.
    btSphereShape bulletShape_{bulletRadius};
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;  // all but the shots
    btRigidBody* player_ = nullptr;
    std::vector<btRigidBody*> players_;  // what the gunners' tag lookup finds
    std::vector<btRigidBody*> boxes_;
    std::vector<Gunner> gunners_;
    std::vector<std::unique_ptr<Shot>> shots_;  // each its body's user pointer
    bool diesOnContact_ = true;
    long peakAlive_ = 0;
    double now_ = 0.0;
    double accumulated_ = 0.0;
    long steps_ = 0;
    long fired_ = 0;
};

}  // namespace

Figures playOnPlainBullet(const Size& size) {
    FrameClock clock;
    // All counts live in this object, so each run starts from zero without a reset.
    PlainWorld world;
    world.build(size);
    clock.play([&] { world.frame(clock); });
    return clock.figures(world.fired(), world.peakAlive(), world.boxesAtRest());
}

}  // namespace bench::stress
