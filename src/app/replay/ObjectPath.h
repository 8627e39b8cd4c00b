#pragma once
#include <string>

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace app {

// An object named by the names from its top-level object down, "Canvas/Buttons/Fire"; a
// name that a sibling before it also has gets its place among them, "Marker#2". The same in
// every run of the same scene, whatever the objects' ids.
std::string objectPath(const platform::SceneObject& object);
// The object PATH names, or none.
platform::SceneObject* findByPath(const platform::Engine& engine, const std::string& path);

}  // namespace app
