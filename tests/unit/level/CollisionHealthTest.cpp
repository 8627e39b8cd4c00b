/*
 * Sends a simulated car into obstacles and checks what each crash does to the health bar, the
 * score, the explosions and the failure of the level. The tests build a scene with loadDrive,
 * crash the car with crashInto or countedCrash, and read the results back through the fixture's
 * accessors. The score is the static HealthScriptHandler::points, which handler and tests share; a
 * change in it is how countedCrash recognises a crash that cost health. Time is stepped by the
 * tests in whole frames, so a check can sit one frame either side of a deadline.
 */
#include <cmath>
#include <functional>
#include <limits>

#include "../support/GameFixture.h"
#include "level/HealthScriptHandler.h"
#include "platform/packages/CarController.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

using game::HealthScriptHandler;
using nlohmann::json;
using platform::Vec3;
using testing_support::sceneObject;

namespace {

json taggedAt(json object, const Vec3& position, const std::string& tag = "Untagged") {
    object["position"] = {position.x, position.y, position.z};
    object["tag"] = tag;
    return object;
}

json solidBox(const Vec3& size) {
    return testing_support::component("BoxCollider", {{"size", {size.x, size.y, size.z}}});
}

// A free-drive car with its health bar, score and hit mark, gliding without gravity toward
// two hurdles and a plain wall. The level's controller is the mission controller or, in
// free drive, the free-drive handler.
class CollisionHealthTest : public testing_support::GameFixture {
protected:
    enum class Controller { Mission, FreeDrive };

    void SetUp() override {
        GameFixture::SetUp();
        ads().initialize();
        assets.writeTemplate("FxExplosion", json{{"name", "FxExplosion"}});
    }

    // The starting fill decides how many counted crashes the car survives: at 1.0 the tenth
    // empties the bar, at 0.1 the first does. Numbers such as 5, 6, 7 and 31 in the component
    // fields are ids of objects in this same list.
    void loadDrive(Controller controller, float barFill = 1.0f) {
        json car = taggedAt(
            sceneObject(
                1, "Car",
                json::array(
                    {testing_support::component("RigidBody", {{"useGravity", false}}),
                     solidBox(Vec3(1.0f, 1.0f, 2.0f)),
                     testing_support::component("CarController",
                                                {{"maxSpeed", 10.0f}, {"acceleration", 20.0f}}),
                     testing_support::component("HealthScriptHandler", {{"HealthBar", {{"ref", 5}}},
                                                                        {"valueText", {{"ref", 6}}},
                                                                        {"TextCount", 7}})})),
            Vec3(0.0f), "Player");
        car["layer"] = 8;
        // The three obstacles share this box and stand 20 units apart in x, so a car sent at one
        // cannot touch its neighbour.
        const json hurdle = solidBox(Vec3(4.0f, 2.0f, 1.0f));
        json objects = json::array({
            car,
            sceneObject(5, "HealthBar",
                        json::array({testing_support::component("UIImage", {{"fill", barFill}})})),
            sceneObject(6, "Score", json::array({testing_support::component("UIText")})),
            sceneObject(7, "HitMark", json::array(), json::array(), false),
            taggedAt(sceneObject(11, "Hurdle1", json::array({hurdle})), Vec3(0, 0, 10), "Hurdls"),
            taggedAt(sceneObject(12, "Hurdle2", json::array({hurdle})), Vec3(20, 0, 10), "Hurdls"),
            taggedAt(sceneObject(13, "Wall", json::array({hurdle})), Vec3(40, 0, 10)),
            sceneObject(31, "FailDialog", json::array(), json::array(), false),
        });
        if (controller == Controller::Mission) {
            objects.push_back(sceneObject(20, "Gameplay",
                                          json::array({testing_support::component(
                                              "GameplayScript", {{"GameFailDialog", 31}})})));
            objects.push_back(
                sceneObject(40, "failImg", json::array({testing_support::component("UIImage")})));
        } else {
            objects.push_back(sceneObject(20, "GameplayHandler",
                                          json::array({testing_support::component(
                                              "GameplayHandlerScript", {{"failDia", 31}})})));
        }
        load(objects);
        if (controller == Controller::Mission)
            component<platform::UIImage>("failImg").setEnabled(false);
        frames(1);
    }

