#pragma once
#include <optional>

#include "platform/core/Math.h"

namespace platform {
class SceneObject;
}

namespace game {

// Where a body that takes over from another may stand: the nearest position beside WANTED,
// turned by ROTATION, at which the box colliders of BODY's own object overlap no static
// geometry (walls, decks, buildings; the ground it stands on does not count). None when no
// such position lies within a few metres, and WANTED itself when BODY has no box collider.
std::optional<platform::Vec3> nearestFreePosition(const platform::SceneObject& body,
                                                  const platform::Vec3& wanted,
                                                  const platform::Quat& rotation);

}  // namespace game
