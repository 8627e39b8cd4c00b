#include "app/render/GlMesh.h"

#include <cstddef>

namespace app {

GlMesh::GlMesh(const platform::MeshData& mesh)
    : indexCount_(static_cast<GLsizei>(mesh.indices.size())) {
    gl::glGenVertexArrays(1, &vertexArray_);
    gl::glBindVertexArray(vertexArray_);
    gl::glGenBuffers(1, &vertices_);
    gl::glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    gl::glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(platform::MeshVertex)),
                     mesh.vertices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(platform::MeshVertex));
    gl::glEnableVertexAttribArray(0);
    gl::glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(platform::MeshVertex, position)));
    gl::glEnableVertexAttribArray(1);
    gl::glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(platform::MeshVertex, uv)));
    gl::glGenBuffers(1, &indices_);
    gl::glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    gl::glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                     mesh.indices.data(), GL_STATIC_DRAW);
    gl::glGenBuffers(1, &instances_);
    gl::glBindBuffer(GL_ARRAY_BUFFER, instances_);
    for (GLuint column = 0; column < 4; ++column) {
        gl::glEnableVertexAttribArray(2 + column);
        gl::glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                                  reinterpret_cast<const void*>(column * sizeof(glm::vec4)));
        gl::glVertexAttribDivisor(2 + column, 1);
    }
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
    gl::glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(models.size() * sizeof(glm::mat4)),
                     models.data(), GL_STREAM_DRAW);
    gl::glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(models.size()));
}

}  // namespace app
