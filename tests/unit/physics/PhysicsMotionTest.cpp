/*
 * Checks how forces change a body's velocity and that the simulation is repeatable and copes with
 * degenerate shapes. The force tests load a single body, push it once and read its velocity after
 * one or more steps of 0.02 seconds. Most of them use weightless bodies, so that the push is the
 * only thing that acts. The simulation tests let many or oddly sized shapes fall onto the ground
 * and compare their final poses.
 */
#include <cstring>

#include "PhysicsFixture.h"
#include "platform/physics/Finite.h"

namespace physics_tests {
namespace {

using platform::ForceMode;

class PhysicsForces : public PhysicsFixture {};

TEST_F(PhysicsForces, EachForceModeChangesTheVelocityOnceByItsOwnRule) {
    const float step = static_cast<float>(platform::Engine::fixedStepSeconds);
    const float mass = 2.0f;
    struct Case {
        ForceMode mode;
        float expected;  // velocity along x after a push of 10 along x
    };
    // With a step of 0.02 and a mass of 2, Force gives 10 × 0.02 / 2 = 0.1, Impulse gives 10 / 2 =
    // 5, and VelocityChange leaves the mass out and gives 10.
    const Case cases[] = {
        {ForceMode::Force, 10.0f * step / mass},
        {ForceMode::Impulse, 10.0f / mass},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        load(json::array(
            {placed(1, "Crate", Vec3(0.0f),
                    {box(Vec3(1.0f)), rigidBody({{"useGravity", false}, {"mass", mass}})})}));
        body("Crate").addForce(Vec3(10.0f, 0.0f, 0.0f), c.mode);
        steps(1);
        // Compared exactly: nothing else, such as gravity or damping, may touch the velocity.
        EXPECT_EQ(body("Crate").velocity(), Vec3(c.expected, 0.0f, 0.0f));
        steps(1);  // spent: the push acted in one step only
        EXPECT_EQ(body("Crate").velocity(), Vec3(c.expected, 0.0f, 0.0f));
    }
}

TEST_F(PhysicsForces, ARelativeForceTurnsWithTheBody) {
    load(json::array(
        {placed(1, "Car", Vec3(0.0f), {box(Vec3(1.0f)), weightless()}, {{"euler", {0, 90, 0}}})}));
    // The car is turned by 90 degrees about y, so its own +z axis points along the world's +x. A
    // push that ignored the turn would show up in z.
    body("Car").addRelativeForce(Vec3(0.0f, 0.0f, 10.0f), ForceMode::VelocityChange);
    steps(1);
    const Vec3 velocity = body("Car").velocity();
    EXPECT_NEAR(velocity.x, 10.0f, 1e-4f);
    EXPECT_NEAR(velocity.z, 0.0f, 1e-4f);
}

TEST_F(PhysicsForces, AKinematicBodyNeitherFallsNorTakesForcesUntilItIsReleased) {
    load(json::array({placed(1, "Robo", Vec3(0.0f, 5.0f, 0.0f),
                             {box(Vec3(1.0f)), rigidBody({{"isKinematic", true}})})}));
    // The push must be dropped and not kept for later: after the release the body falls, but its z
    // is still exactly 0.
    body("Robo").addForce(Vec3(0.0f, 0.0f, 100.0f), ForceMode::VelocityChange);
    steps(25);
    EXPECT_EQ(object("Robo").position(), Vec3(0.0f, 5.0f, 0.0f));
    body("Robo").isKinematic = false;
    // Half a second of fall at 9.81 is about 1.2 units, which takes the body from 5 to below 4.
    steps(25);
    EXPECT_LT(object("Robo").position().y, 4.0f);
    EXPECT_EQ(object("Robo").position().z, 0.0f);
}

TEST_F(PhysicsForces, AnExplosionPushFallsOffLinearlyToNothingAtItsRadius) {
    struct Case {
        const char* what;
        Vec3 position;  // of the body, from the explosion's centre at the origin
        float radius;
        float upwardsModifier;
        Vec3 expected;  // velocity after a push of 10 on a body of mass 1
    };
    // A push of 5 split evenly between x and y, about 3.54 each.
    const float diagonal = 5.0f / std::sqrt(2.0f);
    // The strength is 10 × (1 - distance / radius): at distance 2 of 4 it is 5, and at 4 of 4 it
    // is 0. The modifier of 2 lowers the centre for the direction only, so the push runs along (2,
    // 2, 0) while its strength stays at 5. At the centre there is no direction to take, so the
    // push goes straight up; a radius of 0 would divide by zero and gives no push.
    const Case cases[] = {
        {"at the centre: straight up", Vec3(0.0f), 4.0f, 0.0f, Vec3(0, 10, 0)},
        {"half the radius: half", Vec3(2, 0, 0), 4.0f, 0.0f, Vec3(5, 0, 0)},
        {"lifted by the modifier", Vec3(2, 0, 0), 4.0f, 2.0f, Vec3(diagonal, diagonal, 0)},
        {"at the radius: nothing", Vec3(0, 0, 4), 4.0f, 0.0f, Vec3(0.0f)},
        {"beyond: nothing", Vec3(6, 0, 0), 4.0f, 0.0f, Vec3(0.0f)},
        {"no radius: nothing", Vec3(0.0f), 0.0f, 0.0f, Vec3(0.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(json::array({placed(1, "Barrel", c.position, {sphere(0.5f), weightless()})}));
        body("Barrel").addExplosionForce(10.0f, Vec3(0.0f), c.radius, c.upwardsModifier,
                                         ForceMode::Impulse);
        steps(1);
        const Vec3 velocity = body("Barrel").velocity();
        EXPECT_NEAR(velocity.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(velocity.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(velocity.z, c.expected.z, 1e-4f);
        // A NaN from a zero distance or a zero radius would end up in the position as well.
        EXPECT_TRUE(platform::isFinite(object("Barrel").position()));
    }
}

class PhysicsSimulation : public PhysicsFixture {
protected:
    // A heap of tumbling boxes and balls on the ground, simulated for two seconds.
    std::vector<platform::Pose> heapAfterTwoSeconds() {
        json objects = json::array({ground(1)});
        // Boxes and balls take turns, each 1.1 above the last. A box corner reaches 0.69 from its
        // centre and a ball 0.4, together 1.09, so neighbours do not overlap at the start however
        // they are turned.
        for (int i = 0; i < 12; ++i) {
            const Vec3 at(0.3f * (i % 3), 1.0f + 1.1f * i, 0.2f * (i % 2));
            json shape = i % 2 ? sphere(0.4f) : box(Vec3(0.8f));
            // The differing turns and the small offsets in x and z make the pieces topple over
            // each other, which gives a difference between two runs many contacts to grow through.
            objects.push_back(placed(10 + i, "Piece" + std::to_string(i), at, {shape, rigidBody()},
                                     {{"euler", {13 * i, 7 * i, 0}}}));
        }
        load(objects);
        steps(100);
        std::vector<platform::Pose> poses;
        for (int i = 0; i < 12; ++i) {
            auto& piece = object("Piece" + std::to_string(i));
            poses.push_back({piece.position(), piece.rotation()});
        }
        return poses;
    }
};

TEST_F(PhysicsSimulation, TheSameScenePlayedTwiceEndsBitForBitTheSame) {
    const auto first = heapAfterTwoSeconds();
    // The second heap gets a run of its own instead of being loaded into the one the first has
    // already used.
    startRun();
    const auto second = heapAfterTwoSeconds();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(i);
        // Compares the bytes, which is stricter than ==: that would take 0.0 and -0.0 for equal.
        EXPECT_EQ(std::memcmp(&first[i], &second[i], sizeof(platform::Pose)), 0);
        EXPECT_GT(first[i].position.y, 0.0f);  // the heap settled on the ground
    }
    // Guards against a comparison that holds for no good reason, such as poses that are all alike.
    EXPECT_NE(first[0].position, first[1].position);
}

TEST_F(PhysicsSimulation, SizesTooSmallToSimulateStayFiniteAndAnEmptyMeshStaysOut) {
    // Ids 2, 3 and 4 give z = -3, 0 and 3, so the three fall side by side and all stay over the 10
    // × 10 ground.
    auto faller = [](int id, const std::string& name, json shape) {
        return placed(id, name, Vec3(0.0f, 1.0f, 3.0f * (id - 3)), {shape, rigidBody()});
    };
    // The triangle names vertex 2 while only 0 and 1 exist, so no usable triangle remains and the
    // collider is reported in the log.
    json badMesh = ts::component("MeshCollider",
                                 {{"vertices", {{0, 0, 0}, {1, 0, 0}}}, {"triangles", {0, 1, 2}}});
    load(json::array(
        {ground(1), faller(2, "FlatBox", box(Vec3(0.0f))), faller(3, "Dot", sphere(0.0f)),
         faller(4, "Stick", ts::component("CapsuleCollider", {{"radius", 0}, {"height", 0}})),
         placed(5, "Broken", Vec3(0.0f), {badMesh})}));
    // One second is more than the fall of 1 unit needs. With no size to speak of, the shapes
    // should end with their centres almost on the ground; 0.06 allows for a small minimum size.
    steps(50);
    for (const char* name : {"FlatBox", "Dot", "Stick"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(platform::isFinite(object(name).position()));
        EXPECT_NEAR(object(name).position().y, 0.0f, 0.06f);
    }
    EXPECT_TRUE(log.contains("MeshCollider on 'Broken' has no triangle"));
}

}  // namespace
}  // namespace physics_tests
