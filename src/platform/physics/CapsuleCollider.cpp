/*
 * Describes the capsule's radius and height after the center and isTrigger fields shared by
 * colliders.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/core/ClassBuilder.h"

namespace platform {

void CapsuleCollider::describe(ClassBuilder<CapsuleCollider>& c) {
    describeCommon(c);
    c.field("radius", &CapsuleCollider::radius).field("height", &CapsuleCollider::height);
}

}  // namespace platform
