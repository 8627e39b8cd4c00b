/*
 * Checks how pedals, steering, tilt, keys and axes become the four values a vehicle is driven
 * with. The input component and a recording vehicle share one object, and the component's target
 * refers back to that object. A test sets the vehicle's speed and the controls, runs a physics
 * step, and reads what the last drive call received. The step in between is essential, since the
 * controls reach the vehicle there and not when they are pressed.
 */
#include <cmath>
#include <limits>

#include "../support/GameFixture.h"
#include "level/CompleteFailScript.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/ClassRegistry.h"
#include "platform/input/Input.h"
#include "platform/packages/DrivenVehicle.h"
#include "robocar/VehicleStandardInput.h"

namespace robocar_tests {
namespace {

using nlohmann::json;
namespace ts = testing_support;
using game::VehicleStandardInput;

// A vehicle that only remembers what it was told, moving at whatever speed a test sets.
class RecordingVehicle : public platform::DrivenVehicle {
public:
    static void describe(platform::ClassBuilder<RecordingVehicle>&) {}
    // Set by the tests and reported as the forward speed, by which the input chooses between
    // braking and driving the other way.
    float speed = 0.0f;
    float steer = 0.0f, throttle = 0.0f, brake = 0.0f, handbrake = 0.0f;
    int drives = 0, resets = 0;

    float forwardSpeed() const override { return speed; }
    // Each call overwrites the last, so the values are those of the latest step. The counter shows
    // whether a call came at all, which unchanged values could not.
    void drive(float s, float t, float b, float h) override {
        steer = s, throttle = t, brake = b, handbrake = h;
        ++drives;
    }
    void resetVehicle() override { ++resets; }
};

class VehicleInput : public ts::GameFixture {
protected:
    void SetUp() override {
        // SetUp runs before every test but the registry is shared by the whole process, so the
        // static initialiser registers the class once. It has to happen before the load, which
        // refers to the class by name.
        static const bool registered = [] {
            platform::ClassRegistry::instance().add<RecordingVehicle>("RecordingVehicle");
            return true;
        }();
        (void)registered;
        GameFixture::SetUp();
        load(json::array({ts::sceneObject(
            1, "Car",
            {ts::component("RecordingVehicle"),
             ts::component("VehicleStandardInput", {{"target", {{"ref", 1}}}})})}));
        frames(1);
    }
    VehicleStandardInput& controls() { return component<VehicleStandardInput>("Car"); }
    RecordingVehicle& vehicle() { return component<RecordingVehicle>("Car"); }
    // One frame of one physics step.
    void step(int count = 1) {
        // Steering builds up per physics step, so a frame must hold exactly one for the step
        // counts below to be exact.
        for (int i = 0; i < count; ++i) engine().runFrame(platform::Engine::fixedStepSeconds);
    }
};

// A negative throttle means reverse. A pedal brakes while the car moves against it and drives
// otherwise: the accelerator at speed -2 gives brake 1, and the brake pedal at rest gives throttle
// -1. The cases share one scene, so each press also has to replace what the case before it left
// held.
TEST_F(VehicleInput, OneThrottleControlDrivesForwardBrakesAndReverses) {
    struct Case {
        const char* name;
        float speed;
        void (*press)(VehicleStandardInput&);
        float throttle, brake;
    };
    const Case cases[] = {
        {"accelerator from rest", 0.0f, [](auto& c) { c.SetRaceInput(1.0f); }, 1.0f, 0.0f},
        {"brake from rest reverses", 0.0f, [](auto& c) { c.brakedown(); }, -1.0f, 0.0f},
        {"brake while driving", 5.0f, [](auto& c) { c.brakedown(); }, 0.0f, 1.0f},
        {"accelerator while rolling back", -2.0f, [](auto& c) { c.SetRaceInput(1.0f); }, 0.0f,
         1.0f},
        {"brake while rolling back", -2.0f, [](auto& c) { c.brakedown(); }, -1.0f, 0.0f},
        {"nothing pressed", 3.0f, [](auto& c) { c.brakeup(); }, 0.0f, 0.0f},
        {"half accelerator", 0.0f, [](auto& c) { c.SetRaceInput(0.5f); }, 0.5f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vehicle().speed = c.speed;
        c.press(controls());
        step();
        EXPECT_FLOAT_EQ(vehicle().throttle, c.throttle);
        EXPECT_FLOAT_EQ(vehicle().brake, c.brake);
    }
}

// Auto-accelerate is a held accelerator that the brake button overrides, on either path.
TEST_F(VehicleInput, AutoAccelerateDrivesOnUnlessTheBrakeIsHeld) {
    struct Case {
        const char* name;
        bool axes;
        float speed;
        void (*press)(VehicleStandardInput&);
        float throttle, brake;
    };
    const Case cases[] = {
        {"nothing pressed, from rest", false, 0.0f, [](auto& c) { c.brakeup(); }, 1.0f, 0.0f},
        {"accelerator let go while driving", false, 5.0f, [](auto& c) { c.SetRaceInput(0.0f); },
         1.0f, 0.0f},
        {"brake while driving", false, 5.0f, [](auto& c) { c.brakedown(); }, 0.0f, 1.0f},
        {"brake from rest reverses", false, 0.0f, [](auto& c) { c.brakedown(); }, -1.0f, 0.0f},
        {"rolling back, nothing pressed: stop first", false, -2.0f, [](auto& c) { c.brakeup(); },
         0.0f, 1.0f},
        {"axes, nothing held", true, 0.0f, [](auto&) {}, 1.0f, 0.0f},
    };
    controls().autoAccelerate = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controls().useAxes = c.axes;
        vehicle().speed = c.speed;
        c.press(controls());
        step();
        EXPECT_FLOAT_EQ(vehicle().throttle, c.throttle);
        EXPECT_FLOAT_EQ(vehicle().brake, c.brake);
    }
    // The last case left useAxes on, so this axis value is read. At speed 5 a full negative axis
    // overrides the automatic accelerator and brakes.
    input().post(platform::input::AxisMoved{"Vertical", -1.0f});  // the brake key
    vehicle().speed = 5.0f;
    step();
    EXPECT_FLOAT_EQ(vehicle().throttle, 0.0f);
    EXPECT_FLOAT_EQ(vehicle().brake, 1.0f);
}

TEST_F(VehicleInput, SteeringBuildsUpStepByStepAndNeverPassesFullLock) {
    controls().SetSteerInput(1.0f);
    float previous = 0.0f;
    for (int i = 0; i < 50; ++i) {
        step();
        EXPECT_GT(vehicle().steer, previous);
        EXPECT_LE(vehicle().steer, 1.0f);
        previous = vehicle().steer;
    }
    // A step closes 0.02 of the remaining gap, so 0.98 of it is left: after 50 steps from zero the
    // steering is 1 - 0.98^50, about 0.64.
    EXPECT_NEAR(vehicle().steer, 1.0f - std::pow(0.98f, 50.0f), 1e-4f);  // 0.02 of the way a step
    // An input beyond the range must still end at full lock. From 0.64 the way to 5 passes 1
    // within a few steps, and the value is held there.
    controls().SetSteerInput(5.0f);
    step(400);
    EXPECT_FLOAT_EQ(vehicle().steer, 1.0f);
}

// The finish flag puts the steering at -1 on the first step, with no build-up and against the full
// right input, and sets the handbrake. Several steps show that the hold lasts.
TEST_F(VehicleInput, AfterTheFinishTheCarIsHeldWhateverIsPressed) {
    controls().SetSteerInput(1.0f);
    controls().SetRaceInput(1.0f);
    game::CompleteFailScript::iscomplete = true;
    for (int i = 0; i < 3; ++i) {
        step();
        EXPECT_EQ(vehicle().steer, -1.0f);
        EXPECT_EQ(vehicle().handbrake, 1.0f);
        EXPECT_EQ(vehicle().throttle, 1.0f);  // the pedals still follow the controls
    }
}

TEST_F(VehicleInput, ValuesThatAreNotFiniteAreIgnoredAndABadSteerStateStartsOver) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    controls().SetSteerInput(0.5f);
    controls().SetRaceInput(1.0f);
    // A bad value must leave the previous one in place rather than reset it, hence the earlier 0.5
    // and 1.
    controls().SetSteerInput(nan);
    controls().SetRaceInput(std::numeric_limits<float>::infinity());
    EXPECT_EQ(controls().MySteerInput, 0.5f);
    EXPECT_EQ(controls().MyRaceInput, 1.0f);

