#include "app/render/SkyGrid.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

namespace app {

namespace {

// About this many pixels a cell: fine enough to follow the horizon, coarse enough that the
// rasteriser sets up few triangles.
constexpr int cellPixels = 64;

int cellsAcross(int pixels) { return std::max(1, (pixels + cellPixels - 1) / cellPixels); }

}  // namespace

std::vector<glm::vec2> skyCells(const glm::mat4& inverseViewProjection, const glm::vec3& eye,
                                const glm::vec3& towardSun, int columns, int rows) {
    // The view's ray through each corner of the grid, at the far plane.
    const int across = columns + 1;
    std::vector<glm::vec2> corners;
    std::vector<glm::vec3> rays;
    corners.reserve(static_cast<std::size_t>(across * (rows + 1)));
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column) {
            const glm::vec2 corner(-1.0f + 2.0f * static_cast<float>(column) / columns,
                                   -1.0f + 2.0f * static_cast<float>(row) / rows);
            const glm::vec4 far = inverseViewProjection * glm::vec4(corner, 1.0f, 1.0f);
            corners.push_back(corner);
            rays.push_back(glm::vec3(far) / far.w - eye);
        }
    std::vector<glm::vec2> triangles;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const int at[4] = {row * across + column, row * across + column + 1,
                               (row + 1) * across + column, (row + 1) * across + column + 1};
            glm::vec3 way[4];
            bool aboveHorizon = false;
            float nearestSun = -1.0f;
            for (int k = 0; k < 4; ++k) {
                const glm::vec3& ray = rays[static_cast<std::size_t>(at[k])];
                way[k] = glm::normalize(ray);
                // The ray's height is linear across the cell: above at a corner or nowhere.
                aboveHorizon = aboveHorizon || ray.y >= 0.0f;
                nearestSun = std::max(nearestSun, glm::dot(way[k], towardSun));
            }
            // Within the cell the cosine to the sun is off a corner's by at most the angle
            // across the cell.
            const float cellAngle = std::acos(std::clamp(
                std::min(glm::dot(way[0], way[3]), glm::dot(way[1], way[2])), -1.0f, 1.0f));
            if (!aboveHorizon && nearestSun < 1.0f - sunGlowReach - cellAngle) continue;
            for (int k : {0, 1, 2, 2, 1, 3})
                triangles.push_back(corners[static_cast<std::size_t>(at[k])]);
        }
    return triangles;
}

SkyGrid::SkyGrid() {
    gl::glGenVertexArrays(1, &array_);
    gl::glBindVertexArray(array_);
    gl::glGenBuffers(1, &buffer_);
    gl::glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    gl::glEnableVertexAttribArray(0);
    gl::glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    gl::glBindVertexArray(0);
}

SkyGrid::~SkyGrid() {
    gl::glDeleteBuffers(1, &buffer_);
    gl::glDeleteVertexArrays(1, &array_);
}

bool SkyGrid::draw(const glm::mat4& inverseViewProjection, const glm::vec3& eye,
                   const glm::vec3& towardSun, int width, int height) {
    const std::vector<glm::vec2> triangles =
        skyCells(inverseViewProjection, eye, towardSun, cellsAcross(width), cellsAcross(height));
    if (triangles.empty()) return false;
    gl::glBindVertexArray(array_);
    gl::glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    gl::glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(glm::vec2)),
                     triangles.data(), GL_STREAM_DRAW);
    gl::glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
    gl::glBindVertexArray(0);
    return true;
}

}  // namespace app
