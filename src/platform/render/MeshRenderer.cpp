/*
 * Registers the two choices a renderer draws by: mesh name and material reference.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/ClassBuilder.h"

namespace platform {

void MeshRenderer::describe(ClassBuilder<MeshRenderer>& c) {
    c.field("mesh", &MeshRenderer::mesh).field("material", &MeshRenderer::material);
}

}  // namespace platform