    platform::SceneObject& car() { return object("Car"); }
    platform::RigidBody& body() { return component<platform::RigidBody>("Car"); }
    platform::CarController& controller() { return component<platform::CarController>("Car"); }
    float barFill() { return component<platform::UIImage>("HealthBar").fill(); }
    const std::string& scoreText() { return component<platform::UIText>("Score").text; }
    int explosions() {
        int count = 0;
        for (auto& o : engine().objects()) count += o->name() == "FxExplosion" ? 1 : 0;
        return count;
    }
    // The condition is tested before each frame, so one that already holds costs no time, and once
    // more after the last, so one met right at the limit still counts.
    bool framesUntil(const std::function<bool()>& done, double seconds = 2.0) {
        for (int i = 0; i * testing_support::frame < seconds; ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }

    // Puts the car 4 units in front of TARGET and sends it in: driven from rest while its
    // engine runs, pushed once it is dead. Runs until UNTIL holds, or else until the car has
    // come to rest against the target.
    void crashInto(const std::string& target, const std::function<bool()>& until = {}) {
        const Vec3 front = object(target).position();
        // The car is 2 long and the target 1 deep, so 4 units between centres leave a gap of 4 - 1
        // - 0.5 = 2.5. A push at speed 10 closes it in about 0.25 seconds; a car gaining 20 per
        // second from rest reaches 10 as it arrives, after about 0.5.
        car().setPosition(front - Vec3(0.0f, 0.0f, 4.0f));
        // An earlier crash may have turned the car or left it spinning; without resetting both it
        // could miss the target.
        car().setRotation(platform::identityRotation());
        body().setVelocity(controller().engineOn ? Vec3(0.0f) : Vec3(0.0f, 0.0f, 10.0f));
        body().setAngularVelocity(Vec3(0.0f));
        controller().SetThrottle(1.0f);
        if (until) {
            ASSERT_TRUE(framesUntil(until)) << "no crash into " << target;
            return;
        }
        // This covers the approach of about 0.5 seconds and leaves 0.3 to settle. At contact the
        // car's centre is 1.5 units short of the target's, so the limit of 1.0 allows half a unit
        // of overlap.
        seconds(0.8);
        EXPECT_LT(car().position().z, front.z - 1.0f) << "went through " << target;
        EXPECT_LT(std::abs(body().velocity().z), 0.5f) << "not stopped by " << target;
    }
    // Waits for the score to change, not for contact, so it suits only a hurdle hit outside the
    // grace second; any other crash runs into the two-second limit and fails.
    void countedCrash(const std::string& target) {
        const int before = HealthScriptHandler::points;
        crashInto(target, [&] { return HealthScriptHandler::points != before; });
    }
};

// Each input runs in a fresh scene. Throttle scales the maximum speed of 10, so 0.5 gives 5, and
// input beyond full is held at 10. NaN has to leave the car at rest, since a NaN velocity would
// spread to its position on the next step.
TEST_F(CollisionHealthTest, CarControllerDrivesItsBodyTowardTheWantedSpeedAndTurnsWhileRolling) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        float throttle, steer;
        bool engineOn;
        float speed;  // along the car's own forward axis after three seconds
        int turn;     // sign of the heading change: right is positive
    } cases[] = {{"full throttle", 1.0f, 0.0f, true, 10.0f, 0},
                 {"reverse", -1.0f, 0.0f, true, -10.0f, 0},
                 {"beyond full", 3.0f, 0.0f, true, 10.0f, 0},
                 {"half throttle, right", 0.5f, 1.0f, true, 5.0f, 1},
                 {"reverse, right", -0.5f, 1.0f, true, -5.0f, -1},
                 {"not a number", nan, nan, true, 0.0f, 0},
                 {"engine off", 1.0f, 1.0f, false, 0.0f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        loadDrive(Controller::FreeDrive);
        // Hurdle1 stands straight ahead at z 10, well within reach of a three-second run at full
        // speed.
        object("Hurdle1").setActive(false);
        controller().engineOn = c.engineOn;
        controller().SetThrottle(c.throttle);
        controller().SetSteer(c.steer);
        seconds(3.0);
        const Vec3 forward = car().forward();
        EXPECT_NEAR(glm::dot(body().velocity(), forward), c.speed, 0.05f);
        // The tyres hold the line, up to the turn of the last step.
        EXPECT_NEAR(glm::dot(body().velocity(), car().rotation() * Vec3(1, 0, 0)), 0.0f, 0.1f);
        // The car starts out facing +z, so the sign of forward.x is the side it turned to.
        // Reversing with right steer swings the nose left, hence the -1 in that case.
        if (c.turn == 0) {
            EXPECT_NEAR(forward.x, 0.0f, 1e-3f);
        } else {
            EXPECT_GT(forward.x * static_cast<float>(c.turn), 0.1f);
        }
        EXPECT_TRUE(std::isfinite(car().position().x) && std::isfinite(car().rotation().w));
    }
}

TEST_F(CollisionHealthTest, TenCountedHurdleCrashesEmptyTheBarExplodeTheCarAndFailTheLevel) {
    for (Controller kind : {Controller::Mission, Controller::FreeDrive}) {
        SCOPED_TRACE(kind == Controller::Mission ? "mission" : "free drive");
        loadDrive(kind);
        const int advertsBefore = ads().interstitialsShown();
        // The first pass ends with points at 0, so reading 1000 in the second shows that loading
        // the scene restarts the static score.
        EXPECT_EQ(scoreText(), "1000");
        platform::LogCapture hits;
        for (int crash = 1; crash <= 10; ++crash) {
            countedCrash("Hurdle1");
            EXPECT_EQ(HealthScriptHandler::points, 1000 - 100 * crash);
            EXPECT_EQ(scoreText(), std::to_string(1000 - 100 * crash));
            EXPECT_NEAR(barFill(), std::max(0.0f, 1.0f - 0.1f * static_cast<float>(crash)), 1e-5f);
            EXPECT_TRUE(object("HitMark").activeSelf());
            EXPECT_EQ(explosions(), crash == 10 ? 1 : 0);
            // The pause lets the hit mark go out and the grace second pass, so the next crash
            // counts. It is skipped after the tenth, because the wait for the failure is timed
            // from that crash.
            if (crash < 10) {
                seconds(1.0);
                EXPECT_FALSE(object("HitMark").activeSelf());
            }
        }
        EXPECT_EQ(std::count(hits.lines().begin(), hits.lines().end(), "Hit Collision"), 10);
        EXPECT_FALSE(controller().engineOn);
        platform::SceneObject& blast = object("FxExplosion");
        EXPECT_EQ(blast.parent(), &car());
        EXPECT_NEAR(glm::distance(blast.position(), car().position()), 0.0f, 1e-4f);

        auto reported = [&] {
            return kind == Controller::Mission ? component<platform::UIImage>("failImg").enabled()
                                               : ads().interstitialsShown() > advertsBefore;
        };
        // One frame short of three seconds after the explosion nothing may show yet, and the next
        // frame must bring it.
        seconds(3.0 - testing_support::frame);
        EXPECT_FALSE(reported());
        frames(1);
        EXPECT_TRUE(reported());
        seconds(2.0);
        EXPECT_TRUE(object("FailDialog").activeSelf());
    }
}

TEST_F(CollisionHealthTest, CrashesInTheGraceSecondOrIntoOtherBodiesCostNothing) {
    loadDrive(Controller::FreeDrive);
    countedCrash("Hurdle1");
    // With no condition given this takes 0.8 seconds and touches Hurdle2 after about 0.5, inside
    // the grace second. The wall is hit at about 1.3, when the grace is over, so it is the lack of
    // a hurdle tag that keeps the score at 900.
    crashInto("Hurdle2");  // within a second of the counted one
    crashInto("Wall");
    EXPECT_EQ(scoreText(), "900");
    EXPECT_NEAR(barFill(), 0.9f, 1e-6f);
    countedCrash("Hurdle2");
    EXPECT_EQ(scoreText(), "800");
    EXPECT_EQ(explosions(), 0);
}

TEST_F(CollisionHealthTest, AnEmptyBarExplodesOnEveryCrashButFailsTheLevelOnce) {
    loadDrive(Controller::FreeDrive, 0.1f);
    HealthScriptHandler::points = 100;
    countedCrash("Hurdle1");
    EXPECT_EQ(scoreText(), "0");
    EXPECT_EQ(explosions(), 1);

    seconds(1.0);
    // A wall hit leaves the score alone, so the explosion count has to tell that the crash
    // happened.
    crashInto("Wall", [&] { return explosions() == 2; });
    seconds(0.5);
    countedCrash("Hurdle2");  // the score runs on below zero
    EXPECT_EQ(scoreText(), "-100");
    EXPECT_EQ(explosions(), 3);

    seconds(6.0);
    EXPECT_TRUE(object("FailDialog").activeSelf());
    EXPECT_EQ(ads().interstitialsShown(), 1);
    crashInto("Wall", [&] { return explosions() == 4; });
    seconds(6.0);
    EXPECT_EQ(ads().interstitialsShown(), 1);
}

TEST_F(CollisionHealthTest,
       DisablingTheCarInTheWaitCancelsTheFailureAndReEnablingRestartsTheScore) {
    // The score only drops from 1000 to 900 here, so the explosion checked next follows from the
    // empty bar and not from the score.
    loadDrive(Controller::Mission, 0.1f);
    countedCrash("Hurdle1");
    ASSERT_EQ(explosions(), 1);
    seconds(1.0);
    car().setActive(false);
    seconds(4.0);
    EXPECT_FALSE(component<platform::UIImage>("failImg").enabled());

    car().setActive(true);
    // Enabling the car restarts the score but leaves the bar empty, so the next crash explodes at
    // once. The failure after it shows that the cancelled one did not use up the level's single
    // failure.
    EXPECT_EQ(scoreText(), "1000");
    EXPECT_EQ(barFill(), 0.0f);
    seconds(0.5);
    crashInto("Wall", [&] { return explosions() == 2; });
    seconds(3.0);
    EXPECT_TRUE(component<platform::UIImage>("failImg").enabled());
}

}  // namespace
