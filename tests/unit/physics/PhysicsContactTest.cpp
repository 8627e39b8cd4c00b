#include <algorithm>

#include "PhysicsFixture.h"

namespace physics_tests {
namespace {

using platform::Collision;

class PhysicsContacts : public PhysicsFixture {};

// Two triangles that share a diagonal make a flat 10 × 10 square at y = 0. That is the height of
// the top of ground(), so a box comes to rest equally high on either.
json meshGround(int id) {
    json mesh = ts::component("MeshCollider",
                              {{"vertices", {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}},
                               {"triangles", {0, 1, 2, 0, 2, 3}}});
    return placed(id, "Ground", Vec3(0.0f), {mesh, probe("ground")});
}

TEST_F(PhysicsContacts, ADroppedBoxLandsOnTheGroundAndTheCollisionStartsOnceOnBothSides) {
    struct Case {
        const char* what;
        json ground;
        bool colliderOnChild;  // the body's only collider sits on a child one unit below
        float restingHeight;   // of the body's object
    };
    const Case cases[] = {
        {"on a static box", ground(1), false, 0.5f},
        {"on a mesh", meshGround(1), false, 0.5f},
        {"with its collider on a child", ground(1), true, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json falling = placed(2, "Box", Vec3(0.0f, 3.0f, 0.0f), {rigidBody(), probe("box")});
        if (c.colliderOnChild)
            falling["children"] =
                json::array({placed(3, "Foot", Vec3(0.0f, -1.0f, 0.0f), {box(Vec3(1.0f))})});
        else
            falling["components"].push_back(box(Vec3(1.0f)));
        load(json::array({c.ground, falling}));
        steps(150);

        EXPECT_NEAR(object("Box").position().y, c.restingHeight, 0.05f);
        EXPECT_LT(glm::length(body("Box").velocity()), 0.05f);
        const std::string touching = c.colliderOnChild ? "Foot" : "Box";
        EXPECT_EQ(takeJournal(), (std::vector<std::string>{"ground collision " + touching,
                                                           "box collision Ground"}));

        const Collision& onBox = component<ContactProbe>("Box").collisions.at(0);
        const Collision& onGround = component<ContactProbe>("Ground").collisions.at(0);
        EXPECT_EQ(onBox.body, nullptr);
        EXPECT_EQ(onGround.body, &body("Box"));
        EXPECT_EQ(onGround.collider->object().name(), touching);
        EXPECT_NEAR(onBox.point.y, 0.0f, 0.1f);
        EXPECT_LE(std::abs(onBox.point.x), 0.55f);
        EXPECT_GT(onBox.normal.y, 0.99f);           // toward the receiver: up into the box
        EXPECT_LT(onGround.normal.y, -0.99f);       // down into the ground
        EXPECT_GT(onBox.relativeVelocity.y, 5.0f);  // the ground rises toward the falling box
        EXPECT_EQ(onGround.relativeVelocity, -onBox.relativeVelocity);
    }
}

// Bodies at rest sleep on static geometry; geometry that a script then moves wakes them:
// a box falls when its floor goes and is pushed by a wall run into it.
TEST_F(PhysicsContacts, GeometryMovedByScriptWakesABoxAsleepOnIt) {
    load(json::array(
        {ground(1),
         placed(2, "Box", Vec3(0.0f, 0.5f, 0.0f), {box(Vec3(1.0f)), rigidBody(), probe("box")}),
         placed(3, "Wall", Vec3(-3.0f, 1.0f, 0.0f), {box(Vec3(0.5f, 2.0f, 2.0f))})}));
    steps(200);  // long enough to fall asleep
    const Vec3 resting = object("Box").position();
    // Drops the landing on the ground, so that only the wall is left to be reported.
    takeJournal();
    // The wall's face starts at x = -2.75 and the box's side is at -0.5. The gap of 2.25 closes
    // after 45 moves of 0.05, and the last ten push the box on by about 0.5.
    for (int i = 0; i < 55; ++i) {
        object("Wall").setPosition(object("Wall").position() + Vec3(0.05f, 0.0f, 0.0f));
        steps(1);
    }
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"box collision Wall"}));
    EXPECT_GT(object("Box").position().x, resting.x + 0.05f);

