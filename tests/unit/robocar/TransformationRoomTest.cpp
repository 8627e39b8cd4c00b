#include "../support/GameFixture.h"
#include "../support/PhysicsJson.h"
#include "RobocarFixture.h"
#include "platform/physics/PhysicsWorld.h"
#include "robocar/TransformationControllerScript.h"

namespace robocar_tests {
namespace {

using nlohmann::json;
namespace ts = testing_support;
using platform::Vec3;

constexpr float carLength = 4.0f;

json standingBox(const Vec3& size) {
    return ts::component("BoxCollider", {{"size", {size.x, size.y, size.z}},
                                         {"center", {0.0f, size.y / 2.0f, 0.0f}}});
}

// The two bodies (a 2 × 1.2 × 4 car, a 1 × 3 × 1 robot) on a wide road with STATICS around.
class TransformationRoom : public ts::GameFixture {
protected:
    void loadRoom(ts::JsonList statics, bool robotOut) {
        json objects = {
            ts::placed(1, "Road", Vec3(0.0f, -0.5f, 0.0f), {ts::box(Vec3(400, 1, 400))}),
            ts::placed(3, "Car", Vec3(0.0f),
                       {standingBox(Vec3(2.0f, 1.2f, carLength)),
                        ts::component("RigidBody", {{"mass", 1200}})},
                       {{"layer", 8}, {"active", !robotOut}}),
            ts::placed(
                4, "Robo", Vec3(0.0f),
                {standingBox(Vec3(1.0f, 3.0f, 1.0f)), ts::component("RigidBody", {{"mass", 200}})},
                {{"layer", 8}, {"active", robotOut}}),
            ts::sceneObject(14, "CarControls"),
            ts::sceneObject(15, "RoboControls"),
            ts::sceneObject(16, "NoRoomCue", json::array(), json::array(), false),
            ts::sceneObject(40, "Transformation",
                            {ts::component("TransformationControllerScript", {{"Robo", 4},
                                                                              {"RoboAnim", 41},
                                                                              {"RoboControl", 15},
                                                                              {"Car", 3},
                                                                              {"CarAnim", 42},
                                                                              {"CarControl", 14},
                                                                              {"NoRoomCue", 16}})}),
            transformationModel(41, "RoboAnim", "roboToVehicleEvent"),
            transformationModel(42, "CarAnim", "vehicleToRoboEvent")};
        for (auto& s : statics) objects.push_back(s);
        load(objects);
        frames(1);
    }
    game::TransformationControllerScript& controller() {
        return component<game::TransformationControllerScript>("Transformation");
    }
    void place(const std::string& body, const Vec3& at, float yawDegrees) {
        object(body).setPosition(at);
        object(body).setRotation(platform::rotationFromEulerDegrees(Vec3(0, yawDegrees, 0)));
        frames(1);
    }
    // The body's box lifted off the road, as it stands, against the level's static geometry.
    bool inStaticGeometry(const std::string& body, const Vec3& size) {
        const platform::SceneObject& o = object(body);
        return engine().service<platform::PhysicsWorld>()->boxOverlapsStatic(
            o.position() + Vec3(0.0f, size.y / 2.0f + 0.05f, 0.0f), size / 2.0f - 0.05f,
            o.rotation());
    }
};

// A wall 10 high filling x < -10; the west is yaw -90.
ts::JsonList westWall() {
    return {ts::placed(50, "Wall", Vec3(-15.0f, 5.0f, 0.0f), {ts::box(Vec3(10, 10, 40))})};
}

TEST_F(TransformationRoom, BesideAWallTheBodyThatTakesOverStandsClearOfIt) {
    const struct {
        const char* name;
        bool robotOut;
        const char* from;
        const char* to;
        Vec3 toSize;
    } cases[] = {{"robot to car", true, "Robo", "Car", Vec3(2.0f, 1.2f, carLength)},
                 {"car to robot", false, "Car", "Robo", Vec3(1.0f, 3.0f, 1.0f)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loadRoom(westWall(), c.robotOut);
        // Against the wall, facing it: the model rolls two units into it.
        place(c.from, Vec3(c.robotOut ? -9.5f : -8.0f, 0.0f, 0.0f), -90.0f);
        c.robotOut ? controller().roboToVehicleClick() : controller().vehicleToRoboClick();
        seconds(0.6);
        ASSERT_TRUE(object(c.to).activeSelf());
        EXPECT_FALSE(inStaticGeometry(c.to, c.toSize));
        EXPECT_LT(object(c.to).position().x, -5.0f);  // beside the wall, not sent off
        EXPECT_NEAR(glm::dot(object(c.to).forward(), Vec3(-1, 0, 0)), 1.0f, 1e-3f);
        seconds(1.0);
        EXPECT_NEAR(object(c.to).position().y, 0.0f, 0.1f);  // on the road, not through it
    }
}

TEST_F(TransformationRoom, UnderAnOverpassTheBodyGoesBesideItsPillarOrTheChangeWaits) {
    // A deck 20 wide; beneath it the robot fits under a high deck, and only the car under a
    // low one.
    auto overpass = [](float deckBottom) {
        return json{
            ts::placed(50, "Deck", Vec3(0.0f, deckBottom + 0.5f, 0.0f), {ts::box(Vec3(20, 1, 20))}),
            ts::placed(51, "Pillar", Vec3(0.0f, deckBottom / 2.0f, 3.0f),
                       {ts::box(Vec3(2, deckBottom, 2))})};
    };

    // A high deck: the robot faces the pillar, and the car comes out beside it.
    loadRoom(overpass(3.5f), true);
    place("Robo", Vec3(0.0f, 0.0f, 1.2f), 0.0f);
    controller().roboToVehicleClick();
    seconds(0.6);
    ASSERT_TRUE(object("Car").activeSelf());
    EXPECT_FALSE(inStaticGeometry("Car", Vec3(2.0f, 1.2f, carLength)));
    EXPECT_FALSE(object("NoRoomCue").activeSelf());

    // A low deck: no room for the robot anywhere near, so the car stays and the cue shows
    // until the car is out from under it.
    loadRoom(overpass(2.0f), false);
    place("Car", Vec3(-5.0f, 0.0f, -5.0f), 0.0f);
    controller().vehicleToRoboClick();
    seconds(1.0);
    EXPECT_TRUE(object("Car").activeSelf());
    EXPECT_FALSE(object("CarAnim").activeSelf());
    EXPECT_TRUE(object("NoRoomCue").activeSelf());
    EXPECT_TRUE(controller().waitingForRoom());

    place("Car", Vec3(-5.0f, 0.0f, -20.0f), 0.0f);
    frames(1);
    EXPECT_FALSE(object("Car").activeSelf());
    EXPECT_TRUE(object("CarAnim").activeSelf());
    EXPECT_FALSE(object("NoRoomCue").activeSelf());
    seconds(0.6);
    ASSERT_TRUE(object("Robo").activeSelf());
    EXPECT_FALSE(inStaticGeometry("Robo", Vec3(1.0f, 3.0f, 1.0f)));
}

}  // namespace
}  // namespace robocar_tests
