/*
 * Measures how hard a car's tyres skid and what each wheel stands on. findRoads() has to run
 * first, as it copies the roads' footprints that onRoad() searches; without it no wheel counts as
 * on a road. read() then casts a ray down from each wheel, fills the contacts and ends in
 * readSkid(), which needs them to know whether the car touches the ground. Between readings it
 * keeps the last forward speed and a smoothed deceleration, which start afresh after forget().
 */
#include "robocar/TyreReading.h"

#include <algorithm>
#include <cmath>

#include "game/Layers.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/packages/VehicleBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace game {

using platform::Vec3;

namespace {

// Below this speed nothing skids: a car turning on the spot or creeping leaves no trace.
constexpr float slowestSkid = 3.0f;
// Each way of skidding ramps from nothing at its first figure to full at its second.
constexpr float brakingFrom = 10.0f, brakingFull = 18.0f;    // speed lost a second
constexpr float corneringFrom = 6.5f, corneringFull = 7.8f;  // sideways pull, near the grip
constexpr float slidingFrom = 1.5f, slidingFull = 4.5f;      // sideways speed
constexpr float decelerationSmoothing = 0.06f;               // seconds
constexpr float wheelRayMargin = 0.05f;

// Maps `from` to 0 and `full` to 1 and clamps outside them: a deceleration of 14 between 10 and 18
// gives 0.5.
float ramp(float value, float from, float full) {
    return std::clamp((value - from) / (full - from), 0.0f, 1.0f);
}

Vec3 colourOf(const platform::SceneObject& object, Vec3 otherwise) {
    const auto* renderer = object.getComponent<platform::MeshRenderer>();
    const platform::Material* material = renderer ? renderer->material.get() : nullptr;
    return material ? material->color : otherwise;
}

}  // namespace

// Position, rotation, scale and colour are copied, so a road that moves or changes later needs
// another call.
void TyreReading::findRoads(const platform::Engine& engine) {
    roads_.clear();
    for (const platform::SceneObject* road : engine.findAllWithTag(tags::Road))
        roads_.push_back({road->position(), glm::inverse(road->rotation()), road->lossyScale(),
                          colourOf(*road, Vec3(0.3f))});
}

// Turning the offset into the road's own axes lets a rotated road be tested as a plain rectangle:
// with scale.x 10, local x may run from -5 to 5. Height is not tested, and the first matching road
// wins. `colour` is left alone when none matches.
bool TyreReading::onRoad(const Vec3& point, Vec3& colour) const {
    for (const Footprint& road : roads_) {
        const Vec3 local = road.inverseRotation * (point - road.centre);
        if (std::abs(local.x) <= 0.5f * road.scale.x && std::abs(local.z) <= 0.5f * road.scale.z) {
            colour = road.colour;
            return true;
        }
    }
    return false;
}

void TyreReading::read(const platform::VehicleBody& car, float seconds) {
    auto* physics = car.engine().service<platform::PhysicsWorld>();
    const platform::SceneObject& object = car.object();
    // Leaves out the car's own layer, so the rays can't stop at the car itself.
    const platform::LayerMask others =
        platform::allLayers & ~platform::layerBit(platform::physicsLayer(object.layer()));
    const Vec3 down = object.rotation() * Vec3(0.0f, -1.0f, 0.0f);
    const float reach = car.wheelRadius + car.suspensionReach + wheelRayMargin;
    wheelCount_ = std::min(car.wheels.size(), maxWheels);
    for (std::size_t i = 0; i < wheelCount_; ++i) {
        WheelContact& contact = wheels_[i];
        // Reset first, so a wheel whose ray misses doesn't keep its last contact.
        contact = WheelContact{};
        const platform::SceneObject* wheel = car.wheels[i].get();
        if (!physics || !wheel) continue;
        const auto hit = physics->raycast(wheel->position(), down, reach, others);
        if (!hit) continue;
        contact.touching = true;
        contact.point = hit->point;
        contact.normal = hit->normal;
        contact.groundColour =
            hit->object ? colourOf(*hit->object, contact.groundColour) : contact.groundColour;
        // Comes after the hit object's colour, so that a road's colour replaces it.
        contact.onRoad = onRoad(hit->point, contact.groundColour);
    }
    readSkid(car, seconds);
}

void TyreReading::readSkid(const platform::VehicleBody& car, float seconds) {
    const platform::RigidBody* body = car.rigidBody();
    const bool touching = std::any_of(wheels_.begin(), wheels_.begin() + wheelCount_,
                                      [](const WheelContact& w) { return w.touching; });
    if (!body || seconds <= 0.0f) {
        skid_ = 0.0f;
        return;
    }
    const platform::Quat facing = car.object().rotation();
    const Vec3 forward = facing * Vec3(0.0f, 0.0f, 1.0f);
    const Vec3 right = facing * Vec3(1.0f, 0.0f, 0.0f);
    const Vec3 up = facing * Vec3(0.0f, 1.0f, 0.0f);
    velocity_ = body->velocity();
    speed_ = glm::length(velocity_ - up * glm::dot(velocity_, up));
    const float forwardSpeed = glm::dot(velocity_, forward);
    // The first reading compares the speed with itself, so it shows no false braking.
    if (!hasLast_) lastForwardSpeed_ = forwardSpeed, deceleration_ = 0.0f, hasLast_ = true;
    // Absolute speeds make braking in reverse count too. Going from 20 to 19.7 in 0.02 s is 15 a
    // second.
    const float lost = (std::abs(lastForwardSpeed_) - std::abs(forwardSpeed)) / seconds;
    // Closes part of the gap, a third for a 0.02 s step. A steady 15 reads as 5, 8.3, then 10.6,
    // so a single jolt hardly registers. The cap at 1 stops a long step from overshooting.
    deceleration_ += (lost - deceleration_) * std::min(1.0f, seconds / decelerationSmoothing);
    lastForwardSpeed_ = forwardSpeed;
    // Tested only after the deceleration is updated, so the history has no gap when the car lands
    // or speeds up again.
    if (!touching || speed_ < slowestSkid) {
        skid_ = 0.0f;
        return;
    }
    // Forward speed times turning rate is the sideways acceleration of a curve: 15 at 0.5 rad/s
    // gives 7.5, a ramp of about 0.77.
    const float cornering = std::abs(forwardSpeed * glm::dot(body->angularVelocity(), up));
    // The strongest of the three decides; they don't add up.
    skid_ = std::max({ramp(deceleration_, brakingFrom, brakingFull),
                      ramp(cornering, corneringFrom, corneringFull),
                      ramp(std::abs(glm::dot(velocity_, right)), slidingFrom, slidingFull)});
}

}  // namespace game
