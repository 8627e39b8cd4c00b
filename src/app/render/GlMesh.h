#pragma once
#include <vector>

#include <glm/mat4x4.hpp>

#include "app/render/GlFunctions.h"
#include "platform/render/MeshData.h"

namespace app {

// A procedural mesh on the GPU with a buffer of per-instance model matrices, so every
// object of one mesh and material is a single draw call.
class GlMesh {
public:
    // Vertex attributes: 0 position, 1 texture coordinate, 2..5 the instance's model matrix,
    // 6 the normal of the vertex's face, 7 the vertex's occlusion.
    explicit GlMesh(const platform::MeshData& mesh);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    // Draws the mesh once per model matrix; one draw call.
    void drawInstances(const std::vector<glm::mat4>& models) const;

private:
    GLuint vertexArray_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
    GLuint instances_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace app
