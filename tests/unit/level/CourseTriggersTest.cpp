/*
 * Runs a car along a short course of trigger boxes and checks what the checkpoint, the fall zones
 * and the finish do to the car, the dialogs and the stored progress. loadCourse builds the scene
 * for a level, drive gives the car a speed, and framesUntil steps the simulation until a trigger
 * has visibly acted. The checkpoint pose and the finish flag are static members and outlive a
 * scene, so some tests load twice to check how a new level treats what the last one left behind.
 */
#include <functional>

#include "../support/GameFixture.h"
#include "level/CompleteFailScript.h"
#include "level/GameOverScript.h"
#include "level/SceneManagerG.h"
#include "level/lastCheckPointScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/packages/VehicleCameraController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/UIImage.h"

using game::CompleteFailScript;
using game::lastCheckPointScript;
using nlohmann::json;
using platform::Vec3;
using testing_support::sceneObject;

namespace {

// The extra keys are merged last, so they win over those already in the object; the course pieces
// get their tag this way.
json placedAt(json object, const Vec3& position, json extra = json::object()) {
    object["position"] = {position.x, position.y, position.z};
    object.update(extra);
    return object;
}

json trigger(const Vec3& size) {
    return testing_support::component("BoxCollider",
                                      {{"size", {size.x, size.y, size.z}}, {"isTrigger", true}});
}

// A straight course along +z: the car starts at its level's spawn point, crosses a
// checkpoint at z 10, then a fall zone at z 30 and the finish at z 50; a pit lies behind the
// start. The car glides without gravity, so only the triggers change its course.
class CourseTriggersTest : public testing_support::GameFixture {
protected:
    static constexpr float speed = 20.0f;

    // Each level has its own spawn position and heading, such as (6, 0, -1) turned by 20 degrees
    // for level 2, so a car put back at another level's spawn fails the pose check.
    static Vec3 spawnOf(int level) { return Vec3(3.0f * static_cast<float>(level), 0.0f, -1.0f); }
    static platform::Quat spawnRotationOf(int level) {
        return platform::rotationFromEulerDegrees(
            Vec3(0.0f, 10.0f * static_cast<float>(level), 0.0f));
    }

    void SetUp() override {
        GameFixture::SetUp();
        ads().initialize();
        assets.writeTemplate("VFX", json{{"name", "VFX"}});
    }

    void loadCourse(int level) {
        // The level has to be stored before the scene loads, because the spawn point is chosen by
        // it at the start. Entry n - 1 of the list below serves level n.
        store().setInt("CurrentLevel", level);
        json spawns = json::array();
        for (int n = 1; n <= 10; ++n) {
            const Vec3 p = spawnOf(n);
            spawns.push_back(
                {{"position", {p.x, p.y, p.z}}, {"rotation", {{"euler", {0, 10 * n, 0}}}}});
        }
        json car = sceneObject(
            3, "Car",
            json::array({testing_support::component("RigidBody", {{"useGravity", false}}),
                         testing_support::component("BoxCollider", {{"size", {1, 1, 2}}})}));
        car.update({{"tag", "Player"}, {"layer", 8}});
        json robo = sceneObject(4, "Robo", json::array(), json::array(), false);
        robo["tag"] = "Player";
        // At 40 wide the boxes reach 20 units to either side, which covers the spawn offsets of
        // the levels used here, from x 3 for level 1 to x 12 for level 4.
        const json wide = trigger(Vec3(40.0f, 4.0f, 1.0f));
        // Fall zones and finish carry the same script with the same fields; the object's tag,
        // "Fail" or "complete", decides which of the two it acts as.
        auto course = [&](int id, const std::string& name, const std::string& tag, float z) {
            return placedAt(
                sceneObject(id, name,
                            json::array({wide, testing_support::component(
                                                   "CompleteFailScript", {{"reviveButton", 72}})})),
                Vec3(0.0f, 0.0f, z), {{"tag", tag}});
        };
        json objects = json::array({
            sceneObject(
                1, "SceneManager",
                json::array({testing_support::component(
                    "SceneManagerG", {{"spawnP", spawns}, {"Player", 2}, {"activeCar", 3}})})),
            sceneObject(2, "Robocar", json::array(), json::array({car, robo})),
            sceneObject(
                10, "Gameplay",
                json::array({testing_support::component(
                    "GameplayScript",
                    {{"GameButtons", {21}}, {"GameCompleteDialog", 30}, {"GameFailDialog", 31}})})),
            sceneObject(21, "PauseButton"),
            sceneObject(30, "CompleteDialog", json::array(), json::array(), false),
            sceneObject(31, "FailDialog", json::array(), json::array(), false),
            sceneObject(40, "failImg", json::array({testing_support::component("UIImage")})),
            sceneObject(41, "completeImg", json::array({testing_support::component("UIImage")})),
            sceneObject(45, "buttonclick",
                        json::array({testing_support::component("AudioSource")})),
            sceneObject(50, "CarCamera",
                        json::array({testing_support::component("VehicleCameraController",
                                                                {{"target", 3}})})),
            placedAt(
                sceneObject(60, "Checkpoint",
                            json::array({wide, testing_support::component("lastCheckPointScript"),
                                         testing_support::component("AudioSource")}),
                            json::array({sceneObject(61, "Marker")})),
                Vec3(0.0f, 0.0f, 10.0f)),
            course(70, "FallZone", "Fail", 30.0f),
            course(71, "Pit", "Fail", -15.0f),
            course(80, "Finish", "complete", 50.0f),
            sceneObject(72, "ReviveButton"),
            sceneObject(90, "GiveUp", json::array({testing_support::component("GameOverScript")})),
        });
        load(objects, "Gameplay");
        component<platform::UIImage>("failImg").setEnabled(false);
        component<platform::UIImage>("completeImg").setEnabled(false);
        frames(1);
    }

