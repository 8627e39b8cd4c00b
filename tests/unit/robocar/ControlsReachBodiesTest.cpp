/*
 * Proves that a control given during a physics step acts on the body in that same step, whichever
 * of the two components comes first on the object. The fixture builds one body on a flat road
 * together with its driver and lets it settle. The test then gets the body moving, sets full steer
 * or turn for a single step and measures the rotation. Each kind of body is run in both component
 * orders, and the two rotations must agree.
 */
#include <cmath>

#include "../physics/PhysicsFixture.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/ClassRegistry.h"
#include "platform/packages/CarController.h"
#include "platform/packages/VehicleBody.h"
#include "platform/packages/WalkingBody.h"
#include "robocar/VehicleStandardInput.h"

namespace robocar_tests {
namespace {

using nlohmann::json;
using physics_tests::PhysicsFixture;
using platform::Vec3;
namespace ts = testing_support;

// A robot's controls set in the physics step, as a driving input does for a car.
class StepTurner : public platform::Component {
public:
    static void describe(platform::ClassBuilder<StepTurner>& c) {
        c.field("turn", &StepTurner::turn);
    }
    float turn = 0.0f;
    // Hands the value over anew in every physics step, so a test only has to set turn before it
    // steps. On an object without a walking body it does nothing.
    void fixedUpdate() override {
        if (auto* walker = object().getComponent<platform::WalkingBody>())
            walker->SetTurnInput(turn);
    }
};

enum class Body { VehicleBody, CarController, WalkingBody };

// One body on a wide road with its driver before or after it on the object. A control set in
// a physics step must move the body in that step, in either order.
class ControlsReachBodies : public PhysicsFixture {
protected:
    // Used both for the placed object and for the driver's target reference, so the wheeled driver
    // always points at the object it sits on.
    static constexpr int bodyId = 2;

    void SetUp() override {
        // SetUp runs once per test, but a function-local static is initialised once per process,
        // so the class is added a single time and before a scene names it.
        static const bool registered = [] {
            platform::ClassRegistry::instance().add<StepTurner>("StepTurner");
            return true;
        }();
        (void)registered;
        PhysicsFixture::SetUp();
    }

    // Replaces the scene with one body of the given kind. Only the place of the driver in the
    // component list differs between the two orders.
    void loadBody(Body kind, bool driverFirst) {
        json wheels = json::array();
        json wheelIds = json::array();
        json parts = json::array();
        json driver;
        if (kind == Body::WalkingBody) {
            parts = {ts::component("CapsuleCollider",
                                   {{"radius", 0.5}, {"height", 2.0}, {"center", {0, 1, 0}}}),
                     ts::component("RigidBody", {{"mass", 80}}), ts::component("WalkingBody")};
            driver = ts::component("StepTurner");
        } else {
            int id = 10;
            // The loops number the wheels 10 to 13, front before rear on each side. Each id goes
            // into the list right after the wheel that carries it, so the two lists stay in step.
            for (float x : {-0.9f, 0.9f})
                for (float z : {1.2f, -1.2f}) {
                    wheels.push_back(ts::placed(id, "Wheel", Vec3(x, 0.35f, z), json::array()));
                    wheelIds.push_back(id++);
                }
            parts = {ts::component("RigidBody", {{"mass", 1200}}),
                     ts::component("BoxCollider", {{"size", {2, 1.2, 4}}, {"center", {0, 0.6, 0}}}),
                     kind == Body::VehicleBody
                         ? ts::component("VehicleBody", {{"wheels", wheelIds}})
                         : ts::component("CarController", {{"engineOn", true}})};
            driver = ts::component("VehicleStandardInput", {{"target", {{"ref", bodyId}}}});
        }
        if (driverFirst)
            parts.insert(parts.begin(), driver);
        else
            parts.push_back(driver);
        // The road is 1 thick and centred at y = -0.5, which puts its surface at y = 0 under the
        // body.
        load(json::array(
            {ts::placed(1, "Road", Vec3(0.0f, -0.5f, 0.0f), {ts::box(Vec3(400, 1, 400))}),
             ts::placed(bodyId, "Body", Vec3(0.0f), parts, {{"layer", 8}, {"children", wheels}})}));
        steps(10);
    }

    platform::SceneObject& body() { return object("Body"); }
    float yawRate() { return component<platform::RigidBody>("Body").angularVelocity().y; }
    // Radians from +z, growing toward +x.
    float heading() { return std::atan2(body().forward().x, body().forward().z); }
};

TEST_F(ControlsReachBodies, ASteerSetInAStepTurnsTheMovingBodyInThatStepInEitherOrder) {
    const struct {
        const char* name;
        Body kind;
    } cases[] = {{"vehicle body", Body::VehicleBody},
                 {"free-drive car controller", Body::CarController},
                 {"walking body", Body::WalkingBody}};
    for (const auto& c : cases) {
        // Indexed by driverFirst: 0 holds the body-first result, 1 the driver-first one.
        float turned[2] = {};
        for (bool driverFirst : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (driverFirst ? ", driver first" : ", body first"));
            loadBody(c.kind, driverFirst);
            if (c.kind == Body::WalkingBody) {
                component<platform::WalkingBody>("Body").SetWalkInput(1.0f);
                steps(20);
                ASSERT_GT(body().position().z, 0.5f);
                // Taken after the walk and just before the turn, so the difference covers exactly
                // one step. turnSpeed is in degrees a second, hence the conversion below.
                const float before = heading();
                component<StepTurner>("Body").turn = 1.0f;
                steps(1);
                turned[driverFirst] = heading() - before;
                EXPECT_NEAR(turned[driverFirst],
                            glm::radians(component<platform::WalkingBody>("Body").turnSpeed) *
                                static_cast<float>(platform::Engine::fixedStepSeconds),
                            1e-4f);
                continue;
            }
            auto& controls = component<game::VehicleStandardInput>("Body");
            // Fifty steps of throttle bring the vehicle up to speed. The checks that follow make
            // sure it is moving and not yet yawing, so later yaw can come only from the steer.
            controls.SetRaceInput(1.0f);
            steps(50);
            ASSERT_GT(body().position().z, 2.0f);
            ASSERT_NEAR(yawRate(), 0.0f, 1e-4f);
            controls.SetSteerInput(1.0f);
            steps(1);
            // The first step's smoothed steer is one fiftieth of the way, and the body has
            // already turned by it.
            EXPECT_FLOAT_EQ(controls.steerInput, 0.02f);
            // Read from the body itself: the input's own value would not show that it was passed
            // on within the step.
            const float steerOnBody = c.kind == Body::VehicleBody
                                          ? component<platform::VehicleBody>("Body").steer
                                          : component<platform::CarController>("Body").steer;
            EXPECT_FLOAT_EQ(steerOnBody, 0.02f);
            turned[driverFirst] = yawRate();
            EXPECT_GT(std::abs(turned[driverFirst]), 1e-4f);
        }
        // A driver heard one step late in one of the orders would leave the two results apart by a
        // whole step's turn.
        EXPECT_NEAR(turned[0], turned[1], 1e-5f) << c.name;
    }
}

}  // namespace
}  // namespace robocar_tests
