/*
 * Moves an object by distance travelled along straight segments, not by point index. Each update
 * adds to that distance, wraps or caps it against the path's length, and has pointAt turn it into
 * a place and a direction. A pause leaves the distance alone, so the object goes on from where it
 * stopped.
 */
#include "platform/packages/SplinePathFollower.h"

#include <cmath>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace platform {

void SplinePathFollower::describe(ClassBuilder<SplinePathFollower>& c) {
    c.field("points", &SplinePathFollower::points)
        .field("speed", &SplinePathFollower::speed)
        .field("loop", &SplinePathFollower::loop)
        .op("Pause", &SplinePathFollower::Pause)
        .op("Resume", &SplinePathFollower::Resume);
}

void SplinePathFollower::Pause(float resumeAfter) {
    paused_ = true;
    // 0 here means no timer is running. A second Pause replaces the time left from the first.
    resumeIn_ = resumeAfter > 0.0f ? resumeAfter : 0.0f;
}

void SplinePathFollower::Resume() {
    paused_ = false;
    resumeIn_ = 0.0f;
}

float SplinePathFollower::pathLength() const {
    float length = 0.0f;
    // The segment from the last point back to the first counts only in a loop. The size is
    // unsigned, so callers must rule out an empty list before the subtraction; update does.
    const std::size_t segments = loop ? points.size() : points.size() - 1;
    for (std::size_t i = 0; i < segments; ++i)
        length += glm::distance(points[i], points[(i + 1) % points.size()]);
    return length;
}

Vec3 SplinePathFollower::pointAt(float distance, Vec3& direction) const {
    const std::size_t segments = loop ? points.size() : points.size() - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const Vec3& a = points[i];
        const Vec3& b = points[(i + 1) % points.size()];
        const float length = glm::distance(a, b);
        // Two equal points in a row make a segment with no direction, and dividing by its length
        // would fail.
        if (length <= 0.0f) continue;
        // With segments of 3 and 4, distance 5 uses up the first and lands 2 along the second. The
        // last segment also takes any excess left by rounding.
        if (distance <= length || i + 1 == segments) {
            direction = (b - a) / length;
            return a + direction * std::min(distance, length);
        }
        distance -= length;
    }
    direction = Vec3(0.0f);
    return points.back();
}

void SplinePathFollower::start() {
    if (!points.empty()) object().setPosition(points.front());
}

void SplinePathFollower::update() {
    if (paused_) {
        // The frame in which the timer runs out only resumes; movement starts with the next
        // update.
        if (resumeIn_ > 0.0f && (resumeIn_ -= engine().deltaTime()) <= 0.0f) Resume();
        return;
    }
    if (points.size() < 2) return;
    const float length = pathLength();
    if (length <= 0.0f) return;
    travelled_ += speed * engine().deltaTime();
    travelled_ = loop ? std::fmod(travelled_, length) : std::min(travelled_, length);
    Vec3 direction;
    object().setPosition(pointAt(travelled_, direction));
    if (glm::length(direction) > 0.0f)
        object().setRotation(glm::quatLookAtLH(direction, Vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace platform
