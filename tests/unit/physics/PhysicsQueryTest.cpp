/*
 * Checks what the physics world answers when asked about rays, swept spheres and overlaps, and
 * that the answers follow objects moved by script. Most tests load a small scene and run a table
 * of cases whose expected numbers follow from the sizes and positions in that scene. A hit names
 * both the collider it met and an object, which differ when the collider sits on a child of a
 * body. Where a test moves something, it runs a physics step before it asks again.
 */
#include <cmath>
#include <limits>

#include "PhysicsFixture.h"

namespace physics_tests {
namespace {

using platform::layerBit;

class PhysicsQueries : public PhysicsFixture {
protected:
    // Along +x: a trigger volume at 2, a crate at 5 on layer 3, and at 8 a panel on a child
    // of the kinematic body "Far" (layer 4), which floats five units above it.
    void loadRow() {
        // The offset of -5 cancels the height of "Far", so the panel's centre is at (8, 0, 0), on
        // the ray, and its near face at x = 7.5.
        json panel = placed(4, "Panel", Vec3(0.0f, -5.0f, 0.0f), {box(Vec3(1.0f))});
        load(json::array(
            {placed(1, "Volume", Vec3(2.0f, 0.0f, 0.0f), {box(Vec3(1.0f), true)}),
             placed(2, "Crate", Vec3(5.0f, 0.0f, 0.0f), {box(Vec3(1.0f))}, {{"layer", 3}}),
             placed(3, "Far", Vec3(8.0f, 5.0f, 0.0f), {rigidBody({{"isKinematic", true}})},
                    {{"layer", 4}, {"children", {panel}}})}));
    }
};

TEST_F(PhysicsQueries, ARayHitsTheFirstColliderItMeetsAndNeverATriggerVolume) {
    loadRow();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        Vec3 origin;
        Vec3 direction;
        float maxDistance;
        platform::LayerMask mask;
        const char* collider;  // nullptr: no hit
        const char* object;
        float distance;
    };
    // Near faces lie half a unit before the centres: 5 - 0.5 = 4.5 for the crate. The first
    // direction has length 2 and still expects 4.5, so distances are in world units and not in
    // multiples of the direction.
    const Case cases[] = {
        {"first collider, through the volume", Vec3(0.0f), Vec3(2, 0, 0), 100.0f,
         platform::allLayers, "Crate", "Crate", 4.5f},
        {"crate's layer masked out: the body's child", Vec3(0.0f), Vec3(1, 0, 0), 100.0f,
         ~layerBit(3), "Panel", "Far", 7.5f},
        {"too short", Vec3(0.0f), Vec3(1, 0, 0), 4.0f, platform::allLayers, nullptr, nullptr, 0},
        {"no layer", Vec3(0.0f), Vec3(1, 0, 0), 100.0f, 0, nullptr, nullptr, 0},
        {"zero direction", Vec3(0.0f), Vec3(0.0f), 100.0f, platform::allLayers, nullptr, nullptr,
         0},
        {"origin not finite", Vec3(nan, 0, 0), Vec3(1, 0, 0), 100.0f, platform::allLayers, nullptr,
         nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto hit = world().raycast(c.origin, c.direction, c.maxDistance, c.mask);
        // An assertion, since the checks below read the hit; a case that expects none ends at the
        // next line.
        ASSERT_EQ(hit.has_value(), c.collider != nullptr);
        if (!hit) continue;
        EXPECT_EQ(hit->collider->object().name(), c.collider);
        // The collider is the child's but the object is the one that carries the body: "Panel"
        // against "Far".
        EXPECT_EQ(hit->object->name(), c.object);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        // Rays that hit start at the origin and run along +x, so the distance is also the x of the
        // hit point.
        EXPECT_NEAR(hit->point.x, c.distance, 1e-3f);
        EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
    }
}

TEST_F(PhysicsQueries, ARayThroughEverythingReportsEachColliderOnceNearestFirst) {
    loadRow();
    const auto hits = world().raycastAll(Vec3(0.0f), Vec3(1, 0, 0), 100.0f);
    // Three colliders lie on the ray, but the trigger volume is left out. The assertion also
    // guards the two indexed reads below.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->object().name(), "Crate");
    EXPECT_NEAR(hits[0].distance, 4.5f, 1e-3f);
    EXPECT_EQ(hits[1].collider->object().name(), "Panel");
    EXPECT_NEAR(hits[1].distance, 7.5f, 1e-3f);
    EXPECT_TRUE(world().raycastAll(Vec3(0.0f), Vec3(0.0f), 100.0f).empty());
}

// Boxes, spheres and capsules are met by exact tests. Bullet's general convex cast, used
// before, agrees with them within 1 cm in the hit point and 0.03 in the normal (its own
// accuracy on curved shapes): the bounds below hold for both.
TEST_F(PhysicsQueries, ARayMeetsBoxesSpheresAndCapsulesOnTheirSurface) {
    // The height includes the rounded ends: centred at y = 2 the capsule runs from 0.5 to 3.5,
    // with its straight side between 1 and 3.
    json capsule = ts::component("CapsuleCollider", {{"radius", 0.5f}, {"height", 3.0f}});
    load(json::array({placed(1, "Box", Vec3(0.0f, 0.5f, 0.0f), {box(Vec3(2.0f, 1.0f, 4.0f))},
                             {{"euler", {0.0f, 30.0f, 0.0f}}}),
                      placed(2, "Ball", Vec3(0.0f, 3.0f, 8.0f), {sphere(0.5f), weightless()},
                             {{"scale", {2.0f, 2.0f, 2.0f}}}),
                      placed(3, "Pillar", Vec3(5.0f, 2.0f, 5.0f), {capsule})}));
    steps(1);
    // The expected normal is turned by the box's own rotation, so it holds whichever way a
    // positive angle turns.
    const platform::Quat boxTurn = object("Box").rotation();
    struct Case {
        const char* what;
        Vec3 origin;
        Vec3 direction;
        const char* object;
        float distance;
        Vec3 normal;
    };
    // The turned box's face is 1 from its centre, which is 1 / cos 30° = 1.155 along x. The ball's
    // radius is 0.5 × 2 = 1: a ray 0.6 off centre meets it 0.8 before the centre, at z = 7.2, so
    // 17.2 from z = -10. On the capsule's end, 0.3 off the axis with radius 0.5 gives a height of
    // 0.4 above y = 3, so 10 - 3.4 = 6.6.
    const Case cases[] = {
        {"turned box, through a face", Vec3(-10.0f, 0.5f, 0.0f), Vec3(1, 0, 0), "Box",
         10.0f - 1.0f / std::cos(glm::radians(30.0f)), boxTurn * Vec3(-1, 0, 0)},
        {"turned box, from above", Vec3(0.3f, 10.0f, 0.2f), Vec3(0, -1, 0), "Box", 9.0f,
         Vec3(0, 1, 0)},
        {"scaled sphere, off its centre", Vec3(0.6f, 3.0f, -10.0f), Vec3(0, 0, 1), "Ball", 17.2f,
         Vec3(0.6f, 0.0f, -0.8f)},
        {"capsule, its straight side", Vec3(-5.0f, 2.5f, 5.0f), Vec3(1, 0, 0), "Pillar", 9.5f,
         Vec3(-1, 0, 0)},
        {"capsule, its rounded end off the axis", Vec3(5.3f, 10.0f, 5.0f), Vec3(0, -1, 0), "Pillar",
         6.6f, Vec3(0.6f, 0.8f, 0.0f)},
        {"capsule, along its axis", Vec3(5.0f, -10.0f, 5.0f), Vec3(0, 1, 0), "Pillar", 10.5f,
         Vec3(0, -1, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto hit = world().raycast(c.origin, c.direction, 100.0f);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->object->name(), c.object);
        EXPECT_NEAR(hit->distance, c.distance, 0.01f);
        // Works as a check of the point only because each direction in the table has unit length.
        EXPECT_LT(glm::length(hit->point - (c.origin + c.direction * c.distance)), 0.01f);
        EXPECT_LT(glm::length(hit->normal - c.normal), 0.03f);
    }
    // A ray that starts inside a shape does not meet it.
    EXPECT_FALSE(world().raycast(Vec3(0.0f, 0.5f, 0.0f), Vec3(0, -1, 0), 0.4f).has_value());
    // Both rays also end inside: 0.9 is short of the ball's radius of 1, as 0.4 above is short of
    // the box's bottom face, 0.5 down.
    EXPECT_FALSE(world().raycast(Vec3(0.0f, 3.0f, 8.0f), Vec3(1, 0, 0), 0.9f).has_value());
}

class PhysicsSweeps : public PhysicsFixture {
protected:
    // A wall 0.1 thick and 4 high (its top at y = 2), across the x axis at 5.
    static json wall() {
        // The near face lies at x = 4.95, the number the sweeps below are measured against.
        return placed(1, "Wall", Vec3(5.0f, 0.0f, 0.0f), {box(Vec3(0.1f, 4.0f, 4.0f))});
    }
};

// A swept sphere meets boxes, spheres and capsules by exact tests. Bullet's general convex
// cast, used before, agrees with them within the bounds below everywhere but on a grazed
// edge or corner, where its hit point lay 4 cm off; one that starts touching a shape hits
// it at once only when it moves into it, as before.
TEST_F(PhysicsSweeps, ASweptSphereMeetsBoxesSpheresAndCapsulesOnTheirSurface) {
    json capsule = ts::component("CapsuleCollider", {{"radius", 0.5f}, {"height", 3.0f}});
    load(json::array({placed(1, "Box", Vec3(0.0f, 1.0f, 0.0f), {box(Vec3(2.0f))}),
                      placed(2, "Ball", Vec3(0.0f, 1.0f, 8.0f), {sphere(1.0f)}),
                      placed(3, "Pillar", Vec3(5.0f, 2.0f, 5.0f), {capsule})}));
    steps(1);
    struct Case {
        const char* what;
        Vec3 from;
        Vec3 to;
        const char* object;  // nullptr: no hit
        float distance;
        Vec3 normal;
        Vec3 point;
    };
    // The sphere's radius is 0.3, so against the face at x = -1 its centre stops at -1.3, 8.7 from
    // the start. At the corner it is 0.2 off in both y and z, which leaves sqrt(0.09 - 0.08) = 0.1
    // in x: centre at -1.1, distance 8.9. For the ball the radii add up to 1.3; 0.78 off centre
    // leaves 1.04, so it stops at z = 6.96. The last two start 0.1 deep in the face and differ
    // only in direction.
    const Case cases[] = {
        {"box face", Vec3(-10, 1, 0), Vec3(0, 1, 0), "Box", 8.7f, Vec3(-1, 0, 0), Vec3(-1, 1, 0)},
        {"box corner, grazed", Vec3(-10.0f, 2.2f, 1.2f), Vec3(10.0f, 2.2f, 1.2f), "Box", 8.9f,
         glm::normalize(Vec3(-0.1f, 0.2f, 0.2f)), Vec3(-1, 2, 1)},
        {"sphere, off its centre", Vec3(0.78f, 1.0f, 3.0f), Vec3(0.78f, 1.0f, 20.0f), "Ball", 3.96f,
         Vec3(0.6f, 0.0f, -0.8f), Vec3(0.6f, 1.0f, 7.2f)},
        {"capsule side", Vec3(-5.0f, 2.5f, 5.0f), Vec3(15.0f, 2.5f, 5.0f), "Pillar", 9.2f,
         Vec3(-1, 0, 0), Vec3(4.5f, 2.5f, 5.0f)},
        {"touching, moving in", Vec3(-1.2f, 1.0f, 0.0f), Vec3(5, 1, 0), "Box", 0.0f, Vec3(-1, 0, 0),
         Vec3(-1, 1, 0)},
        {"touching, moving away", Vec3(-1.2f, 1.0f, 0.0f), Vec3(-5, 1, 0), nullptr, 0.0f,
         Vec3(0.0f), Vec3(0.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto hit = world().sweepSphere(c.from, c.to, 0.3f);
        ASSERT_EQ(hit.has_value(), c.object != nullptr);
        if (!hit) continue;
        EXPECT_EQ(hit->object->name(), c.object);
        EXPECT_NEAR(hit->distance, c.distance, 0.01f);
        // The point lies on the shape that was met while the distance is the path of the sphere's
        // centre, so the two are checked apart.
        EXPECT_LT(glm::length(hit->point - c.point), 0.01f);
        EXPECT_LT(glm::length(hit->normal - c.normal), 0.03f);
    }
}

TEST_F(PhysicsSweeps, AShotSweptAcrossOneStepHitsAThinWallOnItsWay) {
    load(json::array({wall()}));
    struct Case {
        const char* what;
        Vec3 from;
        Vec3 to;
        float radius;
        bool hits;
        float distance;  // of the sphere's centre
    };
    // Head on, the centre stops one radius before the face: 4.95 - 0.25 = 4.7. The sweep that
    // stops at x = 4 reaches only 4.25. A sweep with no length reports nothing.
    const Case cases[] = {
        {"a sphere", Vec3(0.0f), Vec3(10, 0, 0), 0.25f, true, 4.7f},
        {"a point, as a ray", Vec3(0.0f), Vec3(10, 0, 0), 0.0f, true, 4.95f},
        // It meets the wall's top edge 0.1 below its centre: 4.95 - sqrt(0.25² - 0.1²) on.
        {"a sphere grazing the top", Vec3(0, 2.1f, 0), Vec3(10, 2.1f, 0), 0.25f, true, 4.72f},
        {"a ray above the top", Vec3(0, 2.1f, 0), Vec3(10, 2.1f, 0), 0.0f, false, 0},
        {"stopping short", Vec3(0.0f), Vec3(4, 0, 0), 0.25f, false, 0},
        {"no length", Vec3(3, 0, 0), Vec3(3, 0, 0), 0.25f, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto hit = world().sweepSphere(c.from, c.to, c.radius);
        ASSERT_EQ(hit.has_value(), c.hits);
        if (!hit) continue;
        EXPECT_EQ(hit->object->name(), "Wall");
        EXPECT_NEAR(hit->distance, c.distance, 0.02f);
        // The same x serves every hit, the graze included, because the top edge that it touches
        // belongs to the near face.
        EXPECT_NEAR(hit->point.x, 4.95f, 0.02f);
    }
}

TEST_F(PhysicsSweeps, AFastBodyDoesNotPassThroughAThinWall) {
    load(json::array(
        {wall(), placed(2, "Shot", Vec3(0.0f), {sphere(0.1f), weightless(), probe("shot")})}));
    // One step would carry the shot from x = 0 to x = 8, so its end positions alone would never
    // touch the wall.
    body("Shot").setVelocity(Vec3(400.0f, 0.0f, 0.0f));  // 8 units a step
    steps(5);
    EXPECT_LT(object("Shot").position().x, 5.0f);
    // Only the shot has a probe, hence one entry; a second would mean that the contact had started
    // again.
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"shot collision Wall"}));
}

TEST_F(PhysicsQueries, AnOverlapSphereFindsWhatItTouchesInTheOrderItJoinedTheWorld) {
    auto ball = [](int id, const std::string& name, float x, int layer) {
        return placed(id, name, Vec3(x, 0.0f, 0.0f),
                      {sphere(0.5f), rigidBody({{"isKinematic", true}})}, {{"layer", layer}});
    };
    // "B" is listed before "A" although it is further away, so the expected order cannot be
    // mistaken for nearest first. "Beyond" starts at x = 5.5, outside the largest radius.
    load(json::array({ball(1, "B", 3.0f, 5), ball(2, "A", 1.0f, 0), ball(3, "Beyond", 6.0f, 0),
                      placed(4, "Crate", Vec3(0.0f, 3.0f, 0.0f), {box(Vec3(1.0f))}),
                      placed(5, "Volume", Vec3(-1.0f, 0.0f, 0.0f), {box(Vec3(1.0f), true)})}));
    struct Case {
        const char* what;
        float radius;
        platform::LayerMask mask;
        std::vector<std::string> found;
    };
    // At radius 0.6 both "A" and the trigger volume come within 0.5 of the centre, yet only "A" is
    // expected: volumes are not reported. Layer 5 holds "B" alone.
    const Case cases[] = {
        {"all layers", 4.0f, platform::allLayers, {"B", "A", "Crate"}},
        {"layer 5 masked out", 4.0f, ~layerBit(5), {"A", "Crate"}},
        {"small", 0.6f, platform::allLayers, {"A"}},
        {"no radius", 0.0f, platform::allLayers, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> names;
        for (auto* collider : world().overlapSphere(Vec3(0.0f), c.radius, c.mask))
            names.push_back(collider->object().name());
        // Comparing whole vectors checks the order as well as the names.
        EXPECT_EQ(names, c.found);
    }
}

TEST_F(PhysicsQueries, MovingAColliderByScriptMovesItForPhysics) {
    json plate = placed(4, "Plate", Vec3(0.0f, 0.0f, 2.0f), {box(Vec3(1.0f))});
    load(json::array(
        {placed(1, "Crate", Vec3(5.0f, 0.0f, 0.0f), {box(Vec3(1.0f))}),
         placed(2, "Ball", Vec3(0.0f), {sphere(0.5f), weightless()}),
         placed(3, "Holder", Vec3(0.0f, 0.0f, 10.0f), json::array(), {{"children", {plate}}})}));
    steps(1);
    object("Crate").setPosition(Vec3(10.0f, 0.0f, 0.0f));
    object("Ball").setPosition(Vec3(0.0f, 4.0f, 0.0f));
    // Only the parent is moved: 20 + 2 puts the plate's centre at z = 22 and its near face at
    // 21.5.
    object("Holder").setPosition(Vec3(0.0f, 0.0f, 20.0f));  // the plate moves with it
    steps(1);
    const auto crate = world().raycast(Vec3(0.0f), Vec3(1, 0, 0), 100.0f);
    ASSERT_TRUE(crate.has_value());
    EXPECT_NEAR(crate->distance, 9.5f, 1e-3f);
    // Compared exactly: the step must not put a body back where it was before the script moved it,
    // and without gravity nothing else shifts it.
    EXPECT_EQ(object("Ball").position(), Vec3(0.0f, 4.0f, 0.0f));
    const auto ball = world().raycast(Vec3(0.0f, 10.0f, 0.0f), Vec3(0, -1, 0), 100.0f);
    ASSERT_TRUE(ball.has_value());
    EXPECT_EQ(ball->object->name(), "Ball");
    EXPECT_NEAR(ball->point.y, 4.5f, 1e-3f);
    // The ball began at the origin, but at y = 4 it is out of this ray's way.
    const auto held = world().raycast(Vec3(0.0f), Vec3(0, 0, 1), 100.0f);
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(held->object->name(), "Plate");
    EXPECT_NEAR(held->distance, 21.5f, 1e-3f);
}

// What a step looks at follows the hierarchy: a holder moved under another object goes where
// that one is moved.
TEST_F(PhysicsQueries, AColliderFollowsTheParentItWasMovedUnder) {
    json plate = placed(2, "Plate", Vec3(0.0f, 0.0f, 2.0f), {box(Vec3(1.0f))});
    load(json::array({placed(1, "Holder", Vec3(0.0f, 0.0f, 10.0f), json::array(),
                             {{"children", {plate}}}),
                      placed(3, "Carrier", Vec3(0.0f), json::array())}));
    steps(1);
    // The carrier stands at the origin, so the holder stays at z = 10 under it and only the later
    // move shifts the plate.
    object("Holder").setParent(&object("Carrier"));
    steps(1);
    object("Carrier").setPosition(Vec3(0.0f, 0.0f, 10.0f));
    steps(1);
    const auto held = world().raycast(Vec3(0.0f), Vec3(0, 0, 1), 100.0f);
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(held->object->name(), "Plate");
    // 10 + 10 + 2 - 0.5 = 21.5; a plate that did not follow its new parent would still be met at
    // 11.5.
    EXPECT_NEAR(held->distance, 21.5f, 1e-3f);
}

}  // namespace
}  // namespace physics_tests
