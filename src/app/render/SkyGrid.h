#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "app/render/GlFunctions.h"

namespace app {

// The sun's glow in the sky reaches out to where the way to the sun is this much short of
// straight ahead (one less the cosine of the angle): the sky programs take it as their glow's
// width, and the grid below keeps every cell it may reach.
inline constexpr float sunGlowReach = 1.0f / 6.0f;

// The cells of a COLUMNS x ROWS grid over the screen where the sky can look other than the
// horizon's colour the frame is cleared to: above the horizon, or within the sun's glow.
// Two triangles a cell, corners in normalized device coordinates.
std::vector<glm::vec2> skyCells(const glm::mat4& inverseViewProjection, const glm::vec3& eye,
                                const glm::vec3& towardSun, int columns, int rows);

// The sky's part of the screen, drawn at the far plane: below the horizon the sky is the
// horizon's colour, which the clear has put there already, so the rasteriser leaves it alone.
class SkyGrid {
public:
    SkyGrid();
    ~SkyGrid();
    SkyGrid(const SkyGrid&) = delete;
    SkyGrid& operator=(const SkyGrid&) = delete;

    // Draws the cells of a viewport WIDTH x HEIGHT pixels with the bound program, as attribute
    // 0; false when none can show sky.
    bool draw(const glm::mat4& inverseViewProjection, const glm::vec3& eye,
              const glm::vec3& towardSun, int width, int height);

private:
    GLuint array_ = 0;
    GLuint buffer_ = 0;
};

}  // namespace app
