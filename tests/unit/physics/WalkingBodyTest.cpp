/*
 * Drives a walker through the physics step and measures where it ends up, so walking, turning,
 * grounding and the animator's bool are tested together. A test loads the scene, sets inputs, runs
 * fixed steps of 0.02 s, then reads position, facing or flags. Inputs persist from step to step,
 * so a test must zero the old one before trying another alone.
 */
#include <cmath>
#include <limits>

#include "PhysicsFixture.h"
#include "platform/anim/Animator.h"
#include "platform/packages/WalkingBody.h"

namespace physics_tests {
namespace {

using platform::WalkingBody;

// A walker (a capsule on layer 8) standing on a wide floor, or high above it.
class WalkingBodyTest : public PhysicsFixture {
protected:
    void loadWalker(float height = 0.0f) {
        json capsule = ts::component("CapsuleCollider",
                                     {{"radius", 0.5}, {"height", 2.0}, {"center", {0, 1, 0}}});
        // The floor box is 1 high and centred at -0.5, so its top lies at y 0. The capsule's
        // centre is raised by half its height, which puts the walker's origin at its feet.
        load(json::array(
            {ts::placed(1, "Floor", Vec3(0.0f, -0.5f, 0.0f), {ts::box(Vec3(200.0f, 1.0f, 200.0f))}),
             ts::placed(2, "Walker", Vec3(0.0f, height, 0.0f),
                        {capsule, ts::component("RigidBody", {{"mass", 80}}),
                         ts::component("WalkingBody", {{"walkSpeed", 4}, {"turnSpeed", 90}}),
                         ts::component("Animator")},
                        {{"layer", 8}})}));
        // These 0.2 s let contact with the floor form before a test asks whether the walker is
        // grounded.
        steps(10);
    }
    WalkingBody& walker() { return component<WalkingBody>("Walker"); }
    Vec3 at() { return object("Walker").position(); }
};

TEST_F(WalkingBodyTest, ItWalksAlongItsFacingAndTurnsByItsInputs) {
    loadWalker();
    ASSERT_TRUE(walker().grounded());
    walker().SetWalkInput(1.0f);
    steps(50);  // one second
    EXPECT_NEAR(at().z, 4.0f, 0.2f);
    EXPECT_NEAR(at().x, 0.0f, 1e-3f);
    EXPECT_TRUE(component<platform::Animator>("Walker").GetBool("Walk"));

    walker().SetWalkInput(0.0f);
    walker().SetTurnInput(1.0f);  // right, a quarter turn in a second
    steps(50);
    EXPECT_NEAR(glm::dot(object("Walker").forward(), Vec3(1, 0, 0)), 1.0f, 1e-3f);
    walker().SetTurnInput(0.0f);
    walker().SetWalkInput(-1.0f);
    const Vec3 before = at();
    // Half a second backwards at speed 4 gives -2 along x, since the walker now faces +x.
    steps(25);
    EXPECT_NEAR(at().x - before.x, -2.0f, 0.2f);
    // It stands upright throughout.
    EXPECT_NEAR(glm::dot(object("Walker").rotation() * Vec3(0, 1, 0), Vec3(0, 1, 0)), 1.0f, 1e-4f);
}

TEST_F(WalkingBodyTest, InputsOutOfRangeAreClampedAndNonFiniteOnesIgnored) {
    loadWalker();
    walker().SetWalkInput(3.0f);
    EXPECT_EQ(walker().walkInput(), 1.0f);
    walker().SetWalkInput(std::numeric_limits<float>::quiet_NaN());
    // Infinity is not clamped to 1 as 3 was: the turn input keeps its earlier 0.
    walker().SetTurnInput(std::numeric_limits<float>::infinity());
    EXPECT_EQ(walker().walkInput(), 1.0f);
    EXPECT_EQ(walker().turnInput(), 0.0f);
    steps(5);
    EXPECT_TRUE(std::isfinite(at().x) && std::isfinite(at().z));
}

TEST_F(WalkingBodyTest, InTheAirOrHeldStillItDoesNotWalk) {
    loadWalker(20.0f);
    EXPECT_FALSE(walker().grounded());
    walker().SetWalkInput(1.0f);
    steps(20);
    EXPECT_NEAR(at().z, 0.0f, 1e-3f);
    EXPECT_LT(at().y, 20.0f);  // falling

    loadWalker();
    // Set after the walker has landed, so it is the kinematic body and not missing ground that
    // holds it still.
    body("Walker").isKinematic = true;
    walker().SetWalkInput(1.0f);
    steps(20);
    EXPECT_NEAR(at().z, 0.0f, 1e-3f);
    EXPECT_FALSE(component<platform::Animator>("Walker").GetBool("Walk"));
}

}  // namespace
}  // namespace physics_tests
