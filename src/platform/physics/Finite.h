#pragma once
#include <cmath>

#include "platform/core/Math.h"

namespace platform {

// Physics never takes in nor hands out a value that is not finite.
inline bool isFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

inline bool isFinite(const Pose& pose) {
    const Quat& q = pose.rotation;
    return isFinite(pose.position) && std::isfinite(q.x) && std::isfinite(q.y) &&
           std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace platform
