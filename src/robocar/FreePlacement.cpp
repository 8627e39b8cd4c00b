#include "robocar/FreePlacement.h"

#include <cmath>
#include <numbers>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace game {

namespace {

// The search: rings round the wanted place, nearest first, each of a few directions.
constexpr float ringStep = 0.25f;
constexpr int ringCount = 16;  // out to four metres
constexpr int directionsPerRing = 16;
// The box is lifted off the ground and trimmed a little, so standing on a road, or touching
// a wall, is not a clash.
constexpr float groundClearance = 0.1f;
constexpr float touchSlack = 0.05f;

bool fits(platform::PhysicsWorld& world, const platform::BoxCollider& box,
          const platform::Vec3& scale, const platform::Vec3& position,
          const platform::Quat& rotation) {
    const platform::Vec3 half = glm::abs(box.size * scale) * 0.5f - touchSlack;
    if (half.x <= 0.0f || half.z <= 0.0f) return true;
    platform::Vec3 centre = position + rotation * (box.center * scale);
    centre.y += groundClearance / 2.0f;
    const platform::Vec3 trimmed(half.x, std::max(half.y - groundClearance / 2.0f, 0.01f), half.z);
    return !world.boxOverlapsStatic(centre, trimmed, rotation);
}

}  // namespace

std::optional<platform::Vec3> nearestFreePosition(const platform::SceneObject& body,
                                                  const platform::Vec3& wanted,
                                                  const platform::Quat& rotation) {
    auto* world = body.engine().service<platform::PhysicsWorld>();
    const auto* box = body.getComponent<platform::BoxCollider>();
    if (!world || !box) return wanted;
    const platform::Vec3 scale = body.lossyScale();
    if (fits(*world, *box, scale, wanted, rotation)) return wanted;
    for (int ring = 1; ring <= ringCount; ++ring) {
        const float radius = ringStep * static_cast<float>(ring);
        for (int k = 0; k < directionsPerRing; ++k) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) /
                                static_cast<float>(directionsPerRing);
            const platform::Vec3 candidate =
                wanted + platform::Vec3(std::sin(angle), 0.0f, std::cos(angle)) * radius;
            if (fits(*world, *box, scale, candidate, rotation)) return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace game
