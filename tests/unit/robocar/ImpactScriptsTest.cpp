/*
 * Checks three ways of doing harm on contact: a shell that shoves what it strikes, a blast volume
 * that hurts what enters it, and a bullet that damages the player. Each test loads a level with
 * the bodies it needs, lets physics steps bring them together, then reads speed, health or
 * removal. Most targets stand at x = 50, away from the player's vehicle at the origin, so that it
 * takes no part.
 */
#include "RobocarFixture.h"
#include "platform/physics/BoxCollider.h"
#include "world/TargetScript.h"

namespace robocar_tests {
namespace {

class RobocarImpactScripts : public RobocarFixture {
protected:
    // The cloud is a box 4 units wide, reaching 2 units from its centre, so clouds placed 30 units
    // apart never overlap.
    void SetUp() override {
        RobocarFixture::SetUp();
        assets.writeTemplate(
            "BlastCloud", {{"name", "BlastCloud"},
                           {"components", {box(Vec3(4.0f), true), ts::component("EffectBlast")}}});
    }
};

// A shell flying along +z into a body at the origin that faces +x.
TEST_F(RobocarImpactScripts, ABazookaShellShovesAPlayerAlongItsOwnFacingAndAlwaysLeavesItsBlast) {
    for (const std::string tag : {"Player", "Untagged"}) {
        SCOPED_TRACE(tag);
        loadLevel({placed(200, "Struck", Vec3(50.0f, 0.0f, 0.0f),
                          {box(Vec3(2.0f)), weightless({{"mass", 1000}})},
                          {{"tag", tag}, {"euler", {0, 90, 0}}}),
                   placed(201, "Shell", Vec3(50.0f, 0.0f, -5.0f),
                          {sphere(0.2f), weightless({{"mass", 0.01}}),
                           ts::component("bazokaHitScript", {{"blast", "Explosion"}})})});
        // The shell flies along +z while the shove is read along x, so its own momentum cannot be
        // mistaken for the shove.
        body("Shell").setVelocity(Vec3(0.0f, 0.0f, 20.0f));
        // At 0.4 units a step the shell needs about ten steps to arrive; the limit of 30 ends the
        // loop if it misses.
        for (int i = 0; i < 30 && !removed("Shell"); ++i) steps(1);
        ASSERT_TRUE(removed("Shell"));
        ASSERT_EQ(copiesNamed("Explosion"), 1);
        // Contact comes with the shell's centre at -1.2, the near face at -1 less its radius of
        // 0.2. The tolerance allows for movement within a step.
        EXPECT_NEAR(copyNamed("Explosion")->position().z, -1.2f, 0.3f);
        steps(1);
        // 90000000 × 0.02 for one step on 1000 units of mass: 36 units a second.
        EXPECT_NEAR(body("Struck").velocity().x, tag == "Player" ? 36.0f : 0.0f, 0.5f);
    }
}

TEST_F(RobocarImpactScripts, ABlastHurtsEnemiesAndWrecksTrafficOncePerEntry) {
    loadLevel({enemy(200, Vec3(50.0f, 0.0f, 0.0f), 10.0f), traffic(201, Vec3(50.0f, 0.0f, 30.0f)),
               placed(202, "Bystander", Vec3(50.0f, 0.0f, 60.0f),
                      {box(Vec3(1.0f)), kinematic(), ts::component("TargetScript")},
                      {{"tag", "Untagged"}})});
    steps(1);
    auto& target = component<game::TargetScript>("Enemy");
    for (const float z : {0.0f, 30.0f, 60.0f})
        engine().instantiate("BlastCloud", Vec3(50.0f, 0.0f, z), platform::identityRotation());
    steps(3);
    // Three steps inside the cloud cost one point, not three, since harm is dealt on entry. The
    // bystander has the same script but not the enemy's tag, and keeps its 100.
    EXPECT_FLOAT_EQ(target.health, 9.0f);
    EXPECT_TRUE(removed("Traffic"));
    EXPECT_FLOAT_EQ(component<game::TargetScript>("Bystander").health, 100.0f);

    // Twenty units is well clear of the cloud, and the steps let the exit register before the
    // enemy comes back. The second entry takes it from 9 to 8.
    object("Enemy").setPosition(Vec3(50.0f, 0.0f, -20.0f));
    steps(3);
    object("Enemy").setPosition(Vec3(50.0f, 0.0f, 0.0f));
    steps(3);
    EXPECT_FLOAT_EQ(target.health, 8.0f);
}

TEST_F(RobocarImpactScripts, AShooterBulletHurtsThePlayerItStrikesOnLayerEight) {
    struct Case {
        const char* what;
        int layer;
        float health;
    };
    const Case cases[] = {{"the player's layer", 8, 0.9f}, {"another layer", 0, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadLevel({placed(200, "Bullet", Vec3(0.0f, 0.0f, -20.0f),
                          {ts::component("ShooterBullet", {{"speed", 300}})})});
        // The bullet strikes a part of the body, not the body itself.
        platform::SceneObject& armour = engine().createObject("Armour", &object("Car"));
        // The layer of the struck part decides whether harm is done, while the health that drops
        // belongs to the parent vehicle. The bullet is removed in both cases.
        armour.setLayer(c.layer);
        armour.setLocalPosition(Vec3(0.0f, 0.0f, -1.0f));
        engine().addComponent<platform::BoxCollider>(armour).size = Vec3(2.0f, 2.0f, 0.1f);
        steps(5);
        EXPECT_TRUE(removed("Bullet"));
        EXPECT_NEAR(health("Car").health, c.health, 1e-5f);
    }
}

}  // namespace
}  // namespace robocar_tests
