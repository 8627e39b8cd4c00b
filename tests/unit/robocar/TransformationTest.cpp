/*
 * Plays the change between car and robot through in the small gameplay scene, one physics step per
 * frame. A click swaps the standing body for its model, the model's clip rolls forward and ends in
 * an event, and that event brings out the other body where the model stopped. Controls, active
 * body and minimap follow within the event, while the cameras follow a step later, so the tests
 * run one more step before checking them. A shorter direct handover and the small animation event
 * handlers are covered at the end.
 */
#include "RobocarFixture.h"
#include "platform/anim/Animator.h"
#include "platform/packages/MinimapOverlay.h"
#include "platform/packages/ThirdPersonCamera.h"
#include "platform/packages/VehicleCameraController.h"
#include "robocar/AnimControllerScript.h"
#include "robocar/TransformationControllerScript.h"

namespace robocar_tests {
namespace {

class RobocarTransformation : public RobocarFixture {
protected:
    void SetUp() override {
        RobocarFixture::SetUp();
        json controller = ts::sceneObject(
            40, "Transformation",
            {ts::component("TransformationControllerScript", {{"Robo", 4},
                                                              {"RoboAnim", 41},
                                                              {"RoboCamera", 6},
                                                              {"RoboControl", 15},
                                                              {"Car", 3},
                                                              {"CarAnim", 42},
                                                              {"CarCamera", 5},
                                                              {"CarControl", 14}})});
        loadLevel({controller, transformationModel(41, "RoboAnim", "roboToVehicleEvent"),
                   transformationModel(42, "CarAnim", "vehicleToRoboEvent"),
                   ts::sceneObject(43, "Minimap", {ts::component("MinimapOverlay")})});
        // The tests begin as a car, so the robot and its controls are put away after loading,
        // before the first frame runs.
        object("Robo").setActive(false);
        object("RoboControls").setActive(false);
        // The minimap is handed to the manager in code, because the first test checks that a
        // handover makes it follow the new body.
        manager().MapController = &component<platform::MinimapOverlay>("Minimap");
        steps(1);
    }
    game::TransformationControllerScript& controller() {
        return component<game::TransformationControllerScript>("Transformation");
    }
    bool robotCameraOn() {
        return component<platform::ThirdPersonCamera>("MainCamera").enabled() &&
               !component<platform::VehicleCameraController>("CameraRig").enabled();
    }
    // Frames until BODY shows; how many, or -1.
    int framesUntilShown(const std::string& body) {
        // The limit of 60 steps keeps a handover that never comes from hanging the test. The -1
        // then fails the callers' checks for more than 0 or more than 20 steps.
        for (int i = 1; i <= 60; ++i) {
            steps(1);
            if (object(body).activeSelf()) return i;
        }
        return -1;
    }
};

// The car is turned to yaw 90, so its heading is +x and the model's roll shows up in x alone.
// Requiring more than 20 steps proves that the half-second clip was really played and the bodies
// were not swapped at once.
TEST_F(RobocarTransformation, EachHandoverPutsTheBodyWhereItsModelEndedAndTheCameraRightAfter) {
    object("Car").setRotation(platform::rotationFromEulerDegrees(Vec3(0, 90, 0)));
    component<platform::ThirdPersonCamera>("MainCamera").setEnabled(false);
    EXPECT_TRUE(component<platform::VehicleCameraController>("CameraRig").enabled());

    // Later rounds start from what the earlier ones left behind, so state that is not restored
    // shows up. The car starts the rounds at x = 0, 4 and 8.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const Vec3 start = object("Car").position();
        controller().vehicleToRoboClick();
        EXPECT_FALSE(object("Car").activeSelf());
        EXPECT_TRUE(object("CarAnim").activeSelf());
        EXPECT_EQ(object("CarAnim").position(), start);
        ASSERT_GT(framesUntilShown("Robo"), 20);
        // Two units along the car's heading, +x.
        EXPECT_NEAR(object("Robo").position().x, start.x + 2.0f, 1e-4f);
        EXPECT_NEAR(glm::dot(object("Robo").forward(), Vec3(1, 0, 0)), 1.0f, 1e-5f);
        EXPECT_FALSE(object("CarAnim").activeSelf());
        EXPECT_EQ(manager().activeCar.get(), &object("Robo"));
        EXPECT_EQ(component<platform::MinimapOverlay>("Minimap").followedPlayer.get(),
                  &object("Robo"));
        EXPECT_TRUE(object("RoboControls").activeSelf());
        EXPECT_FALSE(object("CarControls").activeSelf());
        EXPECT_FALSE(robotCameraOn());  // the camera changes after the event has returned
        steps(1);
        EXPECT_TRUE(robotCameraOn());

        controller().roboToVehicleClick();
        ASSERT_GT(framesUntilShown("Car"), 20);
        // The robot's model adds its own two units to the robot's place: start + 2 + 2.
        EXPECT_NEAR(object("Car").position().x, start.x + 4.0f, 1e-4f);
        EXPECT_EQ(manager().activeCar.get(), &object("Car"));
        EXPECT_TRUE(object("CarControls").activeSelf());
        steps(1);
        EXPECT_FALSE(robotCameraOn());
        EXPECT_TRUE(component<platform::VehicleCameraController>("CameraRig").enabled());
    }
}

// The level ends while the clip is still running, after the click was accepted. The handover must
// still finish, with the active body and camera changed, but it must not bring back the controls
// that HideControl has just hidden.
TEST_F(RobocarTransformation, ALevelThatEndsDuringATransformationKeepsTheControlsHidden) {
    controller().vehicleToRoboClick();
    game::GameplayScript::isGameComplete = true;
    gameplay().HideControl();
    ASSERT_GT(framesUntilShown("Robo"), 0);
    EXPECT_EQ(manager().activeCar.get(), &object("Robo"));
    EXPECT_FALSE(object("RoboControls").activeSelf());
    EXPECT_FALSE(object("CarControls").activeSelf());
    steps(1);
    EXPECT_TRUE(robotCameraOn());
}

TEST_F(RobocarTransformation, TheHiddenBodyLosesItsSpeed) {
    body("Car").setVelocity(Vec3(0, 0, 12));
    steps(2);
    // Shows that the speed took hold and survives ordinary steps, so that the zero at the end can
    // only come from the change.
    ASSERT_NEAR(body("Car").velocity().z, 12.0f, 1e-3f);
    controller().vehicleToRoboClick();
    ASSERT_GT(framesUntilShown("Robo"), 0);
    controller().roboToVehicleClick();
    ASSERT_GT(framesUntilShown("Car"), 0);
    // Taken as the car appears: a leftover speed of 12 would carry it away from here within the
    // five steps that follow.
    const Vec3 shownAt = object("Car").position();
    steps(5);
    EXPECT_EQ(body("Car").velocity(), Vec3(0.0f));
    EXPECT_EQ(object("Car").position(), shownAt);
}

// Calls the model's script directly, without a click or a clip. The robot therefore appears
// exactly where the car stood, not two units ahead, and the manager's active body and the controls
// stay the car's.
TEST_F(RobocarTransformation, TheShortHandoverShowsTheRobotAloneAndItsCameraRightAfter) {
    object("Car").setPosition(Vec3(5.0f, 0.0f, 7.0f));
    component<game::AnimControllerScript>("CarAnim").vehicleToRobo();  // never started up
    EXPECT_FALSE(object("Robo").activeSelf());  // it finds no controller before its start-up

    // The model has to be active for a frame to get its start-up. It is then hidden again, so the
    // call is made on an inactive object that has already found its controller.
    object("CarAnim").setActive(true);
    steps(1);  // started up
    object("CarAnim").setActive(false);
    component<game::AnimControllerScript>("CarAnim").vehicleToRobo();
    EXPECT_TRUE(object("Robo").activeSelf());
    EXPECT_FALSE(object("Car").activeSelf());
    EXPECT_EQ(object("Robo").position(), Vec3(5.0f, 0.0f, 7.0f));
    EXPECT_EQ(manager().activeCar.get(), &object("Car"));
    EXPECT_TRUE(object("CarControls").activeSelf());
    EXPECT_FALSE(object("RoboControls").activeSelf());
    steps(1);
    EXPECT_TRUE(robotCameraOn());
}

// Both handlers sit on the animated object and are called by its own clip at 0.1 s, well within
// the ten frames. OffObject hides the object and leaves its animator enabled, and Disable does the
// reverse, so one flag gives both expected results.
TEST_F(RobocarTransformation, AnimationEventsHideTheirObjectOrStopTheirController) {
    for (const std::string handler : {"AnimEvent", "AnimationDisable"}) {
        SCOPED_TRACE(handler);
        const bool hides = handler == "AnimEvent";
        json clip = {{"name", "Once"},
                     {"length", 0.1},
                     {"events",
                      {{{"time", 0.1},
                        {"call", ts::binding(50, handler, hides ? "OffObject" : "Disable")}}}}};
        load(json::array({ts::sceneObject(
            50, "Animated",
            {ts::component("Animator", {{"clips", {clip}}, {"defaultClip", "Once"}}),
             ts::component(handler)})}));
        frames(10);
        EXPECT_EQ(object("Animated").activeSelf(), !hides);
        EXPECT_EQ(component<platform::Animator>("Animated").enabled(), hides);
    }
}

}  // namespace
}  // namespace robocar_tests
