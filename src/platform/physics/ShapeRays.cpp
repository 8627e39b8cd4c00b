/*
 * Solves rays and moving spheres against simple shapes in closed form, with the shape centred on
 * the origin of its own frame. A sweep is reduced to a ray: the shape grows by the sphere's radius
 * and the sphere shrinks to its centre. Each sweep function finds the shape's point nearest to the
 * start and hands it to the shared sweep template, which settles starts inside or in touch before
 * it casts the ray. The hit is then moved back from the grown surface to the real one. Fractions
 * run from 0 at the start to 1 at the end.
 */
#include "platform/physics/ShapeRays.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace platform {

// Clips the ray against the three pairs of faces in turn; it is inside the box from the latest
// entry to the earliest exit. From (-3, 0, 0) to (1, 0, 0) with half sizes of 1, x gives 0.5 to 1,
// so the hit is at 0.5 with normal (-1, 0, 0).
std::optional<ShapeHit> rayIntoBox(const Vec3& from, const Vec3& to, const Vec3& halfSize) {
    const Vec3 d = to - from;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    Vec3 normal(0.0f);
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces there is nothing to divide by: the ray lies outside them
        // all the way, or they set no limit.
        if (d[i] == 0.0f) {
            if (from[i] < -halfSize[i] || from[i] > halfSize[i]) return std::nullopt;
            continue;
        }
        float near = (-halfSize[i] - from[i]) / d[i];
        float far = (halfSize[i] - from[i]) / d[i];
        float outward = -1.0f;
        // A ray that runs in the negative direction meets the positive face first, so the normal
        // flips with the order.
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
    // A negative entry means that the box is behind or the start is inside. A ray without length
    // ends here too, as its entry is still minus infinity.
    if (!(enter <= leave) || enter < 0.0f || enter > 1.0f) return std::nullopt;
    return ShapeHit{enter, normal};
}

// Solves |m + d t| = radius for t, with b as half the usual middle term, which removes the factors
// 2 and 4. From (-5, 0, 0) to (5, 0, 0) at a unit sphere round the origin: a = 100, b = -50, c =
// 24, the root is 10 and t = 0.4, at x = -1.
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
    // The start is tested against the whole capsule first. Without this, a ray starting in the
    // straight part could report the hidden surface of a cap's sphere on its way out.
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
    // A ray parallel to the axis cannot enter through the side; only the caps remain.
    if (a > 0.0f) {
        const float b = glm::dot(flatFrom, flatD);
        const float disc = b * b - a * (glm::dot(flatFrom, flatFrom) - radius * radius);
        // The -1 marks a miss and fails the range test below.
        const float t = disc >= 0.0f ? (-b - std::sqrt(disc)) / a : -1.0f;
        const float along = from[axis] + t * d[axis];
        if (t >= 0.0f && t <= 1.0f && std::abs(along) <= halfLength)
            keep(ShapeHit{t, (flatFrom + flatD * t) / radius});
    }
    // Whole spheres serve as caps. Their inner halves lie within the capsule, so from a start
    // outside the side is entered first and the smaller fraction wins.
    for (const float end : {-halfLength, halfLength}) {
        Vec3 centre(0.0f);
        centre[axis] = end;
        keep(rayIntoSphere(from, to, centre, radius));
    }
    return first;
}

