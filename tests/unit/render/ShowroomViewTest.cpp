// The garage's showroom as its camera arrives at each vehicle in turn: the vehicle is seen
// whole in the middle of the view, from three-quarters in front, which shows its face and one
// side at once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../support/ShippedScenesTest.h"
#include "platform/core/SceneObject.h"
#include "platform/render/DrawList.h"

namespace {

using platform::SceneObject;
using testing_support::partOf;

using ShowroomView = testing_support::ShippedScenesTest;

TEST_F(ShowroomView, EachVehicleIsSeenWholeThreeQuartersFromTheFront) {
    constexpr float pi = 3.14159265f;
    play(
        "open MainMenu\nframes 1\nclick @Canvas/ChestDialog/CloseButton\nframes 1\n"
        "click @Canvas/MainMenuPanel/PlayButton\n");
    for (int number = 1; number <= 10; ++number) {
        SCOPED_TRACE("vehicle " + std::to_string(number));
        if (number > 1) play("click button:CarSelectionScript.RightButtonClicked\n");
        play("wait 6\n");  // the camera's glide slows as it arrives
        const SceneObject* vehicle = engine().findByName("Vehicle" + std::to_string(number));
        ASSERT_NE(vehicle, nullptr);
        const platform::DrawList list = platform::collectDrawList(engine(), 16.0f / 9.0f);
        ASSERT_TRUE(list.hasCamera);
        auto onScreen = [&](const platform::Vec3& point) {
            const glm::vec4 clip =
                list.camera.projection * list.camera.view * glm::vec4(point, 1.0f);
            return glm::vec3(clip) / clip.w;
        };

        int pieces = 0;
        for (const SceneObject* object : list.drawnObjects) {
            if (!partOf(object, *vehicle)) continue;
            ++pieces;
            const glm::vec3 at = onScreen(object->position());
            EXPECT_LT(std::abs(at.x), 0.8f) << object->name() << " near the edge of the view";
            EXPECT_LT(std::abs(at.y), 0.8f) << object->name() << " near the edge of the view";
        }
        EXPECT_GT(pieces, 20) << "a vehicle of many parts, all drawn";
        const glm::vec3 middle = onScreen(vehicle->position());
        EXPECT_LT(std::abs(middle.x), 0.2f);
        EXPECT_LT(std::abs(middle.y), 0.4f);

        // The angle between the vehicle's front and the way to the camera, along the floor.
        const platform::Vec3 front = vehicle->forward();
        const platform::Vec3 toCamera = list.camera.eye - vehicle->position();
        const float angle = std::abs(std::remainder(
            std::atan2(toCamera.x, toCamera.z) - std::atan2(front.x, front.z), 2.0f * pi));
        EXPECT_GT(angle, 25.0f * pi / 180.0f) << "seen face-on";
        EXPECT_LT(angle, 65.0f * pi / 180.0f) << "its front turned away from the camera";
    }
}

}  // namespace
