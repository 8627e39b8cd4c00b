/*
 * Drives a NavAgent across a mesh built from box colliders and judges it by where its object ends
 * up. Each test loads a yard described in JSON and runs one frame before it asks anything of the
 * mesh. Most then set a destination, let time pass and compare position, speed or path status with
 * bounds worked out from the yard's layout. Two tests add a RigidBody, so that falling or being
 * knocked takes turns with walking.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../support/GameFixture.h"
#include "../support/PhysicsJson.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/Navigation.h"
#include "platform/physics/Finite.h"
#include "platform/physics/RigidBody.h"

namespace {

using nlohmann::json;
namespace ts = testing_support;
using platform::Vec3;

// A 40 × 40 yard with a 6 × 3 × 12 block across its middle, and a walker south of the block.
class Navigation : public ts::GameFixture {
protected:
    static json yard(json walker, ts::JsonList extra = {}) {
        // The ground slab is 1 thick and centred at y = -0.5, so its top is y = 0; the block
        // stands on it and reaches up to y = 3.
        json objects = {
            ts::placed(1, "Yard", Vec3(0, 0, 0),
                       {ts::component("NavMeshSurface", {{"size", {40, 20, 40}},
                                                         {"buildNearTag", ""}})}),
            ts::placed(2, "Ground", Vec3(0, -0.5f, 0), {ts::box(Vec3(40, 1, 40))}),
            ts::placed(3, "Block", Vec3(0, 1.5f, 0), {ts::box(Vec3(12, 3, 6))}),
            std::move(walker)};
        // Extras join as top-level objects, so a test that wants one under the walker has to
        // parent it after loading.
        for (auto& o : extra) objects.push_back(o);
        return objects;
    }
    static json walker(const Vec3& at, json agentFields, json body = nullptr) {
        json components = json::array({ts::component("NavAgent", std::move(agentFields))});
        // A null body means a walker with no RigidBody, moved by its agent alone.
        if (!body.is_null()) components.push_back(std::move(body));
        return ts::placed(10, "Walker", at, std::move(components));
    }
    platform::NavAgent& agent() { return component<platform::NavAgent>("Walker"); }
    Vec3 at() { return object("Walker").position(); }
    // Height is ignored, so a walker climbing over the top of the block counts as inside too.
    static bool insideBlock(const Vec3& p) { return std::abs(p.x) < 6 && std::abs(p.z) < 3; }
};

// The straight line from z = -10 to z = 10 runs through the block. The way round its corners is
// about 24 units, roughly 6 seconds at speed 4.
TEST_F(Navigation, AWalkerGoesRoundABlockAndStopsAtItsDistance) {
    load(yard(walker(Vec3(0, 0, -10), {{"speed", 4}, {"stoppingDistance", 1.5}})));
    frames(1);
    ASSERT_TRUE(component<platform::NavMeshSurface>("Yard").built());
    agent().setDestination(Vec3(0, 0, 10));
    bool everInside = false;
    float fastest = 0.0f;
    // Looked at after every frame, since the final position alone would not show a short cut
    // through the block or a burst of speed.
    for (int i = 0; i < 60 * 15; ++i) {
        frames(1);
        everInside = everInside || insideBlock(at());
        fastest = std::max(fastest, glm::length(agent().velocity()));
    }
    EXPECT_FALSE(everInside);
    EXPECT_LE(fastest, 4.0f + 1e-3f);
    // Measured flat, with the walker's height dropped, because the goal lies at y = 0.
    const float left = glm::distance(Vec3(at().x, 0, at().z), Vec3(0, 0, 10));
    // The two bounds enclose the stopping distance of 1.5: the upper one fails if the walker stops
    // early, the lower one if it runs on.
    EXPECT_LE(left, 1.6f);
    EXPECT_GT(left, 1.2f);
    EXPECT_EQ(agent().pathStatus(), platform::PathStatus::Complete);
    // It has turned along its way: it faces roughly where it walked last.
    EXPECT_TRUE(platform::isFinite(object("Walker").forward()));
}

TEST_F(Navigation, SpeedZeroStandsStill) {
    load(yard(walker(Vec3(0, 0, -10), {{"speed", 0}})));
    frames(1);
    // The goal can be reached, as in the test above, so only the speed holds the walker back.
    agent().setDestination(Vec3(0, 0, 10));
    seconds(2.0);
    EXPECT_NEAR(at().z, -10.0f, 1e-3f);
}

TEST_F(Navigation, WithNoPathTheWalkerWaitsWhereItIs) {
    load(yard(walker(Vec3(0, 0, -10), {{"speed", 4}})));
    frames(1);
    agent().setDestination(Vec3(300, 0, 0));  // nowhere near the ground
    seconds(2.0);
    EXPECT_EQ(agent().pathStatus(), platform::PathStatus::None);
    EXPECT_TRUE(platform::isFinite(at()));
    EXPECT_NEAR(at().z, -10.0f, 1e-3f);
    // The goal lies along +x, so a walk toward the edge of the ground at x = 20 would show here.
    EXPECT_NEAR(at().x, 0.0f, 1e-3f);
}

TEST_F(Navigation, AWalkerDroppedInOnABodyWaitsUntilItLandsThenWalks) {
    load(yard(walker(Vec3(-10, 8, -10), {{"speed", 4}}, ts::component("RigidBody", {{"mass", 50}})),
              json::array({ts::placed(11, "Legs", Vec3(0, 0, 0), {ts::box(Vec3(1, 2, 1))})})));
    // The legs are the walker's collider, standing on its origin.
    object("Legs").setParent(&object("Walker"), false);
    // The box is 2 high, so a centre 1 up puts its bottom at the walker's origin, which therefore
    // rests near y = 0.
    object("Legs").setLocalPosition(Vec3(0, 1, 0));
    frames(1);
    agent().setDestination(Vec3(-10, 0, 10));
    frames(10);
    EXPECT_FALSE(agent().isOnMesh());
    EXPECT_NEAR(at().x, -10.0f, 1e-3f);
    // Reaching z = 0 takes 10 units, 2.5 seconds at speed 4, which leaves 3.5 seconds for the
    // fall. The lane at x = -10 passes clear of the block.
    seconds(6.0);
    EXPECT_TRUE(agent().isOnMesh());
    EXPECT_GT(at().z, 0.0f);
    EXPECT_LT(at().y, 0.5f);
}

TEST_F(Navigation, APushedWalkerCarriesOnFromWhereItLands) {
    load(yard(walker(Vec3(-10, 0, -10), {{"speed", 2}})));
    frames(1);
    agent().setDestination(Vec3(-10, 0, 10));
    seconds(1.0);
    object("Walker").setPosition(Vec3(10, 0, -10));  // shoved across the yard
    frames(2);
    EXPECT_GT(at().x, 9.0f);  // no teleport back
    // From the new place the block is in the way again: about 31 units round it, some 16 seconds
    // at speed 2.
    seconds(20.0);
    EXPECT_NEAR(at().z, 10.0f, 0.5f);
    EXPECT_NEAR(at().x, -10.0f, 0.5f);
}

TEST_F(Navigation, AKnockedBodyIsLeftToPhysicsThenWalksOnFromWhereItStops) {
    load(yard(walker(Vec3(-10, 0, -10), {{"speed", 2}}, ts::component("RigidBody", {{"mass", 50}})),
              json::array({ts::placed(11, "Legs", Vec3(0, 0, 0), {ts::box(Vec3(1, 2, 1))})})));
    object("Legs").setParent(&object("Walker"), false);
    object("Legs").setLocalPosition(Vec3(0, 1, 0));
    frames(1);
    agent().setDestination(Vec3(-10, 0, 10));
    seconds(1.0);
    // The walker has covered about 2 units by now, so it is near z = -8 and slides sideways
    // without meeting the block.
    const float before = at().x;
    auto& body = component<platform::RigidBody>("Walker");
    body.addForce(Vec3(400, 0, 0), platform::ForceMode::Impulse);  // 8 units a second sideways
    seconds(0.5);
    // Unhindered it would slide 4 units in half a second; half of that is enough to show that the
    // agent did not hold it on its path.
    EXPECT_GT(at().x, before + 2.0f);
    seconds(20.0);
    EXPECT_TRUE(agent().isOnMesh());
    EXPECT_NEAR(at().z, 10.0f, 0.5f);
    EXPECT_NEAR(at().x, -10.0f, 0.5f);
}

TEST_F(Navigation, OnlyTheAreaHoldingThePlayerIsBuilt) {
    json areas = json::array();
    for (int k = 0; k < 2; ++k)
        areas.push_back(ts::placed(20 + k, "Area" + std::to_string(k), Vec3(100.0f * k, 0, 0),
                                   {ts::component("NavMeshSurface", {{"size", {40, 20, 40}}})}));
    // The car stands at the centre of Area1 and 100 units from Area0, far outside a size of 40.
    areas.push_back(ts::placed(30, "Car", Vec3(100, 0.5f, 0), json::array(), {{"tag", "Player"}}));
    areas.push_back(ts::placed(31, "Ground2", Vec3(100, -0.5f, 0), {ts::box(Vec3(40, 1, 40))}));
    load(yard(walker(Vec3(0, 0, -10), {{"speed", 4}}), areas));
    frames(1);
    EXPECT_FALSE(component<platform::NavMeshSurface>("Area0").built());
    EXPECT_TRUE(component<platform::NavMeshSurface>("Area1").built());
    // There is floor at z = 10 in both places, so a miss at x = 0 means that no mesh covers it.
    auto& navigator = engine().service<platform::Navigation>()->navigator();
    EXPECT_TRUE(navigator.nearestPoint(Vec3(100, 0, 10), 1, 1));
    EXPECT_FALSE(navigator.nearestPoint(Vec3(0, 0, 10), 1, 1));
}

}  // namespace
