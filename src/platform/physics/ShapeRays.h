#pragma once
// Internal to the physics world: where a ray first enters a box, a sphere or a capsule,
// worked out exactly in the shape's own frame (cheaper, and closer to the surface, than a
// general convex cast).
#include <optional>

#include "platform/core/Math.h"

namespace platform {

// The fraction of the way from FROM to TO at which the ray enters, and the outward unit
// normal there. A ray that starts inside the shape finds nothing, as a convex cast does.
struct ShapeHit {
    float fraction;
    Vec3 normal;
};

std::optional<ShapeHit> rayIntoBox(const Vec3& from, const Vec3& to, const Vec3& halfSize);
std::optional<ShapeHit> rayIntoSphere(const Vec3& from, const Vec3& to, const Vec3& centre,
                                      float radius);
// A capsule round the segment from -HALFLENGTH to +HALFLENGTH along axis AXIS (0, 1 or 2).
std::optional<ShapeHit> rayIntoCapsule(const Vec3& from, const Vec3& to, int axis, float radius,
                                       float halfLength);

// A sphere of RADIUS moved from FROM to TO against a box, a sphere or a capsule, as Bullet's
// sweep meets them: one that starts touching the shape hits at once when it moves into it
// and not at all when it moves away; one whose centre starts inside finds nothing. The point
// is on the shape's surface.
struct SweepHit {
    float fraction;
    Vec3 normal;
    Vec3 point;
};
std::optional<SweepHit> sweepIntoBox(const Vec3& from, const Vec3& to, float radius,
                                     const Vec3& halfSize);
std::optional<SweepHit> sweepIntoSphere(const Vec3& from, const Vec3& to, float radius,
                                        float targetRadius);
std::optional<SweepHit> sweepIntoCapsule(const Vec3& from, const Vec3& to, float radius, int axis,
                                         float targetRadius, float halfLength);

}  // namespace platform
