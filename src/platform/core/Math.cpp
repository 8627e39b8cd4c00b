/*
 * Builds rotations from components, angles and directions, and steps positions toward a target.
 * Input that is too short or not finite is caught before any division: the functions then return
 * the identity, no value or the unchanged position.
 */
#include "platform/core/Math.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace platform {

Quat rotationFromComponents(float x, float y, float z, float w) {
    const float lengthSquared = x * x + y * y + z * z + w * w;
    // The limit applies to the squared length, so it corresponds to a length of 1e-6.
    if (!std::isfinite(lengthSquared) || lengthSquared < 1e-12f) return identityRotation();
    const float inverse = 1.0f / std::sqrt(lengthSquared);
    // The glm constructor takes w first, unlike this function's parameters.
    return Quat(w * inverse, x * inverse, y * inverse, z * inverse);
}

Quat rotationFromEulerDegrees(const Vec3& degrees) {
    // Yaw about y, then pitch about x, then roll about z, as the level tools write them.
    const Vec3 r = glm::radians(degrees);
    // A quaternion product acts on a vector from right to left, so about the fixed axes the roll
    // is applied first and the yaw last.
    return glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) *
           glm::angleAxis(r.z, Vec3(0, 0, 1));
}

namespace {
constexpr float shortestDirection = 1e-6f;

std::optional<Vec3> unitDirection(const Vec3& v) {
    const float length = glm::length(v);
    if (!std::isfinite(length) || length < shortestDirection) return std::nullopt;
    return v / length;
}
}  // namespace

std::optional<Quat> lookRotation(const Vec3& direction) {
    const auto forward = unitDirection(direction);
    if (!forward) return std::nullopt;
    // Looking straight up or down, the world up cannot tell which way is up.
    const Vec3 up = std::abs(forward->y) > 0.9999f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    // The left-handed form is what makes +z the forward axis.
    return glm::quatLookAtLH(*forward, up);
}

Quat rotationBetween(const Vec3& from, const Vec3& to) {
    const auto a = unitDirection(from);
    const auto b = unitDirection(to);
    if (!a || !b) return identityRotation();
    const float cosine = glm::dot(*a, *b);
    // Near a cosine of -1 the divisor further down approaches zero and the cross product vanishes,
    // so this case needs its own axis.
    if (cosine < -0.9999f) {
        // Opposite directions: half a turn about any axis across FROM.
        Vec3 axis = glm::cross(Vec3(0, 1, 0), *a);
        // When FROM lies along y the first cross product is almost zero, and x serves instead.
        if (glm::length(axis) < 1e-3f) axis = glm::cross(Vec3(1, 0, 0), *a);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    const Vec3 axis = glm::cross(*a, *b);
    // For perpendicular directions the cosine is 0 and this is about 1.414, giving w and the axis
    // part a size of 0.707 each: a quarter turn.
    const float twiceCosHalf = std::sqrt((1.0f + cosine) * 2.0f);
    return glm::normalize(Quat(twiceCosHalf * 0.5f, axis.x / twiceCosHalf, axis.y / twiceCosHalf,
                               axis.z / twiceCosHalf));
}

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
    const Vec3 offset = target - current;
    const float distance = glm::length(offset);
    if (!std::isfinite(distance) || !std::isfinite(maxDistance)) return current;
    // Returning the target itself avoids overshoot and keeps a zero distance out of the division.
    // Otherwise a distance of 10 with a limit of 4 moves 0.4 of the way.
    if (distance <= maxDistance || distance < shortestDirection) return target;
    return current + offset * (maxDistance / distance);
}

}  // namespace platform
