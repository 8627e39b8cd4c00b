#include <gtest/gtest.h>

#include <cmath>

#include "../support/GameFixture.h"
#include "../support/PhysicsJson.h"
#include "../support/StraightLineNavigator.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/Navigation.h"

namespace {

using nlohmann::json;
namespace ts = testing_support;
using platform::Vec3;

// An agent's own rules, on a navigator that walks straight: how often it plans, how it turns.
class NavAgentRules : public ts::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto stub = std::make_unique<ts::StraightLineNavigator>();
        // The plain pointer is taken before ownership moves to the navigation service, and stays
        // valid while the service keeps the navigator.
        navigator = stub.get();
        engine().service<platform::Navigation>()->useNavigator(std::move(stub));
        load(json::array({ts::placed(
            1, "Walker", Vec3(0.0f),
            json::array({ts::component("NavAgent", {{"speed", 2}, {"angularSpeed", 90}})}))}));
        frames(1);
    }
    platform::NavAgent& agent() { return component<platform::NavAgent>("Walker"); }
    // Zero degrees faces +z and 90 faces +x.
    float yawDegrees() {
        const Vec3 ahead = object("Walker").forward();
        return glm::degrees(std::atan2(ahead.x, ahead.z));
    }
    ts::StraightLineNavigator* navigator = nullptr;
};

TEST_F(NavAgentRules, PlansAgainOnlyWhenTheDestinationReallyMoves) {
    agent().setDestination(Vec3(0, 0, 20));
    frames(2);
    EXPECT_EQ(navigator->plans, 1);
    agent().setDestination(Vec3(0.3f, 0, 20));  // set every frame, as chasers do
    frames(2);
    EXPECT_EQ(navigator->plans, 1);
    // This is again a step of 0.3, yet it triggers a plan: the distance is measured from the
    // destination last planned for, 0.6 away, not from the one last set.
    agent().setDestination(Vec3(0.6f, 0, 20));
    frames(2);
    EXPECT_EQ(navigator->plans, 2);
}

TEST_F(NavAgentRules, TurnsTowardWhereItWalksAtItsAngularSpeed) {
    agent().setDestination(Vec3(20, 0, 0));  // a right angle to its right
    seconds(0.5);
    EXPECT_NEAR(yawDegrees(), 45.0f, 3.0f);
    // At 90 degrees per second, 1.5 s would allow 135, so this shows that the turn stops at 90.
    seconds(1.0);
    EXPECT_NEAR(yawDegrees(), 90.0f, 0.5f);
    EXPECT_NEAR(object("Walker").forward().y, 0.0f, 1e-5f);
}

}  // namespace
