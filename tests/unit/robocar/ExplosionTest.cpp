/*
 * Sets off a blast template near the player's vehicle, enemies, traffic and loose bodies, and
 * checks what it harms, pushes and logs. SetUp writes the template after the base fixture is
 * ready, and explode() creates a copy and sets its fields before the next step runs. The blast
 * does its work one step after its start-up step, so the tests step at least twice before reading
 * results. Log lines are counted from a mark taken just before the blast.
 */
#include <algorithm>
#include <cmath>

#include "RobocarFixture.h"
#include "platform/packages/ExplosionEffect.h"
#include "robocar/ExplosionPhysicsForce.h"
#include "world/TargetScript.h"

namespace robocar_tests {
namespace {

class RobocarExplosions : public RobocarFixture {
protected:
    void SetUp() override {
        RobocarFixture::SetUp();
        assets.writeTemplate(
            "Blast",
            {{"name", "Blast"},
             {"components",
              {ts::component("ExplosionPhysicsForce"), ts::component("ExplosionEffect")}}});
    }
    // The blast goes off at CENTRE, 4 units in front of the player's vehicle.
    static constexpr Vec3 centre{0.0f, 0.0f, -4.0f};

    // The fields are set on the fresh copy, not in the template, so the caller must not step in
    // between. The returned object belongs to the engine.
    platform::SceneObject& explode(bool missile, float multiplier) {
        platform::SceneObject* blast =
            engine().instantiate("Blast", centre, platform::identityRotation());
        blast->getComponent<game::ExplosionPhysicsForce>()->Missile = missile;
        blast->getComponent<platform::ExplosionEffect>()->multiplier = multiplier;
        return *blast;
    }
    // How often LINE was logged since line FIRST.
    long logged(const std::string& line, std::size_t first) {
        return std::count(log.lines().begin() + static_cast<long>(first), log.lines().end(), line);
    }
    float enemyHealth(const std::string& name) {
        return component<game::TargetScript>(name).health;
    }
};

// The level holds two enemies at once, and lookups go by name, so each needs its own.
json namedEnemy(int id, const std::string& name, const Vec3& position, int layer) {
    json e = enemy(id, position, 10.0f, layer);
    e["name"] = name;
    return e;
}

TEST_F(RobocarExplosions, AnExplosionHitsByLayerWithinItsReachOneFrameAfterItStarts) {
    struct Case {
        const char* what;
        bool missile;
        float multiplier;
        bool playerBlasted;
        float nearHealth;  // 4 units away, layer 9
        float farHealth;   // 7 units away, layer 10
        bool trafficWrecked;
        long playerLines;
    };
    // The multiplier scales the reach: at 0.5 it still covers the enemy 4 units off but not the
    // one at 7. The missile case spares the player and the layer 10 enemy, yet still logs the
    // player once. At 0 nothing is harmed and nothing is logged.
    const Case cases[] = {
        {"explosion", false, 1.0f, true, 9.0f, 9.0f, true, 1},
        {"missile explosion", true, 1.0f, false, 9.0f, 10.0f, true, 1},
        {"half-size explosion", false, 0.5f, true, 9.0f, 10.0f, true, 1},
        {"explosion of no size", false, 0.0f, false, 10.0f, 10.0f, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadLevel({namedEnemy(200, "Near", centre + Vec3(4, 0, 0), 9),
                   namedEnemy(201, "Far", centre + Vec3(0, 0, -7), 10),
                   traffic(202, centre + Vec3(-4, 0, 0))});
        steps(1);
        // The mark comes after loading and one step, so lines written by the level's own start-up
        // are not counted.
        const auto linesBefore = log.lines().size();
        explode(c.missile, c.multiplier);
        steps(1);
        EXPECT_EQ(enemyHealth("Near"), 10.0f);  // nothing yet in its start-up frame
        steps(1);

        EXPECT_EQ(!object("Car").activeSelf(), c.playerBlasted);
        EXPECT_EQ(game::GameplayScript::isGameComplete, c.playerBlasted);
        EXPECT_EQ(copiesNamed("Pieces"), c.playerBlasted ? 1 : 0);
        EXPECT_FLOAT_EQ(enemyHealth("Near"), c.nearHealth);
        EXPECT_FLOAT_EQ(enemyHealth("Far"), c.farHealth);
        EXPECT_EQ(removed("Traffic"), c.trafficWrecked);
        EXPECT_EQ(logged("Player", linesBefore), c.playerLines);
        EXPECT_EQ(logged("Traffic", linesBefore), c.trafficWrecked ? 1 : 0);
        if (c.multiplier == 0.0f) {
            EXPECT_EQ(log.lines().size(), linesBefore);
        }
        steps(20);  // it goes off once
        EXPECT_FLOAT_EQ(enemyHealth("Near"), c.nearHealth);
    }
}

// Both bodies are spheres of the same size, one 3 units along +x from the blast and one exactly on
// it. The second has no direction away from the centre, so it must be sent up with no sideways
// speed.
TEST_F(RobocarExplosions, BodiesArePushedAwayAndOneAtTheCentreStraightUp) {
    struct Case {
        const char* what;
        float multiplier;
        bool pushed;
    };
    const Case cases[] = {{"full size", 1.0f, true}, {"no size", 0.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadLevel({placed(200, "Beside", centre + Vec3(3, 0, 0), {sphere(0.5f), weightless()}),
                   placed(201, "AtCentre", centre, {sphere(0.5f), weightless()})});
        steps(1);
        explode(false, c.multiplier);
        steps(3);
        const Vec3 beside = body("Beside").velocity();
        const Vec3 atCentre = body("AtCentre").velocity();
        // This has to come first: a NaN compares as not greater than 0, so in the no-size case a
        // broken y speed would pass for an unpushed body.
        ASSERT_TRUE(std::isfinite(atCentre.x) && std::isfinite(atCentre.y) &&
                    std::isfinite(atCentre.z));
        EXPECT_EQ(beside.x > 0.0f, c.pushed);
        EXPECT_EQ(atCentre.y > 0.0f, c.pushed);
        EXPECT_NEAR(atCentre.x, 0.0f, 1e-4f);
        EXPECT_NEAR(atCentre.z, 0.0f, 1e-4f);
    }
}

}  // namespace
}  // namespace robocar_tests
