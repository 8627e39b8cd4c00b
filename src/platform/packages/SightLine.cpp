/*
 * Limits how far a camera stands from what it follows, remembering that reach between calls: it
 * shrinks at once and grows back slowly. Each camera therefore needs its own SightLine, called
 * once per frame.
 */
#include "platform/packages/SightLine.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

Vec3 SightLine::clearEye(Engine& engine, const Vec3& followed, const Vec3& wanted) {
    const Vec3 way = wanted - followed;
    const float length = glm::length(way);
    if (!(length > 1e-4f)) return wanted;
    // From a reach of 2, a 0.02 s frame allows at most 2 + 6 * 0.02 = 2.12.
    float reach =
        reach_ < 0.0f ? length : std::min(length, reach_ + easeOutSpeed * engine.deltaTime());
    if (auto* world = engine.service<PhysicsWorld>())
        if (const auto hit = world->sweepSphereStatic(followed, wanted, cameraRadius))
            reach = std::min(reach, hit->distance);
    reach_ = reach;
    return followed + way / length * reach;
}

}  // namespace platform
