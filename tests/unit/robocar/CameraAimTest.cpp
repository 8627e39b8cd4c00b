/*
 * Builds tiny scenes in JSON, runs a frame or two and checks where a searchlight faces and whether
 * a blast sets off the camera's shake. Objects refer to each other by the number given first to
 * sceneObject, and each table case loads its own scene.
 */
#include "../support/GameFixture.h"
#include "platform/anim/Animator.h"
#include "robocar/LookAtScript.h"

namespace robocar_tests {
namespace {

using nlohmann::json;
namespace ts = testing_support;
using platform::Vec3;

// Takes the object by value, so the caller's JSON stays as it was and the placed copy is returned.
json standingAt(json object, const Vec3& position) {
    object["position"] = {position.x, position.y, position.z};
    return object;
}

class CameraAim : public ts::GameFixture {};

// Three free-drive vehicles east, north and west of a searchlight that faces them.
TEST_F(CameraAim, TheLookAtFacesTheChosenVehicleOrElseTheFirst) {
    struct Case {
        const char* name;
        int stored;  // -100: never written
        Vec3 facing;
    };
    // The stored number counts from 1: 2 picks the second entry, object 3 at (0, 0, 10), so the
    // light faces +z. Numbers outside 1 to 3 fall back to the first vehicle, at +x.
    const Case cases[] = {{"vehicle 2", 2, Vec3(0, 0, 1)},        {"vehicle 3", 3, Vec3(-1, 0, 0)},
                          {"never written", -100, Vec3(1, 0, 0)}, {"0", 0, Vec3(1, 0, 0)},
                          {"past the list", 4, Vec3(1, 0, 0)},    {"negative", -3, Vec3(1, 0, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the number the case before stored, so the never-written case finds none.
        store().clear();
        if (c.stored != -100) store().setInt("SelectedBus", c.stored);
        load(json::array(
            {ts::sceneObject(1, "Handler",
                             {ts::component("GameplayHandlerScript", {{"Vehicles", {2, 3, 4}}})}),
             standingAt(ts::sceneObject(2, "V1"), Vec3(10, 0, 0)),
             standingAt(ts::sceneObject(3, "V2"), Vec3(0, 0, 10)),
             standingAt(ts::sceneObject(4, "V3"), Vec3(-10, 0, 0)),
             ts::sceneObject(5, "Light",
                             {ts::component("LookAtScript", {{"handler", {{"ref", 1}}}})})}));
        frames(2);
        EXPECT_NEAR(glm::length(object("Light").forward() - c.facing), 0.0f, 1e-4f);
    }
}

TEST_F(CameraAim, TheLookAtKeepsUprightAndSkipsATargetItStandsOn) {
    load(json::array(
        {standingAt(ts::sceneObject(2, "Car"), Vec3(0, -5, 5)),
         ts::sceneObject(5, "Light", {ts::component("LookAtScript", {{"Target", 2}})})}));
    frames(1);
    const Vec3 facing = object("Light").forward();
    EXPECT_NEAR(glm::length(facing - glm::normalize(Vec3(0, -1, 1))), 0.0f, 1e-4f);
    // The light's own x axis stays level: it pitches down without rolling.
    EXPECT_NEAR((object("Light").rotation() * Vec3(1, 0, 0)).y, 0.0f, 1e-4f);

    // With the car where the light stands there is no direction to normalise, so the last facing
    // must hold.
    object("Car").setPosition(Vec3(0.0f));
    frames(1);
    EXPECT_NEAR(glm::length(object("Light").forward() - facing), 0.0f, 1e-6f);
}

// An explosion shakes the camera only when it goes off near a player body.
TEST_F(CameraAim, AnExplosionNearThePlayerShakesTheCamera) {
    struct Case {
        const char* name;
        Vec3 blast;
        bool shakes;
    };
    // From a car at the origin, (3, 0, 4) is 5 units off, inside the radius of 15; 40 is outside.
    const Case cases[] = {{"beside the car", Vec3(3, 0, 4), true},
                          {"far off", Vec3(40, 0, 0), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json car = ts::sceneObject(2, "Car");
        car["tag"] = "Player";
        json camera =
            ts::sceneObject(3, "Camera",
                            {ts::component("Animator"),
                             ts::component("CameraShake", {{"CamerShakeAnimator", {{"ref", 3}}}})});
        json blast = standingAt(
            ts::sceneObject(4, "Blast", {ts::component("ExplosionCameraShake", {{"radius", 15}})}),
            c.blast);
        load(json::array({car, camera, blast}));
        frames(1);
        // The shake shows as a trigger on the animator that CameraShake refers to, here on the
        // camera itself.
        EXPECT_EQ(component<platform::Animator>("Camera").consumeTrigger("CameraShakeTrigger"),
                  c.shakes);
    }
}

}  // namespace
}  // namespace robocar_tests
