// The robot's camera over its right shoulder: on a phone's wide and squarer screens the robot
// stands off the middle of the view, takes at most a fifth of the screen, and leaves its
// crosshair in sight.
#include <gtest/gtest.h>

#include <algorithm>

#include "../support/ShippedScenesTest.h"
#include "platform/core/SceneObject.h"
#include "platform/render/DrawList.h"

namespace {

using platform::SceneObject;
using testing_support::partOf;

using RobotShoulderView = testing_support::ShippedScenesTest;

// A box on screen in normalised device coordinates, -1 to 1 across and up.
struct ScreenBox {
    float left = 1.0f, bottom = 1.0f, right = -1.0f, top = -1.0f;
    float areaShare() const { return std::max(right - left, 0.0f) * std::max(top - bottom, 0.0f) / 4.0f; }
    bool contains(float x, float y) const { return x >= left && x <= right && y >= bottom && y <= top; }
};

TEST_F(RobotShoulderView, TheRobotStandsAsideAndSmallWithItsCrosshairInSight) {
    play(
        "store set CurrentLevel int 1\nopen Gameplay\nframes 1\n"
        "click button:skipButtonScript.SkipButton\nclick button:GameplayScript.okBtnClicked\n"
        "wait 3.1\nclick @Canvas/CarControls/ToRobotButton\nwait 2.3\n"
        "press @Canvas/RoboControls/WalkControls/WalkButtons/WalkPad/WalkForward\nwait 1\n"
        "release @Canvas/RoboControls/WalkControls/WalkButtons/WalkPad/WalkForward\nwait 1\n");
    const SceneObject* robot = engine().findByName("Robo");
    const SceneObject* crosshair = engine().findByName("CrossHair");
    ASSERT_NE(robot, nullptr);
    ASSERT_NE(crosshair, nullptr);
    for (float aspect : {16.0f / 9.0f, 21.0f / 9.0f, 4.0f / 3.0f}) {
        SCOPED_TRACE(aspect);
        const platform::DrawList list = platform::collectDrawList(engine(), aspect);
        ASSERT_TRUE(list.hasCamera);
        auto onScreen = [&](const platform::Vec3& point) {
            const glm::vec4 clip =
                list.camera.projection * list.camera.view * glm::vec4(point, 1.0f);
            return glm::clamp(glm::vec2(clip) / clip.w, -1.0f, 1.0f);
        };
        // Each of the robot's meshes spans its unit cube; the robot is what its corners cover.
        ScreenBox box;
        int pieces = 0;
        for (const SceneObject* object : list.drawnObjects) {
            // The crosshair rides on the robot's eye, yet is no part of its looks.
            if (!partOf(object, *robot) || partOf(object, *crosshair)) continue;
            ++pieces;
            for (float x : {-0.5f, 0.5f})
                for (float y : {-0.5f, 0.5f})
                    for (float z : {-0.5f, 0.5f}) {
                        const glm::vec2 at = onScreen(object->transformPoint({x, y, z}));
                        box.left = std::min(box.left, at.x);
                        box.right = std::max(box.right, at.x);
                        box.bottom = std::min(box.bottom, at.y);
                        box.top = std::max(box.top, at.y);
                    }
        }
        ASSERT_GT(pieces, 5) << "the robot is drawn";
        EXPECT_LE(box.areaShare(), 0.2f);
        EXPECT_FALSE(box.contains(0.0f, 0.0f)) << "the robot hides the middle of the view";
        const glm::vec2 aim = onScreen(crosshair->position());
        EXPECT_FALSE(box.contains(aim.x, aim.y)) << "the robot hides its crosshair";
        EXPECT_LT(std::abs(aim.x), 0.3f) << "the crosshair near the middle, where the eye is";
    }
}

}  // namespace
