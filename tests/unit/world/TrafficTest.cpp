/*
 * Checks that TrafficHandlerScript stops its bus for certain obstacles in its trigger volume and
 * sends it on four seconds after one leaves. Obstacles are given a velocity and cross the volume
 * under the physics engine, so entries and exits come from real contacts. Whether the bus drives
 * is read from its path follower and its wheels together. The wait is checked from both sides, at
 * 3.9 s and again 0.2 s later.
 */
#include "WorldFixture.h"
#include "platform/packages/ContinuousSpinner.h"
#include "platform/packages/SplinePathFollower.h"
#include "platform/physics/RigidBody.h"
#include "world/TargetScript.h"
#include "world/TrafficHandlerScript.h"

using nlohmann::json;
using platform::Vec3;
using testing_support::sceneObject;

namespace {

// A bus on a slow straight path with a 4 × 2 × 4 trigger volume and four spinning wheels;
// obstacles are weightless spheres that the test sets moving across it.
class TrafficTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        assets.writeTemplate("BusWreck", sceneObject(1, "BusWreck"));
    }
    void loadBus(const json& obstacles) {
        json wheels = json::array();
        // Wheels take ids 10 to 13 and the bus takes 1, so obstacles must use others.
        for (int i = 0; i < 4; ++i)
            wheels.push_back(
                sceneObject(10 + i, "Wheel", {testing_support::component("ContinuousSpinner")}));
        const json bus = sceneObject(
            1, "Bus",
            {testing_support::component("RigidBody", {{"isKinematic", true}}),
             testing_support::component("BoxCollider", {{"size", {4, 2, 4}}, {"isTrigger", true}}),
             testing_support::component(
                 "SplinePathFollower",
                 {{"points", {{0, 0, 0}, {0, 0, 100}}}, {"speed", 0.5}, {"loop", false}}),
             testing_support::component("TrafficHandlerScript", {{"pieces", "BusWreck"}})},
            wheels);
        // The bus itself is on layer 12, outside the layers 8 to 10 that stop it.
        json objects = json::array({placed(bus, Vec3(0), 12, "Traffic")});
        for (const auto& o : obstacles) objects.push_back(o);
        load(objects);
        frames(1);
    }
    static json obstacle(int id, const std::string& name, int layer, const Vec3& position,
                         json extra = json::array()) {
        // The radius of 0.5 adds to the volume's half width of 2, so an obstacle touches it from
        // 2.5 units off the bus's centre line.
        json components = {testing_support::component("RigidBody", {{"useGravity", false}}),
                           testing_support::component("SphereCollider", {{"radius", 0.5}})};
        for (const auto& c : extra) components.push_back(c);
        return placed(sceneObject(id, name, components), position, layer);
    }
    void setMoving(const std::string& name, const Vec3& velocity) {
        component<platform::RigidBody>(name).setVelocity(velocity);
    }
    // Moves the obstacle in along z until the bus stops, then half a second deeper in.
    void parkInside(const std::string& name) {
        // Half a second more at 3 units a second carries it 1.5 units past the edge, well clear of
        // a chance exit. The loop gives up after 300 frames, so callers must check that the bus
        // did stop.
        setMoving(name, Vec3(0, 0, 3));
        for (int i = 0; i < 300 && !paused(); ++i) frames(1);
        seconds(0.5);
        setMoving(name, Vec3(0));
    }
    // Frames until the object's x is below X.
    void untilPast(const std::string& name, float x) {
        // Capped at 600 frames, so an obstacle that never gets there makes the test fail instead
        // of hang.
        for (int i = 0; i < 600 && object(name).position().x >= x; ++i) frames(1);
    }
    bool paused() { return component<platform::SplinePathFollower>("Bus").paused(); }
    int wheelsTurning() {
        int turning = 0;
        // Each child of the bus must have a spinner, which loadBus sees to.
        for (auto* wheel : object("Bus").children())
            turning += wheel->getComponent<platform::ContinuousSpinner>()->enabled();
        return turning;
    }
    // The follower and all four wheels must agree; a paused bus with turning wheels fails.
    void expectDriving(bool driving) {
        EXPECT_EQ(paused(), !driving);
        EXPECT_EQ(wheelsTurning(), driving ? 4 : 0);
    }
};