    // A reading that is not finite never reaches the steering.
    input().post(platform::input::Tilted{platform::Vec3(0.25f, 0.0f, 0.0f)});
    // The posted tilt is taken in during a frame, so a step has to run before SetTilt can read it.
    step();
    controls().SetTilt();
    EXPECT_EQ(controls().MySteerInput, 0.25f);
    input().post(platform::input::Tilted{platform::Vec3(nan, 0.0f, 0.0f)});
    step();
    controls().SetTilt();
    EXPECT_EQ(controls().MySteerInput, 0.25f);

    // steeeer carries the built-up steering from step to step, and a NaN in it would spread to
    // every later value. It has to restart from zero, so one step towards 0.25 gives 0.005, less
    // than the earlier steps had built up.
    controls().steeeer = nan;
    step();
    EXPECT_TRUE(std::isfinite(controls().steeeer));
    EXPECT_NEAR(vehicle().steer, 0.25f * 0.02f, 1e-6f);
}

TEST_F(VehicleInput, TheResetKeyAndTheResetButtonResetAtTheNextStep) {
    input().post(platform::input::KeyChanged{"Return", true});
    frames(1);  // the key is seen in the frame, the reset made at a later step
    step();
    EXPECT_EQ(vehicle().resets, 1);
    // The key is never released here, yet one press makes one reset.
    step(3);
    EXPECT_EQ(vehicle().resets, 1);

    controls().ResetVehicle();
    step();
    EXPECT_EQ(vehicle().resets, 2);
}

// On this path the steering is not built up: -2 is limited to -1 and arrives in full on the first
// step. The vertical axis at rest passes straight through as reverse throttle.
TEST_F(VehicleInput, TheDevelopmentPathReadsTheAxes) {
    controls().useAxes = true;
    controls().SetRaceInput(1.0f);  // the on-screen controls are not read
    input().post(platform::input::AxisMoved{"Horizontal", -2.0f});
    input().post(platform::input::AxisMoved{"Vertical", -0.5f});
    step();
    EXPECT_EQ(vehicle().steer, -1.0f);
    EXPECT_EQ(vehicle().throttle, -0.5f);
}

TEST_F(VehicleInput, WithoutATargetNothingIsDriven) {
    controls().target = {};
    controls().SetRaceInput(1.0f);
    // Counted from here because the frame in SetUp may already have driven the vehicle.
    const int before = vehicle().drives;
    step(3);
    EXPECT_EQ(vehicle().drives, before);
}

}  // namespace
}  // namespace robocar_tests
