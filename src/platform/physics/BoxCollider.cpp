/*
 * Describes the box's size after the center and isTrigger fields shared by colliders.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/ClassBuilder.h"

namespace platform {

void BoxCollider::describe(ClassBuilder<BoxCollider>& c) {
    describeCommon(c);
    c.field("size", &BoxCollider::size);
}

}  // namespace platform
