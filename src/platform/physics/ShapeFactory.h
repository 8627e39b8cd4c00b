#pragma once
#include <memory>
#include <string>

#include "platform/physics/Collider.h"

class btCollisionShape;

namespace platform {

// The Bullet shape of a collider under SCALE. Sizes too small to simulate (zero, negative,
// not finite) are raised to a millimetre; a mesh without a usable triangle gives none, and
// PROBLEM says why.
std::unique_ptr<btCollisionShape> makeShape(const ColliderShape& shape, const Vec3& scale,
                                            std::string& problem);

}  // namespace platform
