/*
 * Tests the moving parts of the showroom: the camera that glides to the vehicle on show, the
 * spinning wheels and the speed readout. Camera and wheels are steered by static values,
 * MoveCamera::away and WheelRotateScript1::isrotate, which their own start-up resets. A test
 * therefore loads the scene, runs a frame, and only then sets them. The last two tests add the
 * garage, which writes both values itself, and show that its place in the scene order decides
 * whether they hold.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "GarageSceneFixture.h"
#include "garage/MoveCamera.h"
#include "garage/SpeedMeter.h"
#include "garage/WheelRotateScript1.h"

using nlohmann::json;
using platform::Vec3;
using testing_support::component;
using testing_support::sceneObject;

namespace {

// The position is set on the JSON afterwards, as the sceneObject call used here takes none.
json marker(int id, int vehicle, const Vec3& position) {
    json m = sceneObject(id, "Marker" + std::to_string(vehicle));
    m["position"] = {position.x, position.y, position.z};
    return m;
}

// Vehicle N's marker stands at (10 N, 2, 3 N).
Vec3 markerPosition(int vehicle) { return {10.0f * vehicle, 2.0f, 3.0f * vehicle}; }

json showroomCamera(float speed) {
    json fields = {{"startMarker", 501}, {"speed", speed}};
    // The field numbers lag one behind the vehicles: startMarker is vehicle 1, and endMarker4 is
    // id 505, vehicle 5.
    for (int vehicle = 2; vehicle <= 10; ++vehicle)
        fields["endMarker" + std::to_string(vehicle - 1)] = 500 + vehicle;
    json camera = sceneObject(20, "ShowroomCamera", {component("MoveCamera", fields)});
    // The glide test computes its halfway point from this position, so both have to change
    // together.
    camera["position"] = {0.0, 4.0, 0.0};
    return camera;
}

json markers() {
    json all = json::array();
    for (int vehicle = 1; vehicle <= 10; ++vehicle)
        all.push_back(marker(500 + vehicle, vehicle, markerPosition(vehicle)));
    return all;
}

json wheel(int id) {
    return sceneObject(id, "Wheel" + std::to_string(id), {component("WheelRotateScript1")});
}

class Showroom : public testing_support::GarageSceneFixture {
protected:
    void loadShowroom(float speed) {
        json objects = markers();
        objects.push_back(showroomCamera(speed));
        load(objects);
        frames(1);  // the camera's start-up sets vehicle 1
    }
    platform::SceneObject& camera() { return object("ShowroomCamera"); }
    // The dot product of two unit vectors is 1 when they point the same way; the tolerance allows
    // a bit less than one degree. The target must differ from the camera's position, or there is
    // no direction to normalise.
    void expectLooksAt(const Vec3& target) {
        const Vec3 expected = glm::normalize(target - camera().position());
        const Vec3 forward = camera().forward();
        EXPECT_NEAR(glm::dot(forward, expected), 1.0f, 1e-4f);
    }
};

TEST_F(Showroom, CameraStandsBesideTheMarkerOfTheVehicleOnShow) {
    struct Case {
        int vehicle;
        Vec3 offset;
    };
    loadShowroom(1.0f);
    // Vehicle 1 has an offset of its own, and the others tried share one. For vehicle 2 the marker
    // at x 20, z 6 gives a goal of x 15, z 1. A speed of 1 covers the whole way in one frame.
    for (const Case& c : {Case{1, {1, 0, -7}}, Case{2, {-5, 0, -5}}, Case{10, {-5, 0, -5}}}) {
        game::MoveCamera::away = c.vehicle;
        frames(1);
        const Vec3 goal = markerPosition(c.vehicle) + c.offset;
        EXPECT_NEAR(camera().position().x, goal.x, 1e-4f) << c.vehicle;
        // The height is fixed at -0.5 and does not follow the marker, which stands at 2.
        EXPECT_NEAR(camera().position().y, -0.5f, 1e-6f) << c.vehicle;
        EXPECT_NEAR(camera().position().z, goal.z, 1e-4f) << c.vehicle;
        expectLooksAt(markerPosition(c.vehicle));
    }
}

TEST_F(Showroom, GlideCoversTheSmoothStepFractionEachFrame) {
    // Factor 0.5 covers half of the distance left each frame; factor 0 only levels and turns.
    loadShowroom(0.5f);
    const Vec3 start{0.0f, 4.0f, 0.0f};
    const Vec3 goal = markerPosition(1) + Vec3(1, 0, -7);
    // The goal is x 11, z -4, so the start-up frame leaves the camera halfway at x 5.5, z -2.
    Vec3 afterOne = camera().position();
    EXPECT_NEAR(afterOne.x, (start.x + goal.x) / 2, 1e-4f);
    EXPECT_NEAR(afterOne.z, (start.z + goal.z) / 2, 1e-4f);
    // With no movement left, the turn towards vehicle 5 can be checked apart from the glide.
    component<game::MoveCamera>("ShowroomCamera").speed = 0.0f;
    game::MoveCamera::away = 5;
    frames(1);
    EXPECT_NEAR(camera().position().x, afterOne.x, 1e-5f);
    EXPECT_NEAR(camera().position().z, afterOne.z, 1e-5f);
    expectLooksAt(markerPosition(5));
}

TEST_F(Showroom, CameraHoldsStillWhenNoVehicleIsOnShow) {
    loadShowroom(1.0f);
    const Vec3 before = camera().position();
    // The two numbers just outside 1 to 10. The position must match exactly, so even the levelling
    // may not run.
    for (int away : {0, 11}) {
        game::MoveCamera::away = away;
        frames(1);
        EXPECT_EQ(camera().position(), before) << away;
    }
}

TEST_F(Showroom, BrowseStepsWrapAroundTheTenVehicles) {
    loadShowroom(1.0f);
    auto& mover = component<game::MoveCamera>("ShowroomCamera");
    struct Case {
        int from;
        void (game::MoveCamera::*step)();
        int to;
    };
    for (const Case& c : {Case{1, &game::MoveCamera::RightBtnmoveclick, 2},
                          Case{10, &game::MoveCamera::RightBtnmoveclick, 1},
                          Case{1, &game::MoveCamera::LeftBtnmoveclick, 10},
                          Case{6, &game::MoveCamera::LeftBtnmoveclick, 5}}) {
        // The steps act on the static number directly, so no frame is needed between the call and
        // the check.
        game::MoveCamera::away = c.from;
        (mover.*c.step)();
        EXPECT_EQ(game::MoveCamera::away, c.to) << c.from;
    }
}

TEST_F(Showroom, WheelsTurnBackwardsOnceASecondWhileTheFlagIsSet) {
    load(json::array({wheel(30)}));
    frames(1);
    EXPECT_FALSE(game::WheelRotateScript1::isrotate);
    auto& spinning = object("Wheel30");
    EXPECT_EQ(spinning.localRotation(), platform::identityRotation());
    // Set after the first frame, because the wheel's start-up clears the flag.
    game::WheelRotateScript1::isrotate = true;
    frames(15);  // a quarter of a second: a quarter turn backwards about its own x axis
    // Turning the up vector shows the direction as well as the angle: -90 degrees about x takes
    // (0, 1, 0) to (0, 0, -1), while a forward turn would give +1.
    const Vec3 up = spinning.localRotation() * Vec3(0, 1, 0);
    EXPECT_NEAR(up.y, 0.0f, 1e-4f);
    EXPECT_NEAR(up.z, -1.0f, 1e-4f);
    game::WheelRotateScript1::isrotate = false;
    const platform::Quat stopped = spinning.localRotation();
    frames(5);
    EXPECT_EQ(spinning.localRotation(), stopped);
}

TEST_F(Showroom, SpeedReadoutShowsFourTimesTheStoredSpeedAsAWholeNumber) {
    struct Case {
        std::optional<float> stored;
        float shown;
        const char* text;
    };
    load(json::array({sceneObject(40, "SpeedText", {testing_support::component("UIText")}),
                      sceneObject(41, "Meter",
                                  {testing_support::component(
                                      "SpeedMeter", {{"busSpeedText", {{"ref", 40}}}})})}));
    // The sign is dropped and the text is cut, not rounded: -7.6 times 4 is -30.4, shown as 30,
    // and 0.8 shows 0. The case without a stored speed has to stay first, as the store is not
    // cleared in between.
    for (const Case& c : {Case{std::nullopt, 0.0f, "0"}, Case{-7.6f, 30.4f, "30"},
                          Case{12.3f, 49.2f, "49"}, Case{0.2f, 0.8f, "0"}}) {
        if (c.stored) store().setFloat("BusSpeed", *c.stored);
        frames(1);
        EXPECT_NEAR(component<game::SpeedMeter>("Meter").BusSpeed, c.shown, 1e-4f);
        EXPECT_EQ(text("SpeedText"), c.text);
    }
}

TEST_F(Showroom, GarageAfterCameraAndWheelsOpensOnTheVehicleOnShowWithWheelsSpinning) {
    // Start-ups run in scene order: the camera and every spinner reset the shared flags, so
    // the garage must come after them for its own values to hold.
    store().setInt("SelectedBus", 3);
    store().setInt("Bus3Status", 1);
    json objects = markers();
    objects.push_back(showroomCamera(1.0f));
    objects.push_back(wheel(30));
    objects.push_back(wheel(31));
    objects.push_back(testing_support::garageObject());
    load(objects);
    frames(1);
    EXPECT_EQ(game::MoveCamera::away, 3);
    const Vec3 goal = markerPosition(3) + Vec3(-5, 0, -5);
    EXPECT_NEAR(camera().position().x, goal.x, 1e-4f);
    EXPECT_NEAR(camera().position().z, goal.z, 1e-4f);
    EXPECT_TRUE(game::WheelRotateScript1::isrotate);
    // Two wheels, because a spinner starting later in the scene also clears the flag set by
    // earlier objects; both must turn in the very first frame.
    for (const char* name : {"Wheel30", "Wheel31"})
        EXPECT_NE(object(name).localRotation(), platform::identityRotation()) << name;
}

// The same start-up resets in the opposite order: the garage writes its values first, then the
// camera puts away back to 1 and the wheel clears isrotate, so the stored selection of 3 has no
// effect on the camera.
TEST_F(Showroom, GarageBeforeCameraAndWheelsLosesItsValues) {
    store().setInt("SelectedBus", 3);
    json objects = json::array({testing_support::garageObject()});
    for (auto& m : markers()) objects.push_back(m);
    objects.push_back(showroomCamera(1.0f));
    objects.push_back(wheel(30));
    load(objects);
    frames(1);
    EXPECT_EQ(game::MoveCamera::away, 1);
    EXPECT_FALSE(game::WheelRotateScript1::isrotate);
    EXPECT_EQ(object("Wheel30").localRotation(), platform::identityRotation());
}

}  // namespace