TEST_F(TrafficTest, PlayerAndEnemiesStopTheBusAndItDrivesOnFourSecondsAfterTheyLeave) {
    // Covers the layers that stop the bus, 8 to 10, and the neighbours on either side.
    for (int layer : {7, 8, 9, 10, 11, 12}) {
        SCOPED_TRACE(layer);
        startRun();
        loadBus(json::array({obstacle(2, "Crosser", layer, Vec3(6, 0, 0))}));
        setMoving("Crosser", Vec3(-3, 0, 0));
        const bool stops = layer >= 8 && layer <= 10;

        untilPast("Crosser", 0.0f);  // in the middle of the volume
        expectDriving(!stops);
        const float z = object("Bus").position().z;
        seconds(0.5);
        // Exact equality is meant: a stopped bus must not creep at all, and one that is not
        // stopped must have moved.
        EXPECT_EQ(object("Bus").position().z == z, stops);

        untilPast("Crosser", -2.6f);  // out of the volume
        // The sphere leaves the volume at x = -2.5, a few hundredths of a second before this
        // point, so 3.9 s more still falls short of four and the next 0.2 s goes past it.
        seconds(3.9);
        expectDriving(!stops);
        seconds(0.2);
        expectDriving(true);
        const float stoppedAt = object("Bus").position().z;
        seconds(1.0);
        EXPECT_GT(object("Bus").position().z, stoppedAt);
    }
}

TEST_F(TrafficTest, OneOfTwoObstaclesLeavingIsEnoughToDriveOn) {
    // The Stayer comes up behind the bus along its path, the Crosser from the side, so only the
    // Crosser leaves the volume.
    loadBus(json::array(
        {obstacle(2, "Stayer", 8, Vec3(0, 0, -6)), obstacle(3, "Crosser", 10, Vec3(6, 0, 1.5f))}));
    parkInside("Stayer");
    ASSERT_TRUE(paused());

    setMoving("Crosser", Vec3(-3, 0, 0));
    untilPast("Crosser", -2.6f);
    seconds(3.9);
    expectDriving(false);
    seconds(0.2);
    expectDriving(true);
    // Still inside the volume while the bus drives: the wait starts at one exit and does not ask
    // whether anything else remains.
    EXPECT_LT(glm::distance(object("Stayer").position(), object("Bus").position()), 1.5f);
}

// The physics world reports an exit for a body that dies or goes inactive inside the volume,
// so a bus never waits forever for a dead enemy.
TEST_F(TrafficTest, EnemyThatDiesOrVanishesInsideTheVolumeLetsTheBusDriveOn) {
    for (bool dies : {true, false}) {
        SCOPED_TRACE(dies ? "dies" : "made inactive");
        startRun();
        const json target = testing_support::component("TargetScript", {{"health", 1}});
        loadBus(json::array({obstacle(2, "Enemy", 10, Vec3(0, 0, -6),
                                      {target, testing_support::component("MinimapMarker")})}));
        parkInside("Enemy");
        ASSERT_TRUE(paused());

        if (dies)
            component<game::TargetScript>("Enemy").Damage(1.0f);
        else
            object("Enemy").setActive(false);
        // Lets the death or the deactivation take effect, so the four seconds are measured from
        // about here.
        frames(1);
        seconds(3.9);
        expectDriving(false);
        seconds(0.2);
        expectDriving(true);
    }
}

TEST_F(TrafficTest, WreckedBusLeavesDebrisForFiveSecondsAndNeverDrivesOn) {
    loadBus(json::array({obstacle(2, "Crosser", 8, Vec3(6, 0, 0))}));
    setMoving("Crosser", Vec3(-3, 0, 0));
    untilPast("Crosser", -2.6f);  // a drive-on is pending
    // One second into the four, so the drive-on is still to come when the bus is wrecked.
    seconds(1.0);
    // Taken before the wreck, as the bus is gone after the next frame.
    const Vec3 wreckedAt = object("Bus").position();

    component<game::TrafficHandlerScript>("Bus").TrafficDestroy();
    ASSERT_EQ(named("BusWreck").size(), 1u);
    EXPECT_EQ(named("BusWreck")[0]->position(), wreckedAt);
    frames(1);
    EXPECT_TRUE(named("Bus").empty());
    // Reaches frame 299 of the debris's 300. The pending drive-on would fall due about 3 s after
    // the wreck, inside this stretch, when there is no bus left to move.
    seconds(5.0 - 2 * testing_support::frame);
    EXPECT_EQ(named("BusWreck").size(), 1u);
    frames(2);
    EXPECT_TRUE(named("BusWreck").empty());
}

}  // namespace
