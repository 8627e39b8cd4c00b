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
    const auto ahead = app::floatingBarRect(camera, {0, 0, 5}, layout);
    ASSERT_TRUE(ahead);
    EXPECT_NEAR((ahead->left + ahead->right) / 2, 640.0f, 0.5f);
    EXPECT_NEAR(ahead->bottom, 360.0f, 0.5f);
    EXPECT_GT(ahead->height(), 0.0f);

    const auto right = app::floatingBarRect(camera, {3, 0, 10}, layout);
    const auto further = app::floatingBarRect(camera, {0, 0, 12}, layout);
    const auto far = app::floatingBarRect(camera, {0, 0, 40}, layout);
    ASSERT_TRUE(right && further && far);
    EXPECT_GT(right->left, 640.0f) << "the scene's right is the screen's";
    EXPECT_GT(ahead->width(), further->width());
    EXPECT_EQ(far->width(), 60.0f) << "never smaller than can be read";

    for (const Vec3& unseen : {Vec3(0, 0, -5), Vec3(40, 0, 5), Vec3(0, 0, 60)})
        EXPECT_FALSE(app::floatingBarRect(camera, unseen, layout))
            << unseen.x << " " << unseen.y << " " << unseen.z;
}

}  // namespace