namespace {

// The sweep's answer when the sphere starts touching the shape at NEAREST, its closest point.
std::optional<SweepHit> startingInTouch(const Vec3& from, const Vec3& to, const Vec3& nearest) {
    const Vec3 outward = glm::normalize(from - nearest);
    // Standing still or sliding along the surface counts as no hit, just like moving away.
    if (!(glm::dot(to - from, outward) < 0.0f)) return std::nullopt;
    return SweepHit{0.0f, outward, nearest};
}

SweepHit onSurface(const ShapeHit& hit, const Vec3& from, const Vec3& to, float radius) {
    return SweepHit{hit.fraction, hit.normal,
                    from + (to - from) * hit.fraction - hit.normal * radius};
}

// Where a sphere whose centre is at FROM, clear of the shape, touches it; NEAREST is the
// shape's point closest to FROM. Nothing when the centre is inside.
template <class Grown>
std::optional<SweepHit> sweep(const Vec3& from, const Vec3& to, float radius, const Vec3& nearest,
                              Grown&& grownHit) {
    // Zero distance means that NEAREST is the centre itself, which also keeps the normalize in
    // startingInTouch away from a zero vector.
    const float apart = glm::length(from - nearest);
    if (!(apart > 0.0f)) return std::nullopt;
    if (apart < radius) return startingInTouch(from, to, nearest);
    const auto hit = grownHit();
    if (!hit) return std::nullopt;
    return onSurface(*hit, from, to, radius);
}

}  // namespace

std::optional<SweepHit> sweepIntoSphere(const Vec3& from, const Vec3& to, float radius,
                                        float targetRadius) {
    const float distance = glm::length(from);
    const Vec3 nearest = distance > 0.0f ? from * (targetRadius / distance) : Vec3(0.0f);
    // This test is needed here because NEAREST lies on the surface: for a centre inside, the
    // distance to it would not be zero and sweep would take it for a start in touch.
    if (distance < targetRadius) return std::nullopt;
    return sweep(from, to, radius, nearest,
                 [&] { return rayIntoSphere(from, to, Vec3(0.0f), targetRadius + radius); });
}

std::optional<SweepHit> sweepIntoCapsule(const Vec3& from, const Vec3& to, float radius, int axis,
                                         float targetRadius, float halfLength) {
    Vec3 onSegment(0.0f);
    onSegment[axis] = std::clamp(from[axis], -halfLength, halfLength);
    const float distance = glm::length(from - onSegment);
    if (distance < targetRadius) return std::nullopt;
    const Vec3 nearest = onSegment + (from - onSegment) * (targetRadius / distance);
    return sweep(from, to, radius, nearest,
                 [&] { return rayIntoCapsule(from, to, axis, targetRadius + radius, halfLength); });
}

// The box grown by the radius has rounded edges: a hit beyond two of the box's faces at
// once lies on an edge or corner, met as a capsule round that edge.
std::optional<SweepHit> sweepIntoBox(const Vec3& from, const Vec3& to, float radius,
                                     const Vec3& halfSize) {
    // Clamping leaves a point inside the box unchanged, so sweep sees zero distance and finds
    // nothing.
    const Vec3 nearest = glm::clamp(from, -halfSize, halfSize);
    return sweep(from, to, radius, nearest, [&]() -> std::optional<ShapeHit> {
        if (auto flat = rayIntoBox(from, to, halfSize + Vec3(radius))) {
            const Vec3 at = from + (to - from) * flat->fraction;
            int beyond = 0;
            for (int i = 0; i < 3; ++i) beyond += std::abs(at[i]) > halfSize[i];
            // With half sizes of 1 and a radius of 0.5, a hit at (1.5, 0.2, 0) is beyond one face
            // and stands; one at (1.5, 1.2, 0) is beyond two and goes on to the edges.
            if (beyond <= 1) return flat;
        }
        std::optional<ShapeHit> first;
        // All twelve edges are tried, also when the flat ray found nothing: a centre in the gap
        // between the grown box's sharp corner and the rounded one starts inside the grown box,
        // which rayIntoBox reports as a miss. The capsules' caps cover the corners.
        for (int axis = 0; axis < 3; ++axis) {
            const int j = (axis + 1) % 3, k = (axis + 2) % 3;
            for (const float sj : {-1.0f, 1.0f}) {
                for (const float sk : {-1.0f, 1.0f}) {
                    Vec3 edge(0.0f);
                    edge[j] = sj * halfSize[j];
                    edge[k] = sk * halfSize[k];
                    auto hit = rayIntoCapsule(from - edge, to - edge, axis, radius, halfSize[axis]);
                    if (hit && (!first || hit->fraction < first->fraction)) first = hit;
                }
            }
        }
        return first;
    });
}

}  // namespace platform
