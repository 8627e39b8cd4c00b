/*
 * Checks how hits and blasts lower the health of the player's two bodies, vehicle and robot, and
 * what a death leaves behind. play() brings each case to a running level with its controls shown,
 * so that their disappearance afterwards means something. Damage() takes one share of health,
 * Blast() takes all of it, and both lead to the same level failure. They differ in the cameras and
 * the animator flag they leave.
 */
#include "RobocarFixture.h"
#include "platform/anim/Animator.h"
#include "platform/packages/ThirdPersonCamera.h"
#include "platform/packages/VehicleCameraController.h"
#include "platform/ui/UIImage.h"

namespace robocar_tests {
namespace {

class RobocarPlayerHealth : public RobocarFixture {
protected:
    // The level is on: its buttons and controls are shown.
    void play() {
        // Loading puts both bodies back to full health, so a case must set its own values after
        // play(), not before.
        loadLevel();
        steps(1);
        gameplay().ShowGameButtons();
    }
    float bar() { return component<platform::UIImage>("HealthBar").fill(); }
};

TEST_F(RobocarPlayerHealth, EachHitTakesItsShareAndTheHitThatReachesZeroKills) {
    struct Case {
        const char* what;
        float damage;
        float health;
        int hitsToDie;
    };
    // 0.25 and 0.5 are exact in binary, so two hits land on exactly 0 and test that reaching zero
    // kills. Ten hits of 0.1 may carry a rounding error, which the tolerances below allow for.
    const Case cases[] = {
        {"the defaults", 0.1f, 1.0f, 10},
        {"a hit that leaves exactly 0", 0.25f, 0.5f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play();
        auto& car = health("Car");
        car.damage = c.damage;
        car.health = c.health;
        // Starting at 1 stops one hit short of death, when one share is left: nine hits of 0.1
        // leave 0.1, and one of 0.25 leaves 0.25.
        for (int i = 1; i < c.hitsToDie; ++i) car.Damage();
        EXPECT_NEAR(car.health, c.damage, 1e-5f);
        EXPECT_NEAR(bar(), c.damage, 1e-5f);
        EXPECT_TRUE(object("Blood").activeSelf());
        EXPECT_TRUE(object("Car").activeSelf());
        EXPECT_FALSE(game::GameplayScript::isGameComplete);
        car.Damage();
        EXPECT_FALSE(object("Car").activeSelf());
        EXPECT_EQ(bar(), 0.0f);
        EXPECT_TRUE(game::GameplayScript::isGameComplete);
    }
}

TEST_F(RobocarPlayerHealth, DeathEndsTheLevelAndEachFormLeavesItsOwnTraces) {
    struct Case {
        const char* what;
        const char* body;
        bool blasted;
        bool deathFlag;
        bool robotCameraOn;
        bool vehicleCameraOn;
    };
    // Death by hits switches off the camera of the body that died, whereas a blast leaves both on.
    // The isDeath flag is expected in the last case alone.
    const Case cases[] = {
        {"vehicle hit to death", "Car", false, false, true, false},
        {"vehicle blasted", "Car", true, false, true, true},
        {"robot hit to death", "Robo", false, false, false, true},
        {"robot blasted", "Robo", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play();
        // The manager must point at the body under test, or the robot cases would run with another
        // body as the active one.
        manager().activeCar = &object(c.body);
        const Vec3 where = object(c.body).position();
        auto& target = health(c.body);
        if (c.blasted)
            target.Blast();  // with all its health left
        else
            for (int i = 0; i < 10; ++i) target.Damage();

        EXPECT_EQ(target.health <= 0.0f, true);
        EXPECT_FALSE(object(c.body).activeSelf());
        ASSERT_EQ(copiesNamed("Pieces"), 1);
        EXPECT_EQ(copyNamed("Pieces")->position(), where);
        // A body may have no animator, in which case there is no flag to check.
        if (auto* animator = object(c.body).getComponent<platform::Animator>()) {
            EXPECT_EQ(animator->GetBool("isDeath"), c.deathFlag);
        }
        const bool vehicle = std::string(c.body) == "Car";
        // The vehicle's death turns Look5 off, Look6 on and makes its body kinematic; after the
        // robot's death all three are the other way round.
        EXPECT_EQ(!object("Look5").activeSelf(), vehicle);
        EXPECT_EQ(object("Look6").activeSelf(), vehicle);
        EXPECT_EQ(body(c.body).isKinematic, vehicle);
        EXPECT_EQ(component<platform::ThirdPersonCamera>("MainCamera").enabled(), c.robotCameraOn);
        EXPECT_EQ(component<platform::VehicleCameraController>("CameraRig").enabled(),
                  c.vehicleCameraOn);
        // The level fails: controls and buttons go, the banner shows, the dialog follows.
        EXPECT_TRUE(game::GameplayScript::isGameComplete);
        EXPECT_FALSE(object("CarControls").activeSelf());
        EXPECT_FALSE(object("RoboControls").activeSelf());
        EXPECT_FALSE(object("PauseButton").activeSelf());
        EXPECT_TRUE(component<platform::UIImage>("failImg").enabled());
        // The dialog comes after a delay, so the clock has to run on before it can be seen.
        seconds(2.1);
        EXPECT_TRUE(object("FailDialog").activeSelf());
    }
}

TEST_F(RobocarPlayerHealth, ABodyDiesOnceHoweverManyHitsArrive) {
    play();
    auto& car = health("Car");
    // The blast uses up all the health, so the two calls after it reach a dead body. They must
    // neither drop more pieces nor take health below 0.
    car.Blast();
    car.Damage();
    car.Blast();
    EXPECT_EQ(copiesNamed("Pieces"), 1);
    EXPECT_EQ(car.health, 0.0f);
}

}  // namespace
}  // namespace robocar_tests
