#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "app/render/ui/FloatingBars.h"
#include "platform/render/DrawList.h"

namespace {

using platform::Vec3;

// A camera at the origin looking along the scene's +z (the view mirrors z, as the game's does).
platform::CameraView cameraAlongZ() {
    platform::CameraView camera;
    camera.view = glm::scale(glm::mat4(1.0f), Vec3(1, 1, -1));
    camera.projection = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 500.0f);
    return camera;
}

// A bar floats with its bottom centred over its point, shrinks with distance down to a
// readable least size, and is not drawn behind the camera, off screen or beyond its reach.
TEST(FloatingBars, SitOverTheirPointAndShrinkWithDistanceWithinReach) {
    const platform::CameraView camera = cameraAlongZ();
    const platform::UILayout layout(1280, 720);
    const auto ahead = app::floatingBarPlace(camera, {0, 0, 5}, layout);
    ASSERT_TRUE(ahead);
    EXPECT_NEAR((ahead->rect.left + ahead->rect.right) / 2, 640.0f, 0.5f);
    EXPECT_NEAR(ahead->rect.bottom, 360.0f, 0.5f);
    EXPECT_GT(ahead->rect.height(), 0.0f);

    const auto right = app::floatingBarPlace(camera, {3, 0, 10}, layout);
    const auto further = app::floatingBarPlace(camera, {0, 0, 12}, layout);
    const auto far = app::floatingBarPlace(camera, {0, 0, 40}, layout);
    ASSERT_TRUE(right && further && far);
    EXPECT_GT(right->rect.left, 640.0f) << "the scene's right is the screen's";
    EXPECT_GT(ahead->rect.width(), further->rect.width());
    EXPECT_EQ(far->rect.width(), 60.0f) << "never smaller than can be read";

    for (const Vec3& unseen : {Vec3(0, 0, -5), Vec3(40, 0, 5), Vec3(0, 0, 60)})
        EXPECT_FALSE(app::floatingBarPlace(camera, unseen, layout))
            << unseen.x << " " << unseen.y << " " << unseen.z;
}

// A bar stands at its point's depth as the scene's depth test sees it, so a wall drawn
// between the camera and the enemy hides the bar and one behind the enemy does not.
TEST(FloatingBars, StandAtTheirPointsDepthSoNearerWallsHideThem) {
    const platform::CameraView camera = cameraAlongZ();
    const platform::UILayout layout(1280, 720);
    const auto sceneDepth = [&](const Vec3& p) {
        const glm::vec4 clip = camera.projection * camera.view * glm::vec4(p, 1.0f);
        return clip.z / clip.w;
    };
    const auto bar = app::floatingBarPlace(camera, {0, 2, 20}, layout);
    ASSERT_TRUE(bar);
    EXPECT_GT(bar->depth, -1.0f);
    EXPECT_LT(bar->depth, 1.0f);
    EXPECT_GT(bar->depth, sceneDepth({0, 2, 15})) << "a wall in front hides it";
    EXPECT_LT(bar->depth, sceneDepth({0, 2, 25})) << "a wall behind does not";
    EXPECT_NEAR(bar->depth, sceneDepth({0, 2, 20}), 1e-6f);
}

}  // namespace
