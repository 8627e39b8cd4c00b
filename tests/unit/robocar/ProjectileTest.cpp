/*
 * Fires shots and missiles through a loaded level and checks what they strike, what damage and
 * effects they leave, and when they end. Most tests build a shot as JSON, load it with its targets
 * through fire, which also sets its velocity, and then step the physics. Tests that need another
 * speed overwrite that velocity before stepping. Results are read from the health of the targets
 * and from counting the Impact and Explosion copies by name. The missile fixture adds tagged
 * points to steer for and measures the distance travelled from the launch point.
 */
#include <cmath>
#include <functional>

#include "RobocarFixture.h"
#include "platform/physics/Collider.h"
#include "robocar/ExplodingProjectile.h"
#include "world/TargetScript.h"

namespace robocar_tests {
namespace {

// One NaN or infinite component is enough to fail.
bool isFinite(const platform::Quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
bool isFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A shot with a small trigger volume (shots find what they hit by their sweep).
json shot(const Vec3& position, json flags, const std::string& tag = "Untagged",
          bool solid = false) {
    // The flags come in by value, so adding the effect names leaves the caller's case table as it
    // was.
    flags["impactPrefab"] = "Impact";
    flags["explosionPrefab"] = "Explosion";
    // A solid shot is larger and is no trigger, so it can make physical contact. Id 100 is taken
    // by the shot in every level.
    return placed(100, "Shot", position,
                  {sphere(solid ? 0.3f : 0.1f, !solid), weightless(),
                   ts::component("ExplodingProjectile", flags)},
                  {{"tag", tag}});
}

class RobocarProjectiles : public RobocarFixture {
protected:
    // Loads the level with SHOT and fires it along +z at 200 units a second: 4 units a step,
    // twenty times as deep as the slab it must not fly through.
    void fire(json shotObject, ts::JsonList others = {}) {
        others.push_back(std::move(shotObject));
        loadLevel(others);
        // Set after loading, since the body exists only then.
        body("Shot").setVelocity(Vec3(0.0f, 0.0f, 200.0f));
    }
    game::ExplodingProjectile& projectile() { return component<game::ExplodingProjectile>("Shot"); }
};

TEST_F(RobocarProjectiles, AFastShotHitsWhatItFliesThroughByLayerOwnerAndKind) {
    // What stands in the line of fire. It decides which object is built and which health is
    // checked.
    enum class Struck { Enemy, EnemyOnLayer9, Player, Traffic };
    struct Case {
        const char* what;
        Struck struck;
        std::string tag;
        json flags;
        float healthAfter;  // of the enemy (10 before) or the player (1 before)
    };
    const json noFlags = json::object();
    // An enemy loses 0.1 to a robo shot, 0.25 to a bird shot and 1 to a plain one, and robo counts
    // when both are set. The tag tells the sides apart: BigRobo marks the player's shots. For
    // traffic the last number is not read.
    const Case cases[] = {
        {"player robo shot", Struck::Enemy, "BigRobo", {{"isRobo", true}}, 9.9f},
        {"player bird shot", Struck::Enemy, "BigRobo", {{"isBird", true}}, 9.75f},
        {"robo wins over bird",
         Struck::Enemy,
         "BigRobo",
         {{"isRobo", true}, {"isBird", true}},
         9.9f},
        {"plain player shot", Struck::Enemy, "BigRobo", noFlags, 9.0f},
        {"enemy shot on an enemy", Struck::Enemy, "Untagged", noFlags, 10.0f},
        {"player shot on layer 9", Struck::EnemyOnLayer9, "BigRobo", noFlags, 10.0f},
        {"enemy shot on the player", Struck::Player, "Untagged", noFlags, 0.9f},
        {"tank shot on the player", Struck::Player, "Untagged", {{"isTank", true}}, 1.0f},
        {"bird shot on the player", Struck::Player, "Untagged", {{"isBird", true}}, 1.0f},
        {"robo shot on the player", Struck::Player, "Untagged", {{"isRobo", true}}, 1.0f},
        {"player shot on the player", Struck::Player, "BigRobo", noFlags, 1.0f},
        {"enemy shot on traffic", Struck::Traffic, "Untagged", noFlags, 1.0f},
        {"tank shot on traffic", Struck::Traffic, "BigRobo", {{"isTank", true}}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The player's vehicle stands at the origin, the other targets 50 units aside.
        const bool atThePlayer = c.struck == Struck::Player;
        // Fifty units aside keeps the shot's path clear of the player's vehicle, whose health must
        // then stay at 1.
        const Vec3 target(atThePlayer ? 0.0f : 50.0f, 0.0f, 0.0f);
        json others = json::array();
        if (c.struck == Struck::Enemy) others.push_back(enemy(200, target, 10.0f));
        if (c.struck == Struck::EnemyOnLayer9) others.push_back(enemy(200, target, 10.0f, 9));
        if (c.struck == Struck::Traffic) others.push_back(traffic(200, target));
        // From z = -10 the shot goes to -6, -2 and +2, so its third step jumps over the whole slab
        // from -0.1 to 0.1. Only a test of the path between two positions can find it.
        fire(shot(target - Vec3(0.0f, 0.0f, 10.0f), c.flags, c.tag), others);
        steps(6);

        EXPECT_TRUE(removed("Shot"));
        // Checked in every case, so damage that reaches the player by mistake shows up too.
        EXPECT_NEAR(health("Car").health, atThePlayer ? c.healthAfter : 1.0f, 1e-5f);
        if (c.struck == Struck::Enemy || c.struck == Struck::EnemyOnLayer9) {
            EXPECT_NEAR(component<game::TargetScript>("Enemy").health, c.healthAfter, 1e-5f);
        }
        // Every hit leaves its impact and explosion on the struck face, whatever was struck;
        // a wrecked vehicle takes its impact with it.
        ASSERT_EQ(copiesNamed("Explosion"), 1);
        // The near face of the slab, not the point at z = 2 where the step would have ended.
        EXPECT_NEAR(copyNamed("Explosion")->position().z, -0.1f, 1e-3f);
        if (c.struck == Struck::Traffic) {
            EXPECT_TRUE(removed("Traffic"));
            EXPECT_EQ(copiesNamed("Impact"), 0);
        } else {
            ASSERT_EQ(copiesNamed("Impact"), 1);
            // The impact becomes a child of the struck object, which is why it disappears with
            // wrecked traffic while the explosion stays.
            EXPECT_EQ(copyNamed("Impact")->parent()->name(), atThePlayer ? "Car" : "Enemy");
        }
    }
}

TEST_F(RobocarProjectiles, AStepThatEndsOnTheStruckFaceStillHits) {
    // Two steps of 4 units end on the enemy's near face (z = -0.1).
    const Vec3 target(50.0f, 0.0f, 0.0f);
    fire(shot(target - Vec3(0.0f, 0.0f, 8.1f), json::object(), "BigRobo"),
         json::array({enemy(200, target, 10.0f)}));
    steps(6);
    EXPECT_TRUE(removed("Shot"));
    // Exactly 1 is lost: the face lies at the end of one step and at the start of the next, and
    // must count once.
    EXPECT_NEAR(component<game::TargetScript>("Enemy").health, 9.0f, 1e-5f);
}

TEST_F(RobocarProjectiles, TheImpactFacesOutOfTheStruckFaceAndStaysOnWhatWasStruck) {
    // A tank shot does the player no damage, so the vehicle stays for the impact to hang on.
    fire(shot(Vec3(0.0f, 0.0f, -10.0f), {{"isTank", true}}));
    steps(6);
    auto* impact = copyNamed("Impact");
    ASSERT_NE(impact, nullptr);
    // The shot flew along +z, so facing out of the face means -z, back to where it came from.
    EXPECT_NEAR(impact->forward().z, -1.0f, 1e-4f);
    object("Car").setPosition(Vec3(3.0f, 0.0f, 0.0f));
    EXPECT_NEAR(impact->position().x, 3.0f, 1e-4f);
}

TEST_F(RobocarProjectiles, AShotWithASolidColliderNeverStrikesItself) {
    fire(shot(Vec3(0.0f, 0.0f, 100.0f), json::object(), "Untagged", true));
    // Twenty steps take it from z = 100 to 180, away from the level, in 0.4 seconds. That is far
    // below its five-second life, so a missing shot could only have struck itself.
    steps(20);
    EXPECT_FALSE(removed("Shot"));
    EXPECT_EQ(copiesNamed("Explosion"), 0);
}

TEST_F(RobocarProjectiles, APhysicalContactLeavesAnImpactWithoutHitRules) {
    struct Case {
        const char* what;
        json flags;
        bool shotRemains;
    };
    const Case cases[] = {
        {"plain shot", json::object(), false},
        {"timed shot", {{"explodeOnTimer", true}, {"explosionTimer", 3.0}}, true},
        {"missile", {{"Missile", true}, {"particleKillGroup", 101}, {"LookRotation", false}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json solidShot = shot(Vec3(0.0f, 0.0f, -10.0f), c.flags, "Untagged", true);
        // Id 101 is what the missile case names as its particleKillGroup. The other cases carry
        // the child without using it.
        solidShot["children"] = json::array({ts::sceneObject(101, "Trail")});
        fire(solidShot, {placed(200, "Wall", Vec3(0.0f, 0.0f, -5.0f), {box(Vec3(4.0f))})});
        // At 20 units a second a step is 0.4 units. The wall's face is at z = -7 and the shot's
        // radius 0.3, so 2.7 units remain to the contact, about seven steps.
        body("Shot").setVelocity(Vec3(0.0f, 0.0f, 20.0f));
        // Stops at the first impact, so the state is read right after the contact. The limit of 30
        // steps is 0.6 seconds, too short for the timed shot's 3-second fuse to end it.
        for (int i = 0; i < 30 && copiesNamed("Impact") == 0; ++i) steps(1);

        ASSERT_EQ(copiesNamed("Impact"), 1);
        EXPECT_EQ(copyNamed("Impact")->parent()->name(), "Wall");
        EXPECT_EQ(copiesNamed("Explosion"), 0);
        EXPECT_EQ(health("Car").health, 1.0f);
        EXPECT_EQ(!removed("Shot"), c.shotRemains);
        // A missile outlives the contact but is put out of action: no collider, no trail, no
        // motion.
        if (c.flags.contains("Missile")) {
            EXPECT_FALSE(component<platform::Collider>("Shot").enabled());
            EXPECT_FALSE(object("Trail").activeSelf());
            EXPECT_EQ(body("Shot").velocity(), Vec3(0.0f));
        }
    }
}

TEST_F(RobocarProjectiles, ContactWithAnEffectLeavesNothing) {
    fire(shot(Vec3(0.0f, 0.0f, -10.0f), json::object(), "Untagged", true),
         {placed(200, "Smoke", Vec3(0.0f, 0.0f, -5.0f), {box(Vec3(4.0f))}, {{"tag", "FX"}})});
    body("Shot").setVelocity(Vec3(0.0f, 0.0f, 20.0f));
    // The box stands where the wall did in the contact test. Thirty steps cover 12 units, well
    // beyond the 2.7 to its face, so the contact does come about.
    steps(30);
    EXPECT_EQ(copiesNamed("Impact"), 0);
    EXPECT_FALSE(removed("Shot"));
}

TEST_F(RobocarProjectiles, AShotEndsByItsTimerOrAfterFiveSecondsAtTheLatest) {
    struct Case {
        const char* what;
        json flags;
        double stillThere;
        double gone;
        int explosions;
    };
    // Each pair of times brackets the expected end: 0.5 seconds by the timer, with an explosion,
    // or 5 seconds by the life limit, without one.
    const Case cases[] = {
        {"timed", {{"explodeOnTimer", true}, {"explosionTimer", 0.5}}, 0.45, 0.55, 1},
        {"untimed", json::object(), 4.9, 5.05, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fire(shot(Vec3(0.0f, 100.0f, 0.0f), c.flags));
        // At rest 100 units up it meets nothing, so only time can end it.
        body("Shot").setVelocity(Vec3(0.0f));
        seconds(c.stillThere);
        EXPECT_FALSE(removed("Shot"));
        seconds(c.gone - c.stillThere);
        EXPECT_TRUE(removed("Shot"));
        EXPECT_EQ(copiesNamed("Explosion"), c.explosions);
    }
}

// A missile of no thrust that only steers: each step it moves 0.02 toward its goal.
class RobocarMissiles : public RobocarProjectiles {
protected:
    // A bare point with no collider: it can be steered for but not struck. Its name is the tag
    // plus "Point", by which a test can find and remove it.
    static json marker(int id, const std::string& tag, const Vec3& position) {
        return placed(id, tag + "Point", position, json::array(), {{"tag", tag}});
    }
    void launch(ts::JsonList targets) {
        fire(shot(Vec3(0.0f, 100.0f, 0.0f), {{"Missile", true}, {"LookRotation", false}}),
             std::move(targets));
        // With no speed of its own, all the missile's travel comes from steering.
        body("Shot").setVelocity(Vec3(0.0f));
    }
    Vec3 travelled() { return object("Shot").position() - Vec3(0.0f, 100.0f, 0.0f); }
};

TEST_F(RobocarMissiles, ANearMissileTargetComesFirstThenNearTrafficThenTheFallback) {
    const Vec3 east(1, 0, 0), north(0, 0, 1), south(0, 0, -1);
    struct Case {
        const char* what;
        float missileDistance;
        float trafficDistance;
        Vec3 expected;
    };
    // Both limits are exclusive. At 29 the missile target wins although traffic is nearer, at
    // exactly 30 it no longer counts, and traffic at exactly 40 leaves only the fallback point.
    const Case cases[] = {
        {"target within 30", 29.0f, 10.0f, east},
        {"target 30 away, traffic within 40", 30.0f, 39.0f, north},
        {"target far, traffic 40 away", 35.0f, 40.0f, south},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vec3 at(0.0f, 100.0f, 0.0f);
        launch({marker(201, "Missile", at + east * c.missileDistance),
                marker(202, "Traffic", at + north * c.trafficDistance),
                marker(203, "LookAt", at + south * 20.0f)});
        steps(10);
        // Ten steps of 0.02. A dot product of 1 between unit vectors then shows that both the path
        // and the nose point at the expected goal.
        EXPECT_NEAR(glm::length(travelled()), 0.2f, 1e-4f);
        EXPECT_NEAR(glm::dot(glm::normalize(travelled()), c.expected), 1.0f, 1e-4f);
        EXPECT_NEAR(glm::dot(object("Shot").forward(), c.expected), 1.0f, 1e-4f);
    }
}

TEST_F(RobocarMissiles, TargetsAreChosenAtLaunchAndARemovedOneReadsAsNone) {
    const Vec3 at(0.0f, 100.0f, 0.0f);
    launch(
        {marker(201, "Missile", at + Vec3(10, 0, 0)), marker(203, "LookAt", at + Vec3(0, 0, -20))});
    // Lets the missile make its choice before the decoy exists. The decoy is nearer, 5 units
    // against 10, and on the opposite side, so a new choice would turn x negative.
    steps(1);
    platform::SceneObject& decoy = engine().createObject("Decoy");
    decoy.setTag("Missile");
    decoy.setPosition(at + Vec3(-5, 0, 0));
    steps(5);
    EXPECT_GT(travelled().x, 0.0f);  // still the target chosen at launch

    engine().remove(object("MissilePoint"));
    // One step for the removal to take effect before the distance is measured.
    steps(1);
    const Vec3 before = object("Shot").position();
    steps(5);
    // Five steps of 0.02 toward the fallback point at -z. Steering for the decoy would leave z
    // almost unchanged.
    EXPECT_NEAR((object("Shot").position() - before).z, -0.1f, 1e-4f);
}

TEST_F(RobocarMissiles, WithNothingToSteerForAMissileFliesStraightOn) {
    fire(shot(Vec3(0.0f, 100.0f, 0.0f),
              {{"Missile", true}, {"projectileSpeed", 1.0f}, {"projectileSpeedMultiplier", 0.1f}}));
    body("Shot").setVelocity(Vec3(0.0f, 0.0f, 5.0f));
    steps(20);
    const Vec3 p = object("Shot").position();
    EXPECT_NEAR(p.x, 0.0f, 1e-4f);
    EXPECT_NEAR(p.y, 100.0f, 1e-4f);
    // Coasting at the launch velocity covers 0.1 a step. Nineteen of the twenty steps make 1.9,
    // which leaves one step of margin.
    EXPECT_GT(p.z, 0.02f * 19 * 5.0f);  // its thrust grows along its forward axis
    EXPECT_GT(projectile().projectileSpeed, 1.0f);
    EXPECT_EQ(copiesNamed("Explosion"), 0);
}

TEST_F(RobocarProjectiles, NothingThatIsNotFiniteReachesAShot) {
    struct Case {
        const char* what;
        json flags;
        ts::JsonList others;
    };
    const Vec3 at(0.0f, 100.0f, 0.0f);
    // Each case gives a direction of zero length: no velocity to face along, or a goal at the
    // missile's own position. Normalising such a vector divides by zero, and the result would
    // spread into position and rotation.
    const Case cases[] = {
        {"facing a zero velocity", {{"LookRotation", true}}, {}},
        {"a missile on its fallback point",
         {{"Missile", true}},
         {placed(203, "LookAtPoint", at, json::array(), {{"tag", "LookAt"}})}},
        {"a missile on traffic",
         {{"Missile", true}},
         {placed(202, "TrafficPoint", at, json::array(), {{"tag", "Traffic"}})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fire(shot(at, c.flags), c.others);
        body("Shot").setVelocity(Vec3(0.0f));
        steps(10);  // every sweep here has no length
        EXPECT_TRUE(isFinite(object("Shot").position()));
        EXPECT_TRUE(isFinite(object("Shot").rotation()));
        EXPECT_TRUE(isFinite(body("Shot").velocity()));
        // A sweep without length must not count as a hit either.
        EXPECT_EQ(copiesNamed("Explosion"), 0);
    }
}

// The enemy turret of the levels: a launcher aimed at the player, its trigger held from its
// start-up on, firing enemy shots until the level is over.
TEST_F(RobocarProjectiles, AnEnemyTurretShootsThePlayerUntilTheLevelEnds) {
    // Given its own name so that the turret's copies can be counted apart from the other tests'
    // shots.
    json enemyShot = shot(Vec3(0.0f), json::object());
    enemyShot["name"] = "EnemyShot";
    assets.writeTemplate("EnemyShot", enemyShot);
    json kinds = {
        {{"projectile", "EnemyShot"}, {"speed", 100}, {"rapidFire", true}, {"cooldown", 0.2}}};
    // Target 3 is the player's vehicle, and the event calls gunPress on the turret itself.
    loadLevel({placed(
        300, "Turret", Vec3(0.0f, 0.0f, -30.0f),
        {ts::component("ProjectileLauncher", {{"kinds", kinds}, {"target", 3}}),
         ts::component("SceneEvent",
                       {{"bindings", {ts::binding(300, "ProjectileLauncher", "gunPress")}}})})});
    // Ten hits of 0.1 use up the player's health of 1. At one shot each 0.2 seconds that takes
    // about 2 seconds plus the flight, so 8 leave ample time.
    seconds(8.0);
    EXPECT_FALSE(object("Car").activeSelf());
    EXPECT_EQ(copiesNamed("Explosion"), 10);  // the tenth hit killed
    // Longer than the five seconds an untimed shot lives, so shots still in flight are gone and
    // any left would have been fired after the end.
    seconds(6.0);
    EXPECT_EQ(copiesNamed("EnemyShot"), 0);
    EXPECT_EQ(copiesNamed("Explosion"), 10);
}

}  // namespace
}  // namespace robocar_tests
