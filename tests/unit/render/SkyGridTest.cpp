// The sky is drawn only over the cells of the screen where it can differ from the horizon's
// colour the frame is cleared to: above the horizon and within the sun's glow.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "app/render/SkyGrid.h"

namespace {

constexpr int columns = 16;
constexpr int rows = 12;
const glm::vec3 eye(0.0f, 2.0f, 0.0f);

// The view's inverse looking along -z, raised by PITCH degrees, 60 degrees high at 16:9.
glm::mat4 inverseView(float pitch) {
    const float p = glm::radians(pitch);
    const glm::vec3 ahead(0.0f, std::sin(p), -std::cos(p));
    const glm::mat4 view = glm::lookAt(eye, eye + ahead, glm::vec3(0.0f, 1.0f, 0.0f));
    return glm::inverse(glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.1f, 500.0f) * view);
}

glm::vec3 sunAt(float elevation, float azimuth) {
    const float e = glm::radians(elevation);
    const float a = glm::radians(azimuth);
    return {std::cos(e) * std::sin(a), std::sin(e), -std::cos(e) * std::cos(a)};
}

// Which cells were kept, row by row from the bottom.
std::vector<std::vector<bool>> kept(const std::vector<glm::vec2>& triangles) {
    std::vector<std::vector<bool>> cells(rows, std::vector<bool>(columns, false));
    for (std::size_t i = 0; i < triangles.size(); i += 6) {
        const glm::vec2 low = glm::min(triangles[i], triangles[i + 5]);
        const int column = static_cast<int>(std::lround((low.x + 1.0f) / 2.0f * columns));
        const int row = static_cast<int>(std::lround((low.y + 1.0f) / 2.0f * rows));
        cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = true;
    }
    return cells;
}

int count(const std::vector<std::vector<bool>>& cells) {
    int n = 0;
    for (const auto& row : cells)
        for (bool cell : row) n += cell;
    return n;
}

TEST(SkyGrid, KeepsTheRowsAboveTheHorizon) {
    // Raised by 5 degrees the horizon crosses the sixth row from the bottom, at -0.15.
    const auto cells =
        kept(app::skyCells(inverseView(5.0f), eye, sunAt(60.0f, 180.0f), columns, rows));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            EXPECT_EQ(cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)],
                      row >= 5)
                << "row " << row << " column " << column;
}

TEST(SkyGrid, KeepsNothingWhenTheViewLooksDownPastTheHorizon) {
    EXPECT_TRUE(app::skyCells(inverseView(-60.0f), eye, sunAt(60.0f, 0.0f), columns, rows).empty());
}

TEST(SkyGrid, KeepsTheSunsGlowBelowTheHorizon) {
    // A low sun straight ahead: its glow reaches below the horizon round the middle of the
    // screen, not into the far corners.
    const auto cells =
        kept(app::skyCells(inverseView(5.0f), eye, sunAt(5.0f, 0.0f), columns, rows));
    EXPECT_TRUE(cells[4][columns / 2]);
    EXPECT_TRUE(cells[4][columns / 2 - 1]);
    EXPECT_FALSE(cells[0][0]);
    EXPECT_FALSE(cells[0][columns - 1]);
    EXPECT_GT(count(cells), columns * 7);
}

}  // namespace
