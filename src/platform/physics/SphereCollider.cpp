/*
 * Describes a sphere collider: the common part first, then its radius field.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/core/ClassBuilder.h"

namespace platform {

void SphereCollider::describe(ClassBuilder<SphereCollider>& c) {
    describeCommon(c);
    c.field("radius", &SphereCollider::radius);
}

}  // namespace platform
