#include <algorithm>

#include "RobocarFixture.h"
#include "platform/anim/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UIText.h"
#include "robocar/grenadeScript.h"

namespace robocar_tests {
namespace {

// The robot (4) throws from its hand (50), 3 units ahead of it; the count shows on 51.
json grenadeScript() {
    json fields;
    fields["GrenadePos"] = 50;
    fields["Grenade"] = "Grenade";
    fields["Counter"] = {{"ref", 51}};
    fields["Effect"] = 52;
    return ts::component("grenadeScript", fields);
}

class RobocarGrenadeJump : public RobocarFixture {
protected:
    void SetUp() override {
        RobocarFixture::SetUp();
        // A weightless grenade whose fuse is one second; its first child is the blast.
        json blast = ts::sceneObject(2, "GrenadeBlast", json::array(), json::array(), false);
        assets.writeTemplate(
            "Grenade",
            {{"name", "Grenade"},
             {"components",
              {ts::component("MeshRenderer"), sphere(0.1f), weightless(),
               ts::component("ActivateTime",
                             {{"Timer", {{"ref", 3}}}, {"activateTime", 1}, {"destroyTime", 1.5}}),
               ts::component("UIImage")}},
             {"children", {blast, ts::sceneObject(3, "Fuse", {ts::component("UIImage")})}}});
    }
    void loadRobot() {
        loadLevel({placed(50, "Hand", Vec3(-20.0f, 1.0f, 3.0f), json::array()),
                   ts::sceneObject(51, "Count", {ts::component("UIText", {{"text", "5"}})}),
                   ts::sceneObject(52, "JumpEffect", json::array(), json::array(), false)},
                  {grenadeScript()});
        steps(1);
    }
    game::grenadeScript& robo() { return component<game::grenadeScript>("Robo"); }
    std::string count() { return component<platform::UIText>("Count").text; }
    bool frozen() { return body("Robo").isKinematic; }
    platform::Animator& animator() { return component<platform::Animator>("Robo"); }
};

TEST_F(RobocarGrenadeJump, AGrenadePressIsTakenOnceASecondWhileAnyAreLeft) {
    loadRobot();
    robo().GrenadeClick();
    EXPECT_EQ(copiesNamed("Grenade"), 1);
    EXPECT_EQ(count(), "4");
    seconds(0.5);
    robo().GrenadeClick();  // refused, and the gate does not move
    EXPECT_EQ(copiesNamed("Grenade"), 1);
    seconds(0.52);
    robo().GrenadeClick();
    EXPECT_EQ(copiesNamed("Grenade"), 2);
    EXPECT_EQ(count(), "3");

    robo().TotalGernade = 0;
    component<platform::UIText>("Count").text = "0";
    seconds(1.1);
    const int before = copiesNamed("Grenade");
    robo().GrenadeClick();
    EXPECT_EQ(copiesNamed("Grenade"), before);
    EXPECT_EQ(count(), "0");
}

TEST_F(RobocarGrenadeJump, AThrownGrenadeLeavesTheHandForwardAndGoesOffOnItsFuse) {
    loadRobot();
    robo().ForceValue = 100.0f;
    object("Hand").setRotation(platform::rotationFromEulerDegrees(Vec3(0, 90, 0)));
    robo().GrenadeDown();
    platform::SceneObject* grenade = copyNamed("Grenade");
    ASSERT_NE(grenade, nullptr);
    EXPECT_EQ(grenade->position(), Vec3(-20.0f, 1.0f, 3.0f));
    steps(1);
    // One step of 100 along the hand's forward, world +x, on a mass of 1.
    EXPECT_NEAR(grenade->getComponent<platform::RigidBody>()->velocity().x, 2.0f, 1e-4f);
    auto& fuse = *grenade->findChild("Fuse")->getComponent<platform::UIImage>();
    seconds(0.9);
    EXPECT_TRUE(grenade->getComponent<platform::MeshRenderer>()->enabled());
    EXPECT_FALSE(grenade->child(0)->activeSelf());
    EXPECT_NEAR(fuse.fill(), 1.0f - 0.163f * 0.92f, 0.01f);
    seconds(0.12);
    EXPECT_FALSE(grenade->getComponent<platform::MeshRenderer>()->enabled());
    EXPECT_TRUE(grenade->child(0)->activeSelf());
    seconds(0.5);
    EXPECT_TRUE(removed("Grenade"));
}

TEST_F(RobocarGrenadeJump, AJumpFreezesTheRobotAndRefusesAnotherForSixSeconds) {
    loadRobot();
    for (int state : {0, 3}) {
        robo().JumPClick(state);
        EXPECT_FALSE(robo().jumping());
    }
    EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), "Jump"), 2);

    robo().JumPClick(2);
    EXPECT_TRUE(frozen());
    EXPECT_TRUE(animator().GetBool("Jump 2"));
    EXPECT_FALSE(animator().GetBool("Jump 1"));
    robo().EffectActive();
    seconds(0.12);
    EXPECT_FALSE(animator().GetBool("Jump 2"));
    seconds(1.95);  // 2.07 s in
    EXPECT_TRUE(frozen());
    seconds(0.05);
    EXPECT_FALSE(frozen());
    EXPECT_FALSE(object("JumpEffect").activeSelf());
    seconds(2.9);  // 5 s in
    robo().JumPClick(1);
    EXPECT_FALSE(animator().GetBool("Jump 1"));
    seconds(1.2);  // 6.2 s in
    robo().JumPClick(1);
    EXPECT_TRUE(animator().GetBool("Jump 1"));
}

TEST_F(RobocarGrenadeJump, AJumpCutShortEndsAtOnce) {
    loadRobot();
    robo().JumPClick(1);
    robo().EffectActive();
    seconds(0.5);
    object("Robo").setActive(false);  // a transformation, or a death
    EXPECT_FALSE(frozen());
    EXPECT_FALSE(robo().jumping());
    EXPECT_FALSE(object("JumpEffect").activeSelf());
    object("Robo").setActive(true);
    seconds(3.0);  // the stopped sequence never lets go of a later jump early
    EXPECT_FALSE(frozen());
    robo().JumPClick(1);
    EXPECT_TRUE(robo().jumping());
    EXPECT_TRUE(frozen());
}

TEST_F(RobocarGrenadeJump, RocketAndJumpHoldTheRobotUntilTheLaterOneIsOver) {
    loadRobot();
    manager().RocketFireDown();
    seconds(1.0);
    robo().JumPClick(1);
    seconds(1.2);  // the rocket's freeze is over, the jump's is not
    EXPECT_TRUE(frozen());
    seconds(0.95);  // 3.15 s in: the jump's is over too
    EXPECT_FALSE(frozen());

    robo().JumPClick(1);  // refused: the jump is not over
    seconds(4.0);
    robo().JumPClick(1);
    seconds(1.0);
    manager().RocketFireDown();
    seconds(1.2);  // the jump's freeze is over, the rocket's is not
    EXPECT_TRUE(frozen());
    seconds(1.0);
    EXPECT_FALSE(frozen());
}

}  // namespace
}  // namespace robocar_tests
