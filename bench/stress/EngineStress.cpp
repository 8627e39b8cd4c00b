// The stress workload on the engine: scene objects, behaviours and the physics world.
#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "StressWorkload.h"
#include "platform/PlatformClasses.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace bench::stress {
namespace {

using platform::Vec3;

Vec3 vec(const Point& p) { return Vec3(p.x, p.y, p.z); }

const std::string playerTag = "Player";
// Leaves out the bullets' own layer, so a ray is stopped neither by the bullet it follows nor by
// others in flight.
constexpr platform::LayerMask seenByShots = platform::allLayers & ~platform::layerBit(bulletLayer);

// The physics world, its steps timed for the workload's physics share.
class TimedPhysicsWorld : public platform::PhysicsWorld {
public:
    explicit TimedPhysicsWorld(FrameClock& clock) : clock_(clock) {}
    void fixedStep(double seconds) override {
        // The whole base step is timed, with whatever it calls before it returns.
        const auto start = FrameClock::Clock::now();
        PhysicsWorld::fixedStep(seconds);
        clock_.addPhysics(FrameClock::Clock::now() - start);
    }

private:
    FrameClock& clock_;
};

// The kinematic player, carried round its circle one physics step at a time.
class StressPlayer : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<StressPlayer>&) {}
    void fixedUpdate() override {
        // Counted up first: the scene is built with the player at step 0, so the first physics
        // step moves it to step 1.
        ++steps_;
        gameObject().setPosition(vec(playerAt(steps_)));
        // No rotation comes back for a heading that gives none, and the player then keeps the one
        // it has.
        if (auto heading = platform::lookRotation(vec(playerHeading(steps_))))
            gameObject().setRotation(*heading);
    }

private:
    long steps_ = 0;
};

// Flies from its push; each step it looks back along the way it came and dies on a hit, and
// in the settling workload also when it touches anything.
class StressBullet : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<StressBullet>&) {}
    // Shared by all bullets and kept between runs, so playOnEngine sets both to zero before each.
    static long alive;
    static long peakAlive;
    Vec3 direction{0.0f};
    bool diesOnContact = true;

    void onCollisionEnter(const platform::Collision&) override {
        // One bullet can start several collisions in a step; the check lets only the first of them
        // end it.
        if (diesOnContact && !dead_) die();
    }

    void fixedUpdate() override {
        if (dead_) return;
        const Vec3 here = gameObject().position();
        // The first step only pushes: there is no earlier position to look back to yet, and the
        // lifetime counts from this moment. The force is given once, so the bullet coasts from
        // then on.
        if (!pushed_) {
            gameObject().getComponent<platform::RigidBody>()->addForce(direction * bulletPush);
            pushed_ = true;
            bornAt_ = engine().timeSeconds();
        } else if (here != previous_) {
            // The ray covers exactly the stretch flown since the last step, so a thin obstacle
            // crossed between two steps is still noticed. A bullet that has not moved is skipped,
            // as its ray would have no direction.
            const Vec3 path = here - previous_;
            if (world().raycast(previous_, path, glm::length(path), seenByShots)) die();
        }
        if (engine().timeSeconds() - bornAt_ >= bulletLifetime) die();
        previous_ = here;
    }

private:
    platform::PhysicsWorld& world() { return *engine().service<platform::PhysicsWorld>(); }
    void die() {
        dead_ = true;
        --alive;
        engine().remove(gameObject());
    }
    Vec3 previous_{0.0f};
    double bornAt_ = 0.0;
    bool pushed_ = false;
    bool dead_ = false;
};
long StressBullet::alive = 0;
long StressBullet::peakAlive = 0;

// Turns toward the nearest player, looks along its gun and fires when it sees the player.
class StressGunner : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<StressGunner>&) {}
    static long fired;
    Variant variant = Variant::Settling;

    void update() override {
        platform::SceneObject* player = nearestPlayer();
        if (!player) return;
        const Vec3 gun = gameObject().position();
        // The distance check comes before the turn and the ray, so a gunner out of reach costs no
        // ray test and keeps its old rotation.
        if (glm::length(player->position() - gun) > gunReach) return;
        if (auto aim = platform::lookRotation(player->position() - gun))
            gameObject().setRotation(*aim);
        // Read after the turn, so the muzzle and the ray follow the new aim within the same frame.
        const Vec3 forward = gameObject().forward();
        const Vec3 muzzle = gun + forward * muzzleAhead;
        auto& world = *engine().service<platform::PhysicsWorld>();
        auto hit = world.raycast(muzzle, forward, sightLength, seenByShots);
        const double now = engine().timeSeconds();
        // The ray returns what it meets first, so a box or another gunner in between blocks the
        // shot. The interval is checked last, which means the ray is cast every frame, also while
        // the gun waits; this is part of the load.
        if (!hit || hit->object != player || now - lastShot_ < fireInterval) return;
        lastShot_ = now;
        ++fired;
        fire(muzzle, forward);
    }

