/*
 * Drives a VehicleBody car over a road with scripted inputs and checks its speed, heading, ground
 * contact and recovery from a roll-over. carScene() builds the car and what lies under it as JSON,
 * and hold() feeds the same inputs before each physics step. Steps last 0.02 seconds, so a count
 * of 50 is one second. Most tests first let the car settle for a few steps, since the results
 * depend on which wheels touch the ground. The last test leaves driving aside and checks which
 * vehicle a VehicleManager shows for a number kept in the store.
 */
#include <cmath>
#include <limits>

#include "../physics/PhysicsFixture.h"
#include "platform/packages/VehicleBody.h"
#include "platform/packages/VehicleManager.h"

namespace physics_tests {
namespace {

using platform::VehicleBody;

// The wheels take ids 10 to 13 and the road or zone takes 1, so this id must stay clear of those.
constexpr int carId = 2;

// A 2 × 1.2 × 4 car on the player layer with a wheel at each corner, standing at START
// turned by EULER degrees; under it a wide road, or (no ground) a trigger volume.
json carScene(const Vec3& start, const Vec3& euler = Vec3(0.0f), bool road = true,
              json body = rigidBody({{"mass", 1200}})) {
    // The wheels are children of the car, while the VehicleBody refers to them by id, so both
    // lists are filled in the same loop. The order is front then rear at x = -0.9, then front then
    // rear at x = 0.9.
    json wheels = json::array();
    json wheelIds = json::array();
    int id = 10;
    for (float x : {-0.9f, 0.9f})
        for (float z : {1.2f, -1.2f}) {
            wheels.push_back(placed(id, "Wheel", Vec3(x, 0.35f, z), json::array()));
            wheelIds.push_back(id++);
        }
    // Centred 0.6 above the origin and 1.2 high, the box has its underside at the car's origin. A
    // start at y = 0 therefore puts it right on the road, whose top is at y = 0.
    json collider = ts::component("BoxCollider", {{"size", {2, 1.2, 4}}, {"center", {0, 0.6, 0}}});
    json car =
        placed(carId, "Car", start,
               {std::move(body), collider, ts::component("VehicleBody", {{"wheels", wheelIds}})},
               {{"layer", 8}, {"euler", {euler.x, euler.y, euler.z}}, {"children", wheels}});
    json under = road ? placed(1, "Road", Vec3(0.0f, -0.5f, 0.0f), {box(Vec3(400, 1, 400))})
                      : placed(1, "Zone", Vec3(0.0f, -0.5f, 0.0f), {box(Vec3(400, 1, 400), true)});
    return json::array({under, car});
}

class VehicleDrive : public PhysicsFixture {
protected:
    VehicleBody& car() { return component<VehicleBody>("Car"); }
    platform::SceneObject& carObject() { return object("Car"); }
    // Gives the inputs anew before each step, so that no step runs without a fresh call to
    // drive().
    void hold(float steer, float throttle, float brake, float handbrake, int stepCount) {
        for (int i = 0; i < stepCount; ++i) {
            car().drive(steer, throttle, brake, handbrake);
            steps(1);
        }
    }
};

TEST_F(VehicleDrive, ThrottleDrivesForwardOrBackAndBrakesBringItToRest) {
    load(carScene(Vec3(0.0f)));
    steps(5);
    EXPECT_EQ(car().wheelsOnGround(), 4);

    // Two seconds of full throttle. Passing 10 units a second in that time needs a mean gain of
    // more than 5 units a second each second.
    hold(0.0f, 1.0f, 0.0f, 0.0f, 100);
    const float speed = car().forwardSpeed();
    EXPECT_GT(speed, 10.0f);
    EXPECT_LE(speed, car().maxSpeed);
    EXPECT_GT(carObject().position().z, 8.0f);
    EXPECT_NEAR(carObject().position().x, 0.0f, 0.05f);

    // The tolerance holds on both sides of zero: the brake must stop the car and not carry on into
    // reverse.
    hold(0.0f, 0.0f, 1.0f, 0.0f, 50);
    EXPECT_NEAR(car().forwardSpeed(), 0.0f, 0.3f);

    hold(0.0f, -1.0f, 0.0f, 0.0f, 150);
    EXPECT_LT(car().forwardSpeed(), -5.0f);
    // reverseSpeed is kept as a positive number, hence the minus sign; 0.1 is slack for going
    // slightly over it.
    EXPECT_GE(car().forwardSpeed(), -car().reverseSpeed - 0.1f);
    // The game keeps each step's speed for the readouts, negative in reverse.
    EXPECT_EQ(store().getFloat("BusSpeed", 0.0f), car().forwardSpeed());
}

TEST_F(VehicleDrive, SteeringTurnsTheCarToItsSideOfTheRoad) {
    for (float steer : {1.0f, -1.0f}) {
        SCOPED_TRACE(steer);
        load(carScene(Vec3(0.0f)));
        // One second straight ahead gives the car speed before it is steered.
        hold(0.0f, 1.0f, 0.0f, 0.0f, 50);
        hold(steer, 1.0f, 0.0f, 0.0f, 50);
        const Vec3 heading = carObject().forward();
        // Multiplying by the steer value lets one bound serve both turns: a left turn with
        // heading.x = -0.6 gives -0.6 × -1 = 0.6. A heading above 0.5 means at least 30 degrees
        // away from straight ahead.
        EXPECT_GT(heading.x * steer, 0.5f);  // above 0 turns right, toward +x
        EXPECT_GT(carObject().position().x * steer, 1.0f);
    }
}

TEST_F(VehicleDrive, OnlyWheelsOnSolidGroundDrive) {
    struct Case {
        const char* name;
        json scene;
    };
    // The first two cars are weightless, so they hover where they are put instead of falling
    // through the volume or down to the road. The third is rolled by 180 degrees about its origin
    // at y = 1.2, which brings its roof to y = 0, on the road, with its wheels in the air.
    const Case cases[] = {
        {"over a trigger volume", carScene(Vec3(0.0f), Vec3(0.0f), false, weightless())},
        {"in the air", carScene(Vec3(0.0f, 5.0f, 0.0f), Vec3(0.0f), true, weightless())},
        {"on its roof", carScene(Vec3(0.0f, 1.2f, 0.0f), Vec3(0.0f, 0.0f, 180.0f))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.scene);
        steps(10);
        // Taken after ten steps, so that settling on the roof is not counted as driving. The
        // distance below leaves out y for the same reason.
        const Vec3 before = carObject().position();
        hold(1.0f, 1.0f, 0.0f, 0.0f, 50);
        EXPECT_EQ(car().wheelsOnGround(), 0);
        EXPECT_NEAR(glm::length(Vec3(carObject().position().x - before.x, 0.0f,
                                     carObject().position().z - before.z)),
                    0.0f, 0.05f);
    }
}

TEST_F(VehicleDrive, AResetPutsACarOnItsRoofBackOnItsWheels) {
    load(carScene(Vec3(3.0f, 1.2f, 4.0f), Vec3(0.0f, 90.0f, 180.0f)));
    steps(20);
    // Without this the checks after the reset could pass for a car that had never been on its
    // roof.
    ASSERT_EQ(car().wheelsOnGround(), 0);
    const Vec3 fallen = carObject().position();

    car().resetVehicle();
    // No step has run since the reset, so the new pose must be in place as soon as the call
    // returns.
    EXPECT_NEAR(carObject().position().x, fallen.x, 1e-4f);
    EXPECT_NEAR(carObject().position().y, fallen.y + car().resetLift, 1e-4f);
    // The car's own up axis against the world's: 1 when upright, -1 on its roof.
    EXPECT_NEAR(glm::dot(carObject().rotation() * Vec3(0, 1, 0), Vec3(0, 1, 0)), 1.0f, 1e-4f);
    EXPECT_NEAR(std::abs(carObject().forward().x), 1.0f, 1e-3f);  // its heading is kept
    // The car was lifted by resetLift, so it needs these steps to drop back onto its wheels.
    steps(60);
    EXPECT_EQ(car().wheelsOnGround(), 4);
    hold(0.0f, 1.0f, 0.0f, 0.0f, 50);
    EXPECT_GT(car().forwardSpeed(), 3.0f);
}

TEST_F(VehicleDrive, InputsThatAreNotFiniteCountAsNone) {
    load(carScene(Vec3(0.0f)));
    steps(5);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each of the four inputs is bad. An infinite throttle must count as 0 and not be cut down to
    // full throttle, which would have the car well under way after 50 steps.
    hold(nan, inf, nan, -inf, 50);
    EXPECT_NEAR(car().forwardSpeed(), 0.0f, 0.05f);
    // One NaN in a force would spread into the position and the rotation, so both are looked at.
    EXPECT_TRUE(std::isfinite(carObject().position().x));
    EXPECT_TRUE(std::isfinite(carObject().rotation().w));
}

// Vehicles 1 to 3 of a manager's list, and the number the store holds.
TEST_F(VehicleDrive, TheManagerStartsOnTheStoredVehicleOrElseTheFirst) {
    struct Case {
        const char* name;
        int stored;  // -100: never written
        int shown;
    };
    // Stored numbers count from 1: 2 picks the second entry of the list, id 3, which is "V2".
    // Numbers outside 1 to 3 fall back to the first vehicle.
    const Case cases[] = {
        {"never written", -100, 1}, {"0", 0, 1},        {"2", 2, 2}, {"the last", 3, 3},
        {"past the list", 4, 1},    {"negative", -1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store outlives a load, so the number left by the case before has to go, above all
        // for a case that writes none. The marker is -100 because -1 is itself a case.
        store().clear();
        if (c.stored != -100) store().setInt("SelectedBus", c.stored);
        load(json::array({placed(1, "Manager", Vec3(0.0f),
                                 {ts::component("VehicleManager", {{"vehicles", {2, 3, 4}}})}),
                          placed(2, "V1", Vec3(0.0f), json::array()),
                          placed(3, "V2", Vec3(0.0f), json::array()),
                          placed(4, "V3", Vec3(0.0f), json::array())}));
        steps(1);
        // Exactly one vehicle may be active; the manager has to switch the other two off.
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(object("V" + std::to_string(n)).activeSelf(), n == c.shown) << n;
        EXPECT_EQ(component<platform::VehicleManager>("Manager").selected(),
                  &object("V" + std::to_string(c.shown)));
    }
}

}  // namespace
}  // namespace physics_tests
