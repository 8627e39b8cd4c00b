/*
 * Describes the vertex and index lists, which shape() points to rather than copies.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/core/ClassBuilder.h"

namespace platform {

void MeshCollider::describe(ClassBuilder<MeshCollider>& c) {
    describeCommon(c);
    c.field("vertices", &MeshCollider::vertices).field("triangles", &MeshCollider::triangles);
}

}  // namespace platform
