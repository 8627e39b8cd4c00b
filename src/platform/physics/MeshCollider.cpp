/*
 * Describes the mesh's vertex and index lists after the shared collider fields.
 */
#include "platform/physics/MeshCollider.h"

namespace platform {

void MeshCollider::describe(ClassBuilder<MeshCollider>& c) {
    describeCommon(c);
    c.field("vertices", &MeshCollider::vertices).field("triangles", &MeshCollider::triangles);
}

}  // namespace platform
