/*
 * Builds the level that the robocar tests play in and the JSON for the targets placed in it. SetUp
 * writes the effect templates, then a test calls loadLevel with its own objects and robot
 * components, which are joined to a fixed set of player, camera and interface objects. These
 * objects refer to each other by id, so an id and its references must change together. Afterwards
 * tests look up spawned copies by name.
 */
#include "RobocarFixture.h"

#include "game/Layers.h"
#include "platform/ui/UIImage.h"

namespace robocar_tests {

json weightless(json fields) {
    // Overwrites a useGravity passed in by the caller; other fields are kept.
    fields["useGravity"] = false;
    return ts::component("RigidBody", std::move(fields));
}

json kinematic() { return ts::component("RigidBody", {{"isKinematic", true}}); }

// The slab is 0.2 deep, so its near face lies 0.1 in front of the position. Shot tests rely on
// that number.
json enemy(int id, const Vec3& position, float health, int layer) {
    return placed(id, "Enemy", position,
                  {box(Vec3(2.0f, 2.0f, 0.2f)), kinematic(),
                   ts::component("TargetScript", {{"health", health}, {"pieces", "Wreck"}})},
                  {{"layer", layer}, {"tag", game::tags::Enemy}});
}

// The model starts inactive. Its clip moves the root 2 units along z in half a second, and the
// event at the clip's very end calls the named method on the model's own script, hence the same id
// in both places.
json transformationModel(int id, const std::string& name, const std::string& event) {
    json clip = {
        {"name", "Fold"},
        {"length", 0.5},
        {"root",
         {{"keys",
           {{{"time", 0}, {"position", {0, 0, 0}}}, {{"time", 0.5}, {"position", {0, 0, 2}}}}}}},
        {"events", {{{"time", 0.5}, {"call", ts::binding(id, "AnimControllerScript", event)}}}}};
    return ts::sceneObject(
        id, name,
        {ts::component("Animator",
                       {{"clips", {clip}}, {"defaultClip", "Fold"}, {"applyRootMotion", true}}),
         ts::component("AnimControllerScript")},
        json::array(), false);
}

json traffic(int id, const Vec3& position) {
    return placed(id, "Traffic", position,
                  {box(Vec3(2.0f, 2.0f, 0.2f)), kinematic(),
                   ts::component("TrafficHandlerScript", {{"pieces", "Wreck"}})},
                  {{"layer", game::layers::Traffic}, {"tag", game::tags::Traffic}});
}

namespace {

// Common to the car and the robot. Ids 12 and 13 are the blood overlay and health bar that
// loadLevel creates, so both bodies share them.
json playerBody(int id, const std::string& name, const Vec3& position,
                ts::JsonList extraComponents) {
    json components = {
        box(Vec3(2.0f, 2.0f, 0.2f)), weightless({{"mass", 1000}}),
        ts::component("TargetScriptPlayer",
                      {{"Blood", 12}, {"healthBar", {{"ref", 13}}}, {"pieces", "Pieces"}})};
    for (auto& c : extraComponents) components.push_back(c);
    return placed(id, name, position, components,
                  {{"layer", game::layers::Player}, {"tag", game::tags::Player}});
}

}  // namespace

void RobocarFixture::SetUp() {
    GameFixture::SetUp();
    // The templates hold nothing but a name, which is all the tests need to count copies and find
    // them.
    for (const char* name : {"Pieces", "Wreck", "Impact", "Explosion"})
        assets.writeTemplate(name, json{{"name", name}});
}

// Ids 1 to 6, 11 to 18 and 30 to 36 are taken here, so extra objects need others.
void RobocarFixture::loadLevel(ts::JsonList extraObjects, ts::JsonList roboComponents) {
    json looks = json::array();
    // Seven child objects with ids 30 to 36, all active but the last.
    for (int i = 0; i < 7; ++i)
        looks.push_back(ts::sceneObject(30 + i, "Look" + std::to_string(i), json::array(),
                                        json::array(), i != 6));
    json car = playerBody(3, "Car", Vec3(0.0f), {ts::component("VehicleBody")});
    car["children"] = looks;
    // Added after the caller's components, so those come earlier on the robot.
    roboComponents.push_back(ts::component("Animator"));
    roboComponents.push_back(ts::component("KinematicHold"));
    // Twenty units aside, out of the line of shots aimed at the car at the origin.
    json robo = playerBody(4, "Robo", Vec3(-20.0f, 0.0f, 0.0f), roboComponents);
    json camera = placed(6, "MainCamera", Vec3(0.0f, 5.0f, -10.0f),
                         {ts::component("Camera"), ts::component("ThirdPersonCamera")},
                         {{"tag", "MainCamera"}});
    json objects = {
        ts::sceneObject(
            1, "SceneManager",
            {ts::component("SceneManagerG", {{"activeCar", 3}, {"Robo", 4}, {"RocketBtn", 11}})}),
        ts::sceneObject(2, "Gameplay",
                        {ts::component("GameplayScript", {{"GameButtons", json::array({18})},
                                                          {"CarControl", 14},
                                                          {"RoboControl", 15},
                                                          {"GameFailDialog", 16}})}),
        car,
        robo,
        ts::sceneObject(5, "CameraRig", {ts::component("VehicleCameraController")}, {camera}),
        ts::sceneObject(11, "RocketButton", {ts::component("UIButton")}),
        ts::sceneObject(12, "Blood", json::array(), json::array(), false),
        ts::sceneObject(13, "HealthBar", {ts::component("UIImage")}),
        ts::sceneObject(14, "CarControls"),
        ts::sceneObject(15, "RoboControls"),
        ts::sceneObject(16, "FailDialog", json::array(), json::array(), false),
        ts::sceneObject(17, "failImg", {ts::component("UIImage", {{"enabled", false}})}),
        ts::sceneObject(18, "PauseButton"),
    };
    for (auto& o : extraObjects) objects.push_back(o);
    load(objects, "Gameplay");
}

// Counts every object of exactly this name without looking at whether it is active, including one
// placed by the scene itself.
int RobocarFixture::copiesNamed(const std::string& name) {
    int count = 0;
    for (auto& o : engine().objects())
        if (o->name() == name) ++count;
    return count;
}

// The first match in the engine's order, or null. The engine keeps ownership, so the pointer is
// good only while the object exists.
platform::SceneObject* RobocarFixture::copyNamed(const std::string& name) {
    for (auto& o : engine().objects())
        if (o->name() == name) return o.get();
    return nullptr;
}

// Also true for a name that never existed, so an earlier check that the object was there gives the
// result its meaning.
bool RobocarFixture::removed(const std::string& name) { return copiesNamed(name) == 0; }

}  // namespace robocar_tests
