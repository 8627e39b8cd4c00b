/*
 * Uploads a mesh to the GPU once and then draws many copies of it in one call, one for each model
 * matrix. withFaceNormals adds the normals on the CPU, the constructor uploads the result and
 * records its layout in a vertex array, and drawInstances replaces only the matrices. A GL context
 * must be current, with its functions loaded, from construction to destruction.
 */
#include "app/render/GlMesh.h"

#include <cstddef>

#include <glm/geometric.hpp>

namespace app {

namespace {

// Goes to the GPU byte for byte, so a new field also needs its own attribute in the constructor.
struct LitVertex {
    platform::Vec3 position;
    platform::Vec2 uv;
    platform::Vec3 normal;
    float occlusion;
};

// Every face of a procedural mesh has vertices of its own, so each vertex can carry its
// face's normal: flat shading lit once a vertex instead of once a pixel.
std::vector<LitVertex> withFaceNormals(const platform::MeshData& mesh) {
    std::vector<LitVertex> out;
    out.reserve(mesh.vertices.size());
    for (const auto& v : mesh.vertices) out.push_back({v.position, v.uv, platform::Vec3(0, 1, 0), v.occlusion});
    // Adding 2 on the left avoids unsigned underflow on an empty mesh and skips an incomplete last
    // triangle: with 7 indices, only 0 and 3 start one.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        LitVertex& a = out[mesh.indices[i]];
        LitVertex& b = out[mesh.indices[i + 1]];
        LitVertex& c = out[mesh.indices[i + 2]];
        const platform::Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
        // The length is twice the triangle's area, and normalising a zero vector would give NaN.
        // The corners keep the upward normal set above.
        if (glm::length(normal) < 1e-8f) continue;  // a pole's sliver has no side
        a.normal = b.normal = c.normal = glm::normalize(normal);
    }
    return out;
}

}  // namespace

GlMesh::GlMesh(const platform::MeshData& mesh)
    : indexCount_(static_cast<GLsizei>(mesh.indices.size())) {
    gl::glGenVertexArrays(1, &vertexArray_);
    gl::glBindVertexArray(vertexArray_);
    gl::glGenBuffers(1, &vertices_);
    gl::glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    const std::vector<LitVertex> vertices = withFaceNormals(mesh);
    gl::glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(LitVertex)),
                     vertices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(LitVertex));
    gl::glEnableVertexAttribArray(0);
    gl::glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(LitVertex, position)));
    gl::glEnableVertexAttribArray(1);
    gl::glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(LitVertex, uv)));
    gl::glEnableVertexAttribArray(6);
    gl::glVertexAttribPointer(6, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(LitVertex, normal)));
    gl::glEnableVertexAttribArray(7);
    gl::glVertexAttribPointer(7, 1, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(LitVertex, occlusion)));
    gl::glGenBuffers(1, &indices_);
    // The vertex array remembers this binding, so drawInstances need not bind the indices again.
    gl::glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    gl::glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                     mesh.indices.data(), GL_STATIC_DRAW);
    gl::glGenBuffers(1, &instances_);
    gl::glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // An attribute holds at most four floats, so a matrix takes four: locations 2 to 5, at byte
    // offsets 0, 16, 32 and 48. The divisor of 1 moves them on once a copy instead of once a
    // vertex.
    for (GLuint column = 0; column < 4; ++column) {
        gl::glEnableVertexAttribArray(2 + column);
        gl::glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                                  reinterpret_cast<const void*>(column * sizeof(glm::vec4)));
        gl::glVertexAttribDivisor(2 + column, 1);
    }
    // Unbound so that a later index buffer binding does not change this mesh.
    gl::glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    gl::glDeleteBuffers(1, &instances_);
    gl::glDeleteBuffers(1, &indices_);
    gl::glDeleteBuffers(1, &vertices_);
    gl::glDeleteVertexArrays(1, &vertexArray_);
}

void GlMesh::drawInstances(const std::vector<glm::mat4>& models) const {
    gl::glBindVertexArray(vertexArray_);
    gl::glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // Replaces the whole store, so the number of copies may differ from call to call; an empty
    // list draws nothing.
    gl::glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(models.size() * sizeof(glm::mat4)),
                     models.data(), GL_STREAM_DRAW);
    gl::glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(models.size()));
}

}  // namespace app
