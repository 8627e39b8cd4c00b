#pragma once
#include <string>

#include "platform/core/Math.h"

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace app {

// What a player sees of the level, seen from above where the ground is what counts.
platform::Vec3 flat(const platform::Vec3& v);

// Signed turn from FACING to DIRECTION seen from above, in degrees; positive turns right.
float turnDegrees(const platform::Vec3& facing, const platform::Vec3& direction);

// The active object tagged TAG nearest to FROM on the ground, or null.
platform::SceneObject* nearestTagged(const platform::Engine& engine, const std::string& tag,
                                     const platform::Vec3& from);

// Whether the robot's gun, turned toward ENEMY, would meet it first within REACH: its sight
// runs level from the gun's height, as its bullets fly.
bool sightMeets(const platform::Engine& engine, const platform::SceneObject& robot,
                const platform::SceneObject& enemy, float reach = 40.0f);

}  // namespace app
