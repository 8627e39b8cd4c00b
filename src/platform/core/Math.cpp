#include "platform/core/Math.h"

#include <cmath>

namespace platform {

Quat rotationFromComponents(float x, float y, float z, float w) {
    const float lengthSquared = x * x + y * y + z * z + w * w;
    if (!std::isfinite(lengthSquared) || lengthSquared < 1e-12f) return identityRotation();
    const float inverse = 1.0f / std::sqrt(lengthSquared);
    return Quat(w * inverse, x * inverse, y * inverse, z * inverse);
}

Quat rotationFromEulerDegrees(const Vec3& degrees) {
    // Yaw about y, then pitch about x, then roll about z, as the level tools write them.
    const Vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) *
           glm::angleAxis(r.z, Vec3(0, 0, 1));
}

}  // namespace platform
