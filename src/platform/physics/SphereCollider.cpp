/*
 * Describes a sphere collider: the common part first, then its radius.
 */
#include "platform/physics/SphereCollider.h"

namespace platform {

void SphereCollider::describe(ClassBuilder<SphereCollider>& c) {
    describeCommon(c);
    c.field("radius", &SphereCollider::radius);
}

}  // namespace platform