    // The box must be asleep again, or the fall below would not show that moving the ground wakes
    // it.
    steps(200);
    object("Ground").setPosition(object("Ground").position() - Vec3(0.0f, 5.0f, 0.0f));
    // The wall goes too, so that no contact at its side can hold the box up.
    object("Wall").setPosition(Vec3(10.0f, 1.0f, 0.0f));
    // Half a second of free fall at 9.81 is about 1.2 units, just over the 1 asked for.
    steps(25);
    EXPECT_LT(object("Box").position().y, resting.y - 1.0f);
}

TEST_F(PhysicsContacts, TheLayerMatrixOfTheSceneStopsTwoLayersColliding) {
    // The entries of ignoreA and ignoreB are read in pairs, here 8 with 9. The box is on layer 8,
    // so it falls through a ground on layer 9 and lands on one on layer 10.
    const json settings =
        placed(9, "Settings", Vec3(0.0f),
               {ts::component("PhysicsSettings", {{"ignoreA", {8}}, {"ignoreB", {9}}})});
    for (int groundLayer : {9, 10}) {
        SCOPED_TRACE(groundLayer);
        load(json::array({settings, ground(1, {{"layer", groundLayer}}),
                          placed(2, "Box", Vec3(0.0f, 2.0f, 0.0f), {box(Vec3(1.0f)), rigidBody()},
                                 {{"layer", 8}})}));
        steps(75);
        EXPECT_EQ(world().layersCollide(8, groundLayer), groundLayer != 9);
        if (groundLayer == 9)
            EXPECT_LT(object("Box").position().y, -2.0f);
        else
            EXPECT_NEAR(object("Box").position().y, 0.5f, 0.05f);
    }
    // A new scene starts again with every layer touching.
    load(json::array({ground(1)}));
    EXPECT_TRUE(world().layersCollide(8, 9));
}

TEST_F(PhysicsContacts, TheGravityOfTheSceneActsOnEveryBody) {
    load(json::array({placed(9, "Settings", Vec3(0.0f),
                             {ts::component("PhysicsSettings", {{"gravity", {0, -2, 0}}})}),
                      placed(1, "Ball", Vec3(0.0f), {sphere(0.5f), rigidBody()})}));
    // After one second the velocity is -2 and the exact drop is 1. If each step updates the
    // velocity before the position, the drop comes to 0.02 × 0.04 × (1 + 2 + ... + 50) = 1.02,
    // which the tolerance of 0.03 allows for.
    steps(50);
    EXPECT_NEAR(body("Ball").velocity().y, -2.0f, 1e-3f);
    EXPECT_NEAR(object("Ball").position().y, -1.0f, 0.03f);
}

class PhysicsTriggers : public PhysicsFixture {
protected:
    // A 2 × 2 × 2 volume "Gate" at x = 5 and a weightless ball "Car" at CARX.
    void loadGate(float carX) {
        load(json::array(
            {placed(1, "Gate", Vec3(5.0f, 0.0f, 0.0f), {box(Vec3(2.0f), true), probe("gate")}),
             placed(2, "Car", Vec3(carX, 0.0f, 0.0f),
                    {sphere(0.5f), weightless(), probe("car")})}));
    }
};

TEST_F(PhysicsTriggers, ABodyPassingThroughAVolumeEntersAndLeavesItOnce) {
    loadGate(0.0f);
    body("Car").setVelocity(Vec3(10.0f, 0.0f, 0.0f));
    // The volume spans x from 4 to 6 and the ball's radius is 0.5, so they meet when the ball's
    // centre is at 3.5. After 20 steps of 0.2 the centre is at 4, inside the volume but not yet
    // past it.
    steps(20);
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"gate enter Car", "car enter Gate"}));
    EXPECT_NEAR(object("Car").position().x, 4.0f, 1e-3f);  // volumes do not slow a body
    // Another 11 units take the ball to x = 15, far beyond 6.5, where it loses touch with the
    // volume.
    steps(55);
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"gate exit Car", "car exit Gate"}));
}

