/*
 * Checks when an enemy gunner aims and fires at the player's car. Each test builds its scene
 * through loadWith, which also runs the first frame, then moves the car or lets time pass and
 * reads two things: the direction of the swivel or of the whole gunner, and the number of shots.
 * Shots are counted by the one-shot sounds on the gunner's AudioSource, not by looking for shells.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../support/PhysicsJson.h"
#include "WorldFixture.h"
#include "level/GameplayScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Finite.h"
#include "world/gunHandlerScriptEnemys.h"

namespace {

using nlohmann::json;
namespace ts = testing_support;
using game::gunHandlerScriptEnemys;
using platform::Vec3;

// A gunner at the origin facing +z, its swivel (first child) 1 unit up with the muzzle 1.4
// ahead of it; the player's car, a 2 × 1.4 × 4 box with its aim point 1 unit up, wherever
// the test puts it.
class Gunner : public ts::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        assets.writeTemplate("Shell", ts::placed(1, "Shell", Vec3(0.0f),
                                                 {ts::component("RigidBody", {{"useGravity", false}}),
                                                  ts::sphere(0.1f),
                                                  ts::component("ExplodingProjectile")},
                                                 {{"layer", 14}}));
    }

    // Null gunnerChildren means the usual swivel and muzzle, while an empty array means no
    // children at all. BulletPosition is filled in only when its key is absent, so a test can pass
    // an explicit null to leave the gunner without a muzzle.
    void loadWith(json gunnerFields, const Vec3& car, json gunnerChildren = nullptr) {
        json swivel = {{"id", 11}, {"name", "Swivel"}, {"position", {0, 1, 0}},
                       {"children", {{{"id", 12}, {"name", "Muzzle"}, {"position", {0, 0, 1.4}}}}}};
        gunnerFields["bullet"] = "Shell";
        gunnerFields["fire"] = "enemy_gun";
        if (!gunnerFields.contains("BulletPosition")) gunnerFields["BulletPosition"] = 12;
        json gunner = ts::placed(10, "Gunner", Vec3(0.0f),
                                 {ts::component("AudioSource"),
                                  ts::component("gunHandlerScriptEnemys", gunnerFields)},
                                 {{"children", gunnerChildren.is_null() ? json::array({swivel})
                                                                        : gunnerChildren}});
        // The box spans heights 0 to 1.4, so a level ray from the muzzle at height 1 meets it. Its
        // near face is 2 units closer than the car's position when the car is straight ahead.
        json carObject = ts::placed(20, "Car", car,
                                    {ts::component("RigidBody", {{"isKinematic", true}}),
                                     ts::component("BoxCollider", {{"size", {2, 1.4, 4}},
                                                                   {"center", {0, 0.7, 0}}})},
                                    {{"tag", "Player"}, {"layer", 8},
                                     {"children", {{{"id", 21}, {"name", "Aim"},
                                                    {"position", {0, 1, 0}}}}}});
        load({ts::sceneObject(1, "Manager", {ts::component("SceneManagerG", {{"activeCar", 20}})}),
              std::move(gunner), std::move(carObject)});
        frames(1);
    }
    gunHandlerScriptEnemys& gunner() { return component<gunHandlerScriptEnemys>("Gunner"); }
    int shots() { return component<platform::AudioSource>("Gunner").oneShots(); }
    // Yaw is 0 along +z and 90 along +x; any tilt is ignored.
    float swivelYawDegrees() {
        const Vec3 ahead = object("Swivel").rotation() * Vec3(0, 0, 1);
        return glm::degrees(std::atan2(ahead.x, ahead.z));
    }
};

// At exactly 50 the gunner ignores the car; at 49.9 a single frame is enough for the full quarter
// turn.
TEST_F(Gunner, AimsOnlyStrictlyWithinItsRadius) {
    loadWith(json::object(), Vec3(50, 0, 0));
    EXPECT_NEAR(swivelYawDegrees(), 0.0f, 1e-3f);
    object("Car").setPosition(Vec3(49.9f, 0, 0));
    frames(1);
    EXPECT_NEAR(swivelYawDegrees(), 90.0f, 0.5f);
}

TEST_F(Gunner, FiresOnceASecondWhileItsRayMeetsThePlayerAndOnlyWithinTwentyUnits) {
    // The near face is at 28, inside the aiming radius but out of the ray's reach.
    loadWith(json::object(), Vec3(0, 0, 30));
    seconds(2.0);
    EXPECT_EQ(shots(), 0);  // aimed, but its ray falls short
    object("Car").setPosition(Vec3(0, 0, 12));
    // The first shot comes in the first frame the ray meets the car. The next two follow at about
    // 1 and 2 seconds, so checking after 2.5 stays clear of the edges.
    frames(1);
    EXPECT_EQ(shots(), 1);
    seconds(2.5);
    EXPECT_EQ(shots(), 3);
}

TEST_F(Gunner, ASwivelTurnsSidewaysOnlyAndAWholeGunnerTilts) {
    // The aim point is 10 above the swivel and equally far along x and z, so the yaw is 45 degrees
    // while the height difference must be dropped.
    loadWith(json::object(), Vec3(5, 10, 5));
    const Vec3 swivelAhead = object("Swivel").rotation() * Vec3(0, 0, 1);
    EXPECT_NEAR(swivelAhead.y, 0.0f, 1e-4f);
    EXPECT_NEAR(swivelYawDegrees(), 45.0f, 0.5f);

    // Without the limit the gunner itself turns, and an aim point 11 up and 5 ahead gives a
    // forward y of about 0.9.
    loadWith({{"LookAtLimit", false}}, Vec3(0, 10, 5));
    EXPECT_GT(object("Gunner").forward().y, 0.5f);
    loadWith({{"LookAtLimit", false}, {"LookAt", false}}, Vec3(0, 10, 5));
    EXPECT_NEAR(object("Gunner").forward().y, 0.0f, 1e-4f);
}

TEST_F(Gunner, ABadlyBuiltOrPlacedGunnerStaysStillAndFinite) {
    // No swivel to turn: it does nothing rather than reach for a child it lacks.
    loadWith({{"BulletPosition", nullptr}}, Vec3(0, 0, 10), json::array());
    EXPECT_TRUE(platform::isFinite(object("Gunner").forward()));
    // The aim point straight above the gun: no direction to look along.
    loadWith({{"LookAtLimit", false}}, Vec3(0, -1, 0));
    // The car's height of -1 puts its aim point on the gunner's own origin, so the direction has
    // zero length and the old facing must stay.
    EXPECT_TRUE(platform::isFinite(object("Gunner").forward()));
    EXPECT_NEAR(object("Gunner").forward().z, 1.0f, 1e-4f);
}

TEST_F(Gunner, ASoldierNeverShootsThePlayerNorTurns) {
    // The car's near face is 8 away, where a gunner without the Soldier flag would fire.
    loadWith({{"Soldier", true}}, Vec3(0, 0, 10));
    seconds(2.0);
    EXPECT_EQ(shots(), 0);
    EXPECT_FALSE(gunner().SoldierTarget);  // no "Missile" object in the scene
    EXPECT_NEAR(swivelYawDegrees(), 0.0f, 1e-4f);
}

TEST_F(Gunner, AfterTheLevelEndsNoGunnerTurnsOrFires) {
    loadWith(json::object(), Vec3(-30, 0, 0));
    EXPECT_NEAR(swivelYawDegrees(), -90.0f, 0.5f);
    // Set after the first frame, so the gunner has already turned to the car. If it still aimed,
    // the car's new place would bring the yaw to 0 and draw shots.
    game::GameplayScript::isGameComplete = true;
    object("Car").setPosition(Vec3(0, 0, 12));
    seconds(2.0);
    EXPECT_EQ(shots(), 0);
    EXPECT_NEAR(swivelYawDegrees(), -90.0f, 0.5f);  // still facing where the car was
}

}  // namespace
