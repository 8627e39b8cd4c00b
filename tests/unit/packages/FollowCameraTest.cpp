#include <string>

#include "../physics/PhysicsFixture.h"
#include "platform/packages/ThirdPersonCamera.h"
#include "platform/packages/VehicleCameraController.h"
#include "platform/packages/VehicleFollowCamera.h"

namespace physics_tests {
namespace {

// A body facing +z with its back to a wall 1.5 units behind it, and a camera that follows it
// from further back than that.
class FollowCameraTest : public PhysicsFixture {
protected:
    void loadFollowed(const json& camera) {
        load(json::array(
            {placed(1, "Road", Vec3(0.0f, -0.5f, 0.0f), {box(Vec3(100.0f, 1.0f, 100.0f))}),
             placed(2, "Wall", Vec3(0.0f, 3.0f, -2.0f), {box(Vec3(20.0f, 6.0f, 1.0f))}),
             placed(3, "Body", Vec3(0.0f), {ts::component("CarController")}),
             placed(4, "Camera", Vec3(0.0f, 5.0f, -20.0f), {camera})}));
        frames(1);
    }
    Vec3 eye() { return object("Camera").position(); }
    bool eyeInStaticGeometry() {
        for (auto* collider : world().overlapSphere(eye(), 0.05f))
            if (!collider->attachedBody()) return true;
        return false;
    }
    // Some part of the body, up to two units tall, lies within a 60-degree, 16:9 view with
    // nothing between.
    bool bodyInView() {
        const float tanHalf = std::tan(glm::radians(30.0f));
        for (float height = 0.25f; height < 2.0f; height += 0.25f) {
            const Vec3 toBody = object("Body").position() + Vec3(0.0f, height, 0.0f) - eye();
            const Vec3 seen = glm::inverse(object("Camera").rotation()) * toBody;
            const bool inFrame = seen.z > 0.0f && std::abs(seen.y) < seen.z * tanHalf &&
                                 std::abs(seen.x) < seen.z * tanHalf * 16.0f / 9.0f;
            if (inFrame && !world().raycast(eye(), toBody, glm::length(toBody))) return true;
        }
        return false;
    }
};

TEST_F(FollowCameraTest, AWallBehindTheBodyPullsTheCameraInAndItEasesBackOutOnceClear) {
    const struct {
        const char* name;
        json camera;
        float wantedBehind;  // how far behind the body the camera stands with nothing in the way
    } cases[] = {
        {"vehicle camera", ts::component("VehicleCameraController", {{"target", 3}}), 7.0f},
        {"free-drive follow camera", ts::component("VehicleFollowCamera", {{"target", 3}}), 8.0f},
        {"third-person camera", ts::component("ThirdPersonCamera", {{"target", 3}}), 4.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loadFollowed(c.camera);
        EXPECT_FALSE(eyeInStaticGeometry());
        EXPECT_TRUE(bodyInView());
        EXPECT_GT(eye().z, -1.5f);  // in front of the wall's face

        object("Wall").setActive(false);
        frames(1);
        const float oneFrameOut = -eye().z;
        EXPECT_LT(oneFrameOut, c.wantedBehind - 0.5f);  // no jump back out
        seconds(3.0);
        EXPECT_NEAR(-eye().z, c.wantedBehind, 1e-3f);
        EXPECT_TRUE(bodyInView());
    }
}

}  // namespace
}  // namespace physics_tests