TEST_F(PhysicsTriggers, ABodyThatLeavesTheWorldInsideAVolumeCountsAsLeavingIt) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*leave)(platform::SceneObject& car);
        std::vector<std::string> atOnce;         // right after the call
        std::vector<std::string> afterTheFrame;  // after one more frame
    };
    // The collider case has to stay last: the check after the loop goes on with its scene and
    // switches that same collider back on.
    const Case cases[] = {
        // Removal takes effect at the end of the frame; the removed body hears nothing.
        {"removed",
         [](platform::SceneObject& car) { car.engine().remove(car); },
         {},
         {"gate exit Car"}},
        {"made inactive",
         [](platform::SceneObject& car) { car.setActive(false); },
         {"gate exit Car"},
         {}},
        // Only the collider goes: the car's own behaviours are still there to hear it.
        {"its collider disabled",
         [](platform::SceneObject& car) {
             car.getComponent<platform::Collider>()->setEnabled(false);
         },
         {"gate exit Car", "car exit Gate"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The ball starts at the centre of the volume without moving, so nothing but the call
        // under test can end the overlap.
        loadGate(5.0f);
        steps(2);
        ASSERT_EQ(takeJournal(), (std::vector<std::string>{"gate enter Car", "car enter Gate"}));
        c.leave(object("Car"));
        // Reading the journal here empties it, which keeps events raised by the call itself apart
        // from those that come with the next frame.
        EXPECT_EQ(takeJournal(), c.atOnce);
        steps(1);
        EXPECT_EQ(takeJournal(), c.afterTheFrame);
    }
    // Back in the world inside the volume, it enters again.
    object("Car").getComponent<platform::Collider>()->setEnabled(true);
    // Both sides are expected to hear of a fresh entry, which shows that the earlier exit cleared
    // the pair.
    steps(1);
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"gate enter Car", "car enter Gate"}));
}

// A volume pushes nothing, so moving one wakes no body; it still meets the bodies asleep.
TEST_F(PhysicsTriggers, AVolumeMovedByScriptMeetsABoxAsleepInItsWay) {
    load(json::array(
        {ground(1),
         placed(2, "Box", Vec3(0.0f, 0.5f, 0.0f), {box(Vec3(1.0f)), rigidBody(), probe("box")}),
         placed(3, "Gate", Vec3(-4.0f, 1.0f, 0.0f), {box(Vec3(1.0f), true), probe("gate")})}));
    steps(200);  // long enough to fall asleep
    takeJournal();
    for (int i = 0; i < 80; ++i) {
        object("Gate").setPosition(object("Gate").position() + Vec3(0.1f, 0.0f, 0.0f));
        steps(1);
    }
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"gate enter Box", "box enter Gate",
                                                       "gate exit Box", "box exit Gate"}));
}

TEST_F(PhysicsTriggers, ATriggerEventRunsItsBindingsWhenABodyWithItsTagEnters) {
    // The binding calls Ping on the Probe of object 1, which writes "t:Ping" into the journal of
    // ts::Probe, not into the one of ContactProbe.
    json event = ts::component(
        "TriggerEvent", {{"tag", "Player"}, {"bindings", {ts::binding(1, "Probe", "Ping")}}});
    auto runner = [](int id, const std::string& name, const std::string& tag, float z) {
        return placed(id, name, Vec3(0.0f, 0.0f, z), {sphere(0.5f), weightless()}, {{"tag", tag}});
    };
    // The volume is 8 deep, from z = -4 to 4, so both runners pass through it. They run 2 apart
    // with a radius of 0.5 each and never touch.
    load(json::array(
        {ts::sceneObject(1, "Target", {ts::component("Probe", {{"label", "t"}})}),
         placed(2, "Gate", Vec3(5.0f, 0.0f, 0.0f), {box(Vec3(2.0f, 2.0f, 8.0f), true), event}),
         runner(3, "Hero", "Player", 0.0f), runner(4, "Van", "Traffic", 2.0f)}));
    for (const char* name : {"Hero", "Van"}) body(name).setVelocity(Vec3(10.0f, 0.0f, 0.0f));
    // Two seconds at speed 10 carry both runners in and out again. A count of 1 means that the
    // van's tag was refused and that the hero's exit ran nothing.
    steps(100);
    EXPECT_EQ(std::count(ts::Probe::journal.begin(), ts::Probe::journal.end(), "t:Ping"), 1);
}

}  // namespace
}  // namespace physics_tests