    platform::SceneObject& car() { return object("Car"); }
    platform::RigidBody& carBody() { return component<platform::RigidBody>("Car"); }
    void drive(float zSpeed) { carBody().setVelocity(Vec3(0.0f, 0.0f, zSpeed)); }
    // Whole frames until DONE holds; false if it did not within SECONDS.
    bool framesUntil(const std::function<bool()>& done, double seconds = 5.0) {
        for (int i = 0; i * testing_support::frame < seconds; ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    bool carFrozen() { return carBody().isKinematic; }
    bool isActive(const std::string& name) { return object(name).activeSelf(); }
    bool imageOn(const std::string& name) { return component<platform::UIImage>(name).enabled(); }
    int copiesNamed(const std::string& name) {
        int count = 0;
        for (auto& o : engine().objects()) count += o->name() == name ? 1 : 0;
        return count;
    }
    // The checkpoint store seen in the world, as the car's parent places it.
    Vec3 storedWorldPosition() {
        // The stored position is in the space of the car's parent, so it is transformed before
        // being compared with course coordinates. Comparisons with localPosition take it as it is.
        return object("Robocar").transformPoint(lastCheckPointScript::positionVar);
    }
    // The marker switching off is the sign that the checkpoint was taken. The car is stopped right
    // there, still touching the box, so a following drive sets out from the checkpoint and not
    // from the spawn.
    void crossCheckpoint() {
        drive(speed);
        ASSERT_TRUE(framesUntil([&] { return !object("Marker").activeSelf(); }));
        drive(0.0f);
    }
    void expectCarAt(const Vec3& position, const platform::Quat& rotation) {
        EXPECT_NEAR(glm::distance(car().position(), position), 0.0f, 1e-4f);
        // A quaternion and its negative describe the same rotation, so the absolute value of the
        // dot product is compared with 1.
        EXPECT_NEAR(std::abs(glm::dot(car().rotation(), rotation)), 1.0f, 1e-5f);
    }
};

TEST_F(CourseTriggersTest, CheckpointStoresTheCarPoseAndAFallPutsTheCarBackThereForHalfASecond) {
    loadCourse(1);
    crossCheckpoint();
    const Vec3 stored = storedWorldPosition();
    // The car's nose is 1 ahead of its centre and the box begins at z 9.5, so they touch with the
    // centre at about 8.5, plus up to a frame of travel.
    EXPECT_NEAR(stored.z, 9.0f, 1.0f);  // the car's own pose as it touched the checkpoint
    EXPECT_EQ(component<platform::AudioSource>("Checkpoint").plays(), 1);
    EXPECT_FALSE(isActive("PauseButton"));
    const Vec3 storedLocal = lastCheckPointScript::positionVar;
    const platform::Quat storedRotation = car().localRotation();

    drive(speed);
    ASSERT_TRUE(framesUntil([&] { return carFrozen(); }));
    EXPECT_EQ(car().localPosition(), storedLocal);
    EXPECT_NEAR(std::abs(glm::dot(car().localRotation(), storedRotation)), 1.0f, 1e-6f);
    EXPECT_TRUE(isActive("PauseButton"));
    EXPECT_FALSE(isActive("ReviveButton"));

    // One frame short of half a second the car must still be held, and the next frame must free
    // it.
    seconds(0.5 - testing_support::frame);
    EXPECT_TRUE(carFrozen());
    frames(1);
    EXPECT_FALSE(carFrozen());
    // Back under physics from rest, with no failure.
    seconds(1.0);
    EXPECT_NEAR(glm::distance(car().localPosition(), storedLocal), 0.0f, 0.05f);
    // A failure takes two seconds from its banner to its dialog, so one started by the fall would
    // have shown by now.
    seconds(3.0);
    EXPECT_FALSE(imageOn("failImg"));
    EXPECT_FALSE(isActive("FailDialog"));
    EXPECT_EQ(ads().interstitialsShown(), 0);
}

TEST_F(CourseTriggersTest, AFallWithNoCheckpointOfThisLevelStoredStartsTheCarAtTheSpawnPoint) {
    for (bool earlierLevelStored : {false, true}) {
        SCOPED_TRACE(earlierLevelStored ? "a checkpoint of level 1 stored" : "nothing stored");
        // The second pass leaves a checkpoint pose of level 1 in the static members before level 2
        // loads. The car must then go to the spawn of level 2 at x 6 and not to that older pose.
        if (earlierLevelStored) {
            loadCourse(1);
            crossCheckpoint();
        }
        loadCourse(2);
        // At x -4 the car is well away from the spawn at x 6, so it cannot pass the pose check by
        // merely staying in its lane. From z 5 it backs into the pit at z -15.
        car().setPosition(Vec3(-4.0f, 0.0f, 5.0f));  // wherever it has driven to
        drive(-speed);
        ASSERT_TRUE(framesUntil([&] { return carFrozen(); }));
        expectCarAt(spawnOf(2), spawnRotationOf(2));
        for (float v : {car().position().x, car().position().y, car().position().z})
            EXPECT_TRUE(std::isfinite(v));
    }
}

TEST_F(CourseTriggersTest, ARobotInAFallZoneGoesBackAsTheCarDoes) {
    loadCourse(2);
    platform::SceneObject& robo = object("Robo");
    // The robot comes without body or collider, so it gets both here, along with the car's layer,
    // before it is switched on and made the active car. The real car is switched off, so the fall
    // is the robot's alone.
    auto& roboBody = engine().addComponent<platform::RigidBody>(robo);
    roboBody.useGravity = false;
    engine().addComponent<platform::BoxCollider>(robo).size = Vec3(1.0f, 2.0f, 1.0f);
    robo.setLayer(8);
    robo.setPosition(Vec3(2.0f, 0.0f, 0.0f));
    robo.setActive(true);
    car().setActive(false);
    component<game::SceneManagerG>("SceneManager").activeCar = &robo;
    frames(1);
    roboBody.setVelocity(Vec3(0.0f, 0.0f, -speed));
    ASSERT_TRUE(framesUntil([&] { return roboBody.isKinematic; }));
    EXPECT_NEAR(glm::distance(robo.position(), spawnOf(2)), 0.0f, 1e-4f);
    EXPECT_FALSE(carBody().isKinematic);
    seconds(0.5);
    EXPECT_FALSE(roboBody.isKinematic);
}

TEST_F(CourseTriggersTest, FinishCompletesTheLevelOnceTwoSecondsAfterTheFirstEntry) {
    loadCourse(3);
    EXPECT_FALSE(CompleteFailScript::iscomplete);
    car().setPosition(Vec3(0.0f, 0.0f, 40.0f));
    drive(speed);
    ASSERT_TRUE(framesUntil([&] { return copiesNamed("VFX") == 1; }));
    const double entered = engine().timeSeconds();
    EXPECT_TRUE(CompleteFailScript::iscomplete);
    EXPECT_EQ(object("VFX").position(), object("Finish").position());
    EXPECT_FALSE(component<platform::VehicleCameraController>("CarCamera").target);

    // Through the gate, then back in within the two seconds.
    seconds(0.3);
    // After 0.3 seconds at speed 20 the car is 6 units on, at about z 54.5. It stops touching the
    // gate at 51.5, so turning round here makes a genuine second entry.
    drive(-speed);
    ASSERT_TRUE(framesUntil([&] { return copiesNamed("VFX") == 2; }, 1.0));
    drive(0.0f);
    ASSERT_TRUE(framesUntil([&] { return imageOn("completeImg"); }));
    // The time is measured from the first entry. If the second entry restarted the wait, the
    // banner would come about 0.45 seconds too late and miss this tolerance.
    EXPECT_NEAR(engine().timeSeconds() - entered, 2.0, testing_support::frame + 1e-9);
    EXPECT_TRUE(carFrozen());
    const Vec3 frozenAt = car().position();

    seconds(3.0);
    EXPECT_TRUE(isActive("CompleteDialog"));
    EXPECT_EQ(store().getInt("CurrentLevel", 1), 4);
    EXPECT_EQ(ads().interstitialsShown(), 1);
    EXPECT_EQ(car().position(), frozenAt);

    // The next level's triggers clear the finish flag as they start up.
    loadCourse(4);
    EXPECT_FALSE(CompleteFailScript::iscomplete);
}

// The finish claims the win as the car enters: giving up or falling in the two seconds
// before the complete sequence changes nothing.
TEST_F(CourseTriggersTest, AfterTheFinishAGiveUpOrAFallChangesNothing) {
    // The event comes half a second after the entry, and the fall needs at most another half, so
    // both land inside the two-second wait.
    for (bool giveUp : {true, false}) {
        SCOPED_TRACE(giveUp ? "give up" : "fall");
        loadCourse(2);
        car().setPosition(Vec3(0.0f, 0.0f, 40.0f));
        drive(speed);
        ASSERT_TRUE(framesUntil([&] { return CompleteFailScript::iscomplete; }));
        drive(0.0f);
        seconds(0.5);
        if (giveUp) {
            component<game::GameOverScript>("GiveUp").EventCall();
        } else {
            // From z 26 at speed 20 the car covers 10 units in half a second and ends near 36,
            // having crossed the fall zone at 30. Being put back would leave it at a spawn or
            // checkpoint, both well short of 30.
            car().setPosition(Vec3(0.0f, 0.0f, 26.0f));
            drive(speed);
            seconds(0.5);
            EXPECT_GT(car().position().z, 30.0f) << "put back to a checkpoint";
        }
        EXPECT_FALSE(imageOn("failImg"));
        seconds(5.0);
        EXPECT_TRUE(isActive("CompleteDialog"));
        EXPECT_FALSE(isActive("FailDialog"));
        EXPECT_EQ(store().getInt("CurrentLevel", 1), 3);
    }
}

TEST_F(CourseTriggersTest, ReviveVideoPutsTheCarBackOnlyWhenWatchedToTheEnd) {
    const struct {
        const char* what;
        bool available, watched, revived;
        int videos;
    } cases[] = {{"watched", true, true, true, 1},
                 {"closed early", true, false, false, 1},
                 {"no video ready", false, false, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ads().settings().rewardedAvailable = c.available;
        ads().settings().rewardedWatchedToEnd = c.watched;
        const int videosBefore = ads().rewardedShown();
        loadCourse(1);
        crossCheckpoint();
        const Vec3 checkpoint = lastCheckPointScript::positionVar;
        // The car is moved off the checkpoint first, so finding it there afterwards proves the
        // revival and not a car that never left.
        car().setPosition(Vec3(0.0f, 0.0f, 20.0f));
        auto& revive = component<CompleteFailScript>("FallZone");
        auto& click = component<platform::AudioSource>("buttonclick");
        // Time is stopped beforehand, so the check after the click shows that it sets time running
        // again, whether or not a video is ready.
        engine().setTimeScale(0.0f);

        revive.VideoButtonClicked();
        EXPECT_EQ(engine().timeScale(), 1.0f);
        EXPECT_EQ(click.plays(), 1);
        frames(1);  // the advert closes
        // A video closed early still counts as shown but revives nothing: the car stays where it
        // was and the revive button remains. The count is a difference because earlier passes have
        // shown videos too.
        EXPECT_EQ(ads().rewardedShown() - videosBefore, c.videos);
        EXPECT_EQ(carFrozen(), c.revived);
        EXPECT_EQ(isActive("ReviveButton"), !c.revived);
        EXPECT_EQ(isActive("PauseButton"), c.revived);
        EXPECT_EQ(car().localPosition() == checkpoint, c.revived);
    }
}

TEST_F(CourseTriggersTest, GivingUpReleasesTheCarStopsTheCameraAndFailsTheLevel) {
    loadCourse(1);
    // The car is held still beforehand, so finding it free afterwards shows that giving up
    // releases it.
    carBody().isKinematic = true;
    component<game::GameOverScript>("GiveUp").EventCall();
    EXPECT_FALSE(isActive("ReviveButton"));
    EXPECT_FALSE(carFrozen());
    EXPECT_FALSE(component<platform::VehicleCameraController>("CarCamera").target);
    EXPECT_TRUE(imageOn("failImg"));
    seconds(2.0);
    EXPECT_TRUE(isActive("FailDialog"));
    EXPECT_EQ(store().getInt("CurrentLevel", 1), 1);
}

}  // namespace
