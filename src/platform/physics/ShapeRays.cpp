#include "platform/physics/ShapeRays.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace platform {

std::optional<ShapeHit> rayIntoBox(const Vec3& from, const Vec3& to, const Vec3& halfSize) {
    const Vec3 d = to - from;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    Vec3 normal(0.0f);
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0.0f) {
            if (from[i] < -halfSize[i] || from[i] > halfSize[i]) return std::nullopt;
            continue;
        }
        float near = (-halfSize[i] - from[i]) / d[i];
        float far = (halfSize[i] - from[i]) / d[i];
        float outward = -1.0f;
        if (near > far) {
            std::swap(near, far);
            outward = 1.0f;
        }
        if (near > enter) {
            enter = near;
            normal = Vec3(0.0f);
            normal[i] = outward;
        }
        leave = std::min(leave, far);
    }
    if (!(enter <= leave) || enter < 0.0f || enter > 1.0f) return std::nullopt;
    return ShapeHit{enter, normal};
}

std::optional<ShapeHit> rayIntoSphere(const Vec3& from, const Vec3& to, const Vec3& centre,
                                      float radius) {
    const Vec3 d = to - from;
    const Vec3 m = from - centre;
    const float a = glm::dot(d, d);
    const float b = glm::dot(m, d);
    const float c = glm::dot(m, m) - radius * radius;
    if (c < 0.0f || !(a > 0.0f)) return std::nullopt;
    const float disc = b * b - a * c;
    if (disc < 0.0f) return std::nullopt;
    const float t = (-b - std::sqrt(disc)) / a;
    if (t < 0.0f || t > 1.0f) return std::nullopt;
    return ShapeHit{t, (m + d * t) / radius};
}

std::optional<ShapeHit> rayIntoCapsule(const Vec3& from, const Vec3& to, int axis, float radius,
                                       float halfLength) {
    Vec3 nearestOnSegment(0.0f);
    nearestOnSegment[axis] = std::clamp(from[axis], -halfLength, halfLength);
    if (glm::dot(from - nearestOnSegment, from - nearestOnSegment) < radius * radius)
        return std::nullopt;
    const Vec3 d = to - from;
    std::optional<ShapeHit> first;
    auto keep = [&](const std::optional<ShapeHit>& hit) {
        if (hit && (!first || hit->fraction < first->fraction)) first = hit;
    };
    // The straight part: an endless cylinder, cut at the ends of the segment.
    Vec3 flatFrom = from, flatD = d;
    flatFrom[axis] = 0.0f;
    flatD[axis] = 0.0f;
    const float a = glm::dot(flatD, flatD);
    if (a > 0.0f) {
        const float b = glm::dot(flatFrom, flatD);
        const float disc = b * b - a * (glm::dot(flatFrom, flatFrom) - radius * radius);
        const float t = disc >= 0.0f ? (-b - std::sqrt(disc)) / a : -1.0f;
        const float along = from[axis] + t * d[axis];
        if (t >= 0.0f && t <= 1.0f && std::abs(along) <= halfLength)
            keep(ShapeHit{t, (flatFrom + flatD * t) / radius});
    }
    for (const float end : {-halfLength, halfLength}) {
        Vec3 centre(0.0f);
        centre[axis] = end;
        keep(rayIntoSphere(from, to, centre, radius));
    }
    return first;
}

}  // namespace platform
