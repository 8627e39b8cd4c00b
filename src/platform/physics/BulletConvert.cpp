/*
 * Copies vectors, rotations and poses between the two sets of math types, part by part, with no
 * change of axes or scale.
 */
#include "platform/physics/BulletConvert.h"

#include <btBulletDynamicsCommon.h>

namespace platform {

btVector3 toBullet(const Vec3& v) { return btVector3(v.x, v.y, v.z); }

Vec3 fromBullet(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }

btQuaternion toBullet(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }

// Quat takes w first, while btQuaternion takes it last.
Quat fromBullet(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

btTransform toBullet(const Pose& pose) {
    return btTransform(toBullet(pose.rotation), toBullet(pose.position));
}

Pose fromBullet(const btTransform& transform) {
    return Pose{fromBullet(transform.getOrigin()), fromBullet(transform.getRotation())};
}

}  // namespace platform
