/*
 * Drives a free camera with posted axis values and checks how far it moves and turns. SetUp loads
 * a scene holding just that camera and runs one frame, so each test starts from a camera at the
 * origin. Movement is scaled by time, while mouse look is applied once per posted movement.
 */
#include "RobocarFixture.h"
#include "platform/input/Input.h"
#include "robocar/CameraMove.h"

namespace robocar_tests {
namespace {

namespace input = platform::input;

class RobocarCameraMove : public RobocarFixture {
protected:
    void SetUp() override {
        RobocarFixture::SetUp();
        load(json::array({placed(1, "FreeCamera", Vec3(0.0f), {ts::component("CameraMove")})}));
        frames(1);
    }
    void axis(const char* name, float value) { input().post(input::AxisMoved{name, value}); }
    platform::SceneObject& camera() { return object("FreeCamera"); }
};

TEST_F(RobocarCameraMove, WithNoInputItStaysAndFullVerticalInputFliesTwentyUnitsASecond) {
    frames(60);
    EXPECT_EQ(camera().position(), Vec3(0.0f));
    axis("Vertical", 1.0f);
    frames(60);
    EXPECT_NEAR(camera().position().z, 20.0f, 1e-3f);
    // A posted movement axis holds its value, so without this reset z would go on growing past 20.
    // Half input the other way for 60 frames, one second, gives -0.5 × 20 = -10.
    axis("Vertical", 0.0f);
    axis("Horizontal", -0.5f);
    frames(60);
    EXPECT_NEAR(camera().position().x, -10.0f, 1e-3f);
    EXPECT_NEAR(camera().position().z, 20.0f, 1e-3f);
}

TEST_F(RobocarCameraMove, LookInputTurnsItPerFrameWithPositiveMouseYLookingUp) {
    axis("Mouse X", 10.0f);  // 30 degrees, however long the frame
    frames(1);
    frames(5);  // the mouse did not move again
    EXPECT_NEAR(component<game::CameraMove>("FreeCamera").yaw(), 30.0f, 1e-4f);
    // The x part of forward is sin 30° = 0.5.
    EXPECT_NEAR(camera().forward().x, 0.5f, 1e-4f);
    axis("Mouse Y", 5.0f);
    frames(1);
    EXPECT_NEAR(component<game::CameraMove>("FreeCamera").pitch(), 15.0f, 1e-4f);
    // A pitch of 15° gives about sin 15° = 0.259, just above the limit; a reversed sign would make
    // it negative.
    EXPECT_GT(camera().forward().y, 0.25f);
}

}  // namespace
}  // namespace robocar_tests
