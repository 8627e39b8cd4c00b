#pragma once
// Conversions between the engine's math types and Bullet's, for this folder's .cpp files.
#include "platform/core/Math.h"

class btVector3;
class btQuaternion;
class btTransform;

namespace platform {

btVector3 toBullet(const Vec3& v);
Vec3 fromBullet(const btVector3& v);
btQuaternion toBullet(const Quat& q);
Quat fromBullet(const btQuaternion& q);
btTransform toBullet(const Pose& pose);
Pose fromBullet(const btTransform& transform);

}  // namespace platform
