/*
 * Follows a shot from the fire button through the scene manager's relays to a launcher, and counts
 * the copies of the projectile's template that appear in the scene. The launcher fires on the
 * press itself, and frames then advance its held time towards a repeat. The level-complete flag
 * stops shots made through the relays, but not those from the robot's own animation events. The
 * rocket attack tests instead check how long the manager keeps the button hidden and the robot
 * frozen.
 */
#include <cmath>

#include "RobocarFixture.h"
#include "platform/anim/Animator.h"
#include "platform/packages/ProjectileLauncher.h"
#include "platform/ui/UIButton.h"
#include "robocar/RoboEventScript.h"

namespace robocar_tests {
namespace {

// Repeats come when the held time passes 0.1 + 0.11 s: on the 13th frame of holding.
json gun(int id, const std::string& name, json fields = json::object()) {
    json kinds = {{{"projectile", "Bullet"}, {"rapidFire", true}, {"cooldown", 0.11}}};
    // Kinds given by the caller replace the default entirely, so a kind that does not mention
    // rapidFire is a single-shot one. The repeat delay is overwritten in either case.
    if (!fields.contains("kinds")) fields["kinds"] = kinds;
    fields["repeatDelay"] = 0.1;
    return placed(id, name, Vec3(0.0f, 0.0f, -50.0f),
                  {ts::component("ProjectileLauncher", fields)});
}

// Both events pass the launcher of object 100 as the argument, so the gun under test has to carry
// that id. PRESS and RELEASE name the manager's methods to call.
json fireButton(int id, const std::string& press, const std::string& release) {
    json launcher = {{"ref", 100}, {"class", "ProjectileLauncher"}};
    return ts::sceneObject(
        id, "FireButton",
        {ts::component("UIButton",
                       {{"onPress", {ts::binding(1, "SceneManagerG", press, launcher)}},
                        {"onRelease", {ts::binding(1, "SceneManagerG", release, launcher)}}})});
}

class RobocarWeapons : public RobocarFixture {
protected:
    void SetUp() override {
        RobocarFixture::SetUp();
        // The template has to exist before the first shot. It has nothing but a name, which is
        // what the tests count copies by.
        assets.writeTemplate("Bullet", {{"name", "Bullet"}});
    }
    platform::ProjectileLauncher& launcher(const std::string& name = "Gun") {
        return component<platform::ProjectileLauncher>(name);
    }
    platform::UIButton& button() { return component<platform::UIButton>("FireButton"); }
    platform::Animator& roboAnimator() { return component<platform::Animator>("Robo"); }
};

TEST_F(RobocarWeapons, AHeldGunRepeatsUntilReleasedThroughEitherRelay) {
    // The manager has two pairs of relay methods, and both must behave alike.
    for (auto [press, release] : {std::pair{"FireDown", "FireUp"}, {"FireDown1", "FireUp1"}}) {
        SCOPED_TRACE(press);
        loadLevel({gun(100, "Gun"), fireButton(101, press, release)});
        steps(1);
        ASSERT_TRUE(button().press());
        EXPECT_EQ(copiesNamed("Bullet"), 1);  // at once
        // Twelve frames hold the gun for about 0.2 s, just short of the 0.21 s needed, and the
        // thirteenth passes it.
        frames(12);
        EXPECT_EQ(copiesNamed("Bullet"), 1);
        frames(1);
        EXPECT_EQ(copiesNamed("Bullet"), 2);
        frames(13);
        EXPECT_EQ(copiesNamed("Bullet"), 3);
        ASSERT_TRUE(button().release());
        EXPECT_FALSE(launcher().held());
        frames(60);
        EXPECT_EQ(copiesNamed("Bullet"), 3);
    }
}

TEST_F(RobocarWeapons, AGunWhoseShotIsNotRapidFireFiresOncePerPress) {
    loadLevel({gun(100, "Gun", {{"kinds", {{{"projectile", "Bullet"}}}}}),
               fireButton(101, "FireDown", "FireUp")});
    steps(1);
    button().press();
    // About a second of holding, long enough for a rapid-fire gun to have repeated several times.
    frames(60);
    EXPECT_EQ(copiesNamed("Bullet"), 1);
}

TEST_F(RobocarWeapons, OnceTheLevelHasEndedGunsStopAndRefuseButStillRelease) {
    loadLevel({gun(100, "Gun"), fireButton(101, "FireDown", "FireUp")});
    steps(1);
    button().press();
    // Set while the gun is held, so the repeats have to stop without a release. The later press is
    // refused outright: it neither fires nor leaves the launcher held.
    game::GameplayScript::isGameComplete = true;
    frames(60);
    EXPECT_EQ(copiesNamed("Bullet"), 1);
    EXPECT_GT(launcher().heldTime(), 0.9f);  // the count runs on, nothing is fired
    button().release();
    EXPECT_FALSE(launcher().held());
    button().press();
    EXPECT_EQ(copiesNamed("Bullet"), 1);
    EXPECT_FALSE(launcher().held());
}

// The gun stands at z = -50 with its muzzle 2 ahead, so the shot starts at -48 with 30 along +z.
// No frame runs between press and checks, so the values can be compared exactly.
TEST_F(RobocarWeapons, ALaunchedShotLeavesTheMuzzleAtItsKindsSpeed) {
    assets.writeTemplate("Slug",
                         {{"name", "Slug"}, {"components", {sphere(0.1f, true), weightless()}}});
    json fields = {{"kinds", {{{"projectile", "Slug"}, {"speed", 30}}}}, {"muzzle", 102}};
    json launcherObject = gun(100, "Gun", fields);
    launcherObject["children"] = json::array({placed(102, "Muzzle", Vec3(0, 0, 2), json::array())});
    loadLevel({launcherObject});
    steps(1);
    launcher().gunPress();
    platform::SceneObject* slug = copyNamed("Slug");
    ASSERT_NE(slug, nullptr);
    EXPECT_EQ(slug->position(), Vec3(0.0f, 0.0f, -48.0f));
    EXPECT_EQ(slug->getComponent<platform::RigidBody>()->velocity(), Vec3(0.0f, 0.0f, 30.0f));
}

// From (0, 0, -50) the mark at x = 10 lies straight along +x. A mark at the launcher's own
// position gives a direction of zero length, which would become NaN if normalised, so the launcher
// must keep its facing.
TEST_F(RobocarWeapons, AGunTurnsToItsTargetEveryFrameARocketLauncherDoesNot) {
    const Vec3 ahead(0.0f, 0.0f, 1.0f);
    struct Case {
        const char* what;
        bool rocket;
        Vec3 target;
        Vec3 facing;
    };
    const Case cases[] = {
        {"gun", false, Vec3(10, 0, -50), Vec3(1, 0, 0)},
        {"rocket launcher", true, Vec3(10, 0, -50), ahead},
        {"target at the launcher", false, Vec3(0, 0, -50), ahead},
    };
    auto facing = [this] {
        const Vec3 forward = object("Gun").forward();
        EXPECT_TRUE(std::isfinite(forward.x) && std::isfinite(forward.y) &&
                    std::isfinite(forward.z));
        return forward;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadLevel({gun(100, "Gun", {{"target", 102}, {"rocketLauncher", c.rocket}}),
                   placed(102, "Mark", c.target, json::array())});
        frames(2);
        EXPECT_NEAR(glm::dot(facing(), c.facing), 1.0f, 1e-5f);
        // A target that is gone turns it no more.
        engine().remove(object("Mark"));
        // With the mark removed the gun keeps its last direction and does not swing back to where
        // it started.
        frames(2);
        EXPECT_NEAR(glm::dot(facing(), c.facing), 1.0f, 1e-5f);
    }
}

TEST_F(RobocarWeapons, TheRocketAttackHidesItsButtonBrieflyAndFreezesTheRobotLonger) {
    loadLevel();
    steps(1);
    game::GameplayScript::isGameComplete = true;  // no check for the level's end here
    manager().RocketFireDown();
    EXPECT_TRUE(roboAnimator().GetBool("Rocket"));
    EXPECT_TRUE(roboAnimator().applyRootMotion);
    EXPECT_TRUE(body("Robo").isKinematic);
    EXPECT_FALSE(object("RocketButton").activeSelf());

    // The button's return and the end of the animation flag fall between 0.09 and 0.12 s after the
    // press.
    seconds(0.09);
    EXPECT_FALSE(object("RocketButton").activeSelf());
    seconds(0.03);
    EXPECT_TRUE(object("RocketButton").activeSelf());
    EXPECT_FALSE(roboAnimator().GetBool("Rocket"));
    EXPECT_FALSE(roboAnimator().applyRootMotion);
    EXPECT_TRUE(body("Robo").isKinematic);

    seconds(1.95);  // 2.07 s after the press
    EXPECT_TRUE(body("Robo").isKinematic);
    // The freeze ends between 2.07 and 2.12 s after the press, about two seconds after the button
    // is back.
    seconds(0.05);
    EXPECT_FALSE(body("Robo").isKinematic);
}

TEST_F(RobocarWeapons, TheRobotStaysFrozenUntilTheLaterOfTwoRocketAttacksIsOver) {
    loadLevel();
    steps(1);
    manager().RocketFireDown();
    seconds(0.5);
    manager().RocketFireDown();
    // By now the first attack's freeze would have run out, so the robot is held by the second
    // alone. At 2.15 s after the second press it is free.
    seconds(1.7);  // 2.2 s after the first press, 1.7 s after the second
    EXPECT_TRUE(body("Robo").isKinematic);
    seconds(0.45);
    EXPECT_FALSE(body("Robo").isKinematic);
}

// The event script reaches its launcher through its own reference and not through the manager's
// relays, so a rocket animation already under way still fires and releases once the level is over.
TEST_F(RobocarWeapons, TheRobotsRocketEventsFireEvenAfterTheLevelEnds) {
    json handler =
        ts::sceneObject(101, "RocketHandler",
                        {ts::component("UIButton"),
                         ts::component("RoboEventScript", {{"MyRocketHandler", {{"ref", 100}}}})});
    loadLevel({gun(100, "RocketLauncher", {{"rocketLauncher", true}}), handler});
    steps(1);
    game::GameplayScript::isGameComplete = true;
    auto& events = component<game::RoboEventScript>("RocketHandler");
    events.FireDownRocket();
    EXPECT_EQ(copiesNamed("Bullet"), 1);
    EXPECT_TRUE(launcher("RocketLauncher").held());
    events.FireupRocket();
    EXPECT_FALSE(launcher("RocketLauncher").held());

    auto& rocketButton = component<platform::UIButton>("RocketHandler");
    // ActiveBtn works on the button of the script's own object, which is why the handler carries
    // one. Switching it off first makes the change visible.
    rocketButton.setInteractable(false);
    events.ActiveBtn();
    EXPECT_TRUE(rocketButton.interactable());
}

}  // namespace
}  // namespace robocar_tests