private:
    platform::SceneObject* nearestPlayer() const {
        platform::SceneObject* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        engine().forEachWithTag(playerTag, [&](platform::SceneObject& candidate) {
            const float d = glm::length(candidate.position() - gameObject().position());
            // Strictly nearer, so of two players at the same distance the one visited first stays
            // chosen.
            if (d < best) {
                best = d;
                nearest = &candidate;
            }
        });
        return nearest;
    }
    void fire(const Vec3& muzzle, const Vec3& forward) {
        platform::Engine& e = engine();
        platform::SceneObject& shot = e.createObject("Bullet");
        shot.setLayer(bulletLayer);
        shot.setPosition(muzzle);
        e.addComponent<platform::SphereCollider>(shot).radius = bulletRadius;
        e.addComponent<platform::RigidBody>(shot).mass = bulletMass;
        // Raises the live count first and then compares, so the new bullet is part of the peak.
        StressBullet::peakAlive = std::max(StressBullet::peakAlive, ++StressBullet::alive);
        auto& bullet = e.addComponent<StressBullet>(shot);
        // Set after the component is added but before the bullet's first physics step, which is
        // when the direction is used for the push.
        bullet.direction = forward;
        bullet.diesOnContact = variant == Variant::Settling;
    }
    // Minus infinity makes the time since the last shot infinite, so the first shot never waits
    // for the interval.
    double lastShot_ = -std::numeric_limits<double>::infinity();
};
long StressGunner::fired = 0;

void registerClasses() {
    // A static initialiser runs once per process, so playing several sizes in a row registers each
    // class a single time.
    static const bool registered = [] {
        platform::registerPlatformClasses();
        auto& registry = platform::ClassRegistry::instance();
        registry.add<StressPlayer>("StressPlayer");
        registry.add<StressBullet>("StressBullet");
        registry.add<StressGunner>("StressGunner");
        return true;
    }();
    (void)registered;
}

platform::SceneObject& box(platform::Engine& engine, const char* name, const Vec3& at,
                           const Vec3& size) {
    platform::SceneObject& object = engine.createObject(name);
    object.setPosition(at);
    // With a collider and no body the object stays fixed, as the ground and the gunners do;
    // callers add a RigidBody to what should move.
    engine.addComponent<platform::BoxCollider>(object).size = size;
    return object;
}

// The scene; returns the boxes' bodies.
std::vector<platform::RigidBody*> buildScene(platform::Engine& engine,
                                             platform::PhysicsWorld& world, const Size& size) {
    // Bullets pass through each other, which matches the mask the rays use.
    world.setLayersCollide(bulletLayer, bulletLayer, false);
    // One unit thick and centred at -0.5, so its top face lies at y = 0.
    box(engine, "Ground", Vec3(0.0f, -0.5f, 0.0f), Vec3(groundSize, 1.0f, groundSize));
    std::vector<platform::RigidBody*> boxes;
    for (int i = 0; i < size.boxes; ++i) {
        auto& crate = box(engine, "Box", vec(boxStart(i, size.boxes, size.variant)), Vec3(1.0f));
        boxes.push_back(&engine.addComponent<platform::RigidBody>(crate));
        boxes.back()->mass = 1.0f;
    }
    auto& player = box(engine, "Player", vec(playerAt(0)), Vec3(2.0f, 1.0f, 4.0f));
    player.setTag(playerTag);
    // Kinematic: StressPlayer alone moves it, and neither gravity nor the boxes it hits change its
    // path.
    engine.addComponent<platform::RigidBody>(player).isKinematic = true;
    engine.addComponent<StressPlayer>(player);
    for (int i = 0; i < size.gunners; ++i) {
        auto& gunner =
            box(engine, "Gunner", vec(gunnerStart(i, size.gunners)), Vec3(1.0f, 2.0f, 1.0f));
        engine.addComponent<StressGunner>(gunner).variant = size.variant;
    }
    return boxes;
}

int atRest(const std::vector<platform::RigidBody*>& boxes) {
    return static_cast<int>(std::count_if(boxes.begin(), boxes.end(), [](auto* body) {
        // Compared with exact zero, so a box that still creeps counts as moving; Bullet clears
        // both velocities when it puts a body to sleep.
        return body->velocity() == Vec3(0.0f) && body->angularVelocity() == Vec3(0.0f);
    }));
}

}  // namespace

Figures playOnEngine(const Size& size) {
    registerClasses();
    StressGunner::fired = 0;
    StressBullet::alive = 0;
    StressBullet::peakAlive = 0;
    // Declared before the world, which keeps a reference to it and so must be destroyed first.
    FrameClock clock;
    TimedPhysicsWorld world(clock);  // outlives the engine, which tells it of the scene's end
    platform::Engine engine(std::filesystem::temp_directory_path());
    engine.addService(world);
    const std::vector<platform::RigidBody*> boxes = buildScene(engine, world, size);
    clock.play([&] { engine.runFrame(frameSeconds); });
    // The boxes are still owned by the live engine here, so their velocities have to be read
    // before this function returns.
    return clock.figures(StressGunner::fired, StressBullet::peakAlive, atRest(boxes));
}

}  // namespace bench::stress
