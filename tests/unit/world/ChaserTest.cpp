/*
 * Loads a small scene with a walker and a car, runs one frame and reads back what the chaser
 * script ordered: the agent's speed and destination, the animator's Walk flag and playback speed,
 * and where body and head face. Most tests then move an object and run another frame to see the
 * orders change. The Robo, Camel and Soldier flags pick the behaviour under test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../support/PhysicsJson.h"
#include "WorldFixture.h"
#include "level/GameplayScript.h"
#include "level/SceneManagerG.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Finite.h"
#include "world/TargetScript.h"
#include "world/policeChaseTargetScript.h"

namespace {

using nlohmann::json;
namespace ts = testing_support;
using platform::Vec3;

// A walker at the origin facing +z, with its agent and walk animation, a head to point, and
// the player's car (aim point 1 up) wherever the test puts it. Orders only: no ground here.
class Chaser : public ts::WorldFixture {
protected:
    // Ids tie the scene together, so objects in extra need ids other than 1, 10, 11, 20 and 21.
    // The frame run at the end lets a test's first checks see one round of orders.
    void loadWith(json flags, const Vec3& car, ts::JsonList extra = {}) {
        flags["ObjectOfRotation"] = 11;
        json walker = ts::placed(10, "Walker", Vec3(0.0f),
                                 {ts::component("NavAgent"), ts::component("Animator"),
                                  ts::component("policeChaseTargetScript", flags)},
                                 {{"children", {{{"id", 11}, {"name", "Head"},
                                                 {"position", {0, 2, 0}}}}}});
        json objects = {
            ts::sceneObject(1, "Manager", {ts::component("SceneManagerG", {{"activeCar", 20}})}),
            std::move(walker),
            ts::placed(20, "Car", car, json::array(),
                       {{"tag", "Player"},
                        {"children", {{{"id", 21}, {"name", "Aim"}, {"position", {0, 1, 0}}}}}})};
        for (auto& o : extra) objects.push_back(o);
        load(objects);
        frames(1);
    }
    platform::NavAgent& agent() { return component<platform::NavAgent>("Walker"); }
    platform::Animator& animator() { return component<platform::Animator>("Walker"); }
};

TEST_F(Chaser, ARobotStandsAtFifteenAndWalksBeyond) {
    loadWith({{"Robo", true}}, Vec3(0, 0, 15));
    EXPECT_EQ(agent().speed, 0.0f);
    EXPECT_FALSE(animator().GetBool("Walk"));
    // A standing robot still has a destination; zero speed is what holds it.
    ASSERT_TRUE(agent().destination());
    EXPECT_EQ(*agent().destination(), Vec3(0, 0, 15));
    object("Car").setPosition(Vec3(0, 0, 15.01f));
    frames(1);
    EXPECT_EQ(agent().speed, 1.0f);
    EXPECT_TRUE(animator().GetBool("Walk"));
    EXPECT_EQ(animator().speed, 1.0f);
    // Its head points at the aim point, the body is left to the agent.
    EXPECT_GT(object("Head").forward().z, 0.99f);
}

TEST_F(Chaser, ACamelTurnsATenthOfTheWayEachFrame) {
    // The car lies 90 degrees from +z, so one frame's tenth is 9 degrees.
    loadWith({{"Camel", true}}, Vec3(30, 0, 0));
    const Vec3 ahead = object("Walker").forward();
    EXPECT_NEAR(glm::degrees(std::atan2(ahead.x, ahead.z)), 9.0f, 0.2f);
    EXPECT_EQ(agent().speed, 2.0f);
    EXPECT_EQ(animator().speed, 2.0f);
    // The car right above it gives no way to turn: it stays upright and finite.
    object("Car").setPosition(object("Walker").position() + Vec3(0, 5, 0));
    // The head is 2 up and the aim point 6 up, so both look directions are vertical, and
    // normalising their zero sideways part would give NaN.
    frames(1);
    EXPECT_TRUE(platform::isFinite(object("Walker").forward()));
    EXPECT_TRUE(platform::isFinite(object("Head").forward()));
}

TEST_F(Chaser, ASoldierWalksToTheNearestEnemyAndStopsAtTen) {
    json enemy = ts::placed(30, "Enemy", Vec3(0, 0, 30), json::array(),
                            {{"children", {{{"id", 31}, {"name", "Target"}, {"tag", "Missile"}},
                                           {{"id", 32}, {"name", "Look"}, {"position", {0, 2, 0}}}}}});
    // A "Missile" object with no parent: nothing to look at, so the soldier does not turn.
    json loose = ts::placed(40, "Loose", Vec3(-50, 0, 0), json::array(), {{"tag", "Missile"}});
    // The car is only 5 away, yet the soldier heads for the nearest tagged object, 30 away.
    loadWith({{"Soldier", true}}, Vec3(0, 0, -5), {enemy, loose});
    EXPECT_EQ(*agent().destination(), Vec3(0, 0, 30));
    EXPECT_EQ(agent().speed, 4.0f);
    EXPECT_EQ(animator().speed, 1.8f);
    object("Enemy").setPosition(Vec3(0, 0, 10));
    frames(1);
    EXPECT_EQ(agent().speed, 0.0f);
    EXPECT_FALSE(animator().GetBool("Walk"));
    EXPECT_EQ(animator().speed, 0.5f);
    // Hiding the enemy hides its tagged child too, leaving the loose object as target. Even a 9
    // degree turn towards it would drop z to 0.988.
    object("Enemy").setActive(false);
    frames(1);
    EXPECT_EQ(*agent().destination(), Vec3(-50, 0, 0));
    EXPECT_NEAR(object("Walker").forward().z, 1.0f, 1e-4f);
}

TEST_F(Chaser, CallFireHidesTheChaserAndFreezesEveryOrder) {
    loadWith({{"Robo", true}}, Vec3(0, 0, 40));
    // No frame follows, so both effects must happen inside the call.
    component<game::policeChaseTargetScript>("Walker").CallFire();
    EXPECT_FALSE(object("Walker").activeSelf());
    EXPECT_FALSE(game::SceneManagerG::MyManager->activeCar);
}

TEST_F(Chaser, CallFireOnACountedEnemyCountsItsKill) {
    loadWith({{"Robo", true}}, Vec3(0, 0, 40));
    auto& walker = object("Walker");
    // The cast holds because the component handed over is a TargetScript.
    auto& target = static_cast<game::TargetScript&>(walker.addComponent(
        std::make_unique<game::TargetScript>(),
        *platform::ClassRegistry::instance().find("TargetScript")));
    target.health = 0.5f;
    component<game::policeChaseTargetScript>("Walker").CallFire();
    EXPECT_LE(target.health, 0.0f);
    EXPECT_TRUE(log.contains("HERE we are"));
}

// At 40 a robot would walk, so distance is not what keeps this one still.
TEST_F(Chaser, WithNoKindSetNothingHappens) {
    loadWith(json::object(), Vec3(0, 0, 40));
    EXPECT_FALSE(agent().destination());
    EXPECT_FALSE(animator().GetBool("Walk"));
}

}  // namespace
