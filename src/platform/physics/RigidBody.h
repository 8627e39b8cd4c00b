#pragma once
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

enum class ForceMode {
    Force,           // acts for one physics step: velocity change = force × step ÷ mass
    Impulse,         // velocity change = impulse ÷ mass
    VelocityChange,  // velocity change as given, whatever the mass
};

// Puts its object under physics: the colliders on its object and on descendants without a
// body of their own form its shape. Its centre of mass is its object's origin; its layer is
// its object's layer. A kinematic body follows its object and pushes dynamic bodies.
// Forces collect until the next physics step; a kinematic body ignores them.
// A body whose only collider is centred on its own object (a shot) is swept when it moves
// more than half its size in a step, so it cannot fly through a thin wall.
class RigidBody : public Component {
public:
    static void describe(ClassBuilder<RigidBody>& c);

    float mass = 1.0f;
    bool isKinematic = false;
    bool useGravity = true;
    float drag = 0.0f;  // each step the velocity is divided by (1 + drag × step)

    Vec3 velocity() const { return velocity_; }
    void setVelocity(const Vec3& velocity);
    Vec3 angularVelocity() const { return angularVelocity_; }  // radians per second
    void setAngularVelocity(const Vec3& velocity);

    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    // FORCE in the body's own frame: it turns with the body.
    void addRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    // A push away from CENTRE that falls off linearly, from FORCE at the centre to nothing
    // at RADIUS and beyond (a radius of 0 or less pushes nothing). The distance runs from
    // CENTRE to the centre of mass; the direction runs from CENTRE lowered by
    // UPWARDSMODIFIER to the centre of mass, so a positive modifier lifts what it pushes.
    // A body at the centre itself is pushed straight up.
    void addExplosionForce(float force, const Vec3& centre, float radius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    void onEnable() override;
    void onDisable() override;

    // The velocity change that the forces collected so far make over one step, which
    // the physics world takes before each step (and the forces are gone).
    Vec3 takeVelocityChange(float stepSeconds);
    // True once when a script set the velocity or the spin since the world last looked.
    bool takeMotionOverride() { return std::exchange(motionOverridden_, false); }
    // The physics world's copy of the body's motion after each step.
    void storeMotion(const Vec3& velocity, const Vec3& angularVelocity) {
        velocity_ = velocity;
        angularVelocity_ = angularVelocity;
    }
    // Mass as the simulation uses it: never zero, so no change is ever divided by it.
    float effectiveMass() const;

private:
    Vec3 velocity_{0.0f};
    Vec3 angularVelocity_{0.0f};
    bool motionOverridden_ = false;
    Vec3 force_{0.0f};           // Force mode, summed over the coming step
    Vec3 impulse_{0.0f};         // Impulse mode
    Vec3 velocityChange_{0.0f};  // VelocityChange mode
};

}  // namespace platform
