/*
 * Works out bearings, distances and lines of fire for the players. Heights are dropped before
 * distances and bearings are compared, so a target on a roof is as near as the ground below it;
 * only the ray keeps a height, that of the gun.
 */
#include "app/autoplay/Sight.h"

#include <cmath>

#include "game/Layers.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace app {

using platform::SceneObject;
using platform::Vec3;

namespace {

// The height the robot's bullets leave at.
constexpr float sightHeight = 2.2f;

float yawOf(const Vec3& direction) { return std::atan2(direction.x, direction.z); }

}  // namespace

Vec3 flat(const Vec3& v) { return Vec3(v.x, 0.0f, v.z); }

float turnDegrees(const Vec3& facing, const Vec3& direction) {
    // The remainder brings the difference into -180 to 180 degrees: facing 170 and wanting -170,
    // the raw -340 becomes 20, the short way round.
    const float turn = std::remainder(yawOf(direction) - yawOf(facing), 2.0f * glm::pi<float>());
    return glm::degrees(turn);
}

SceneObject* nearestTagged(const platform::Engine& engine, const std::string& tag,
                           const Vec3& from) {
    SceneObject* best = nullptr;
    float bestDistance = 0.0f;
    engine.forEachWithTag(tag, [&](SceneObject& candidate) {
        const float d = glm::distance(flat(candidate.position()), flat(from));
        if (!best || d < bestDistance) {
            best = &candidate;
            bestDistance = d;
        }
    });
    return best;
}

bool sightMeets(const platform::Engine& engine, const SceneObject& robot, const SceneObject& enemy,
                float reach) {
    auto* world = engine.service<platform::PhysicsWorld>();
    if (!world) return false;
    const Vec3 toEnemy = flat(enemy.position() - robot.position());
    const float length = glm::length(toEnemy);
    // Straight above or below there is no level direction, and the division below would be by
    // zero.
    if (length < 1e-3f) return false;
    const Vec3 eye = robot.position() + Vec3(0.0f, sightHeight, 0.0f);
    const auto hit = world->raycast(eye, toEnemy / length, reach);
    // Another enemy standing in front counts as met too.
    return hit && hit->object && hit->object->tag() == game::tags::Enemy;
}

}  // namespace app
