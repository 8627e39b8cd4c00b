#pragma once
#define GLM_FORCE_SILENT_WARNINGS
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
// Stored as (w, x, y, z) by glm; scene data and scripts always write x y z w.
using Quat = glm::quat;

inline Quat identityRotation() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

// Rotations handed over as four raw components are normalised; one too close to
// zero length (or not finite) becomes the identity rather than a degenerate pose.
Quat rotationFromComponents(float x, float y, float z, float w);

Quat rotationFromEulerDegrees(const Vec3& degrees);

// The rotation whose forward axis (0, 0, 1) points along DIRECTION, kept upright where it can
// be; none for a direction with no length (a target already reached) or not finite.
std::optional<Quat> lookRotation(const Vec3& direction);
// The shortest turn taking direction FROM onto direction TO; the identity when either has no
// length or is not finite.
Quat rotationBetween(const Vec3& from, const Vec3& to);
// CURRENT moved toward TARGET by at most MAXDISTANCE, never past it.
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDistance);

// A position with a rotation (spawn points, saved poses).
struct Pose {
    Vec3 position{0.0f};
    Quat rotation = identityRotation();
};

}  // namespace platform
