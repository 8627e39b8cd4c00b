/*
 * Writes an object's place in the scene as names joined by slashes, and walks such a path back
 * down to the object. Both directions go through the same sibling lists, the engine's parentless
 * objects at the top and children() below, so the place counted when writing is the place counted
 * when searching. Nothing is remembered between calls: a renamed or reordered object has another
 * path from then on.
 */
#include "app/replay/ObjectPath.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace app {

namespace {

std::vector<platform::SceneObject*> topLevel(const platform::Engine& engine) {
    std::vector<platform::SceneObject*> roots;
    for (const auto& object : engine.objects())
        if (!object->parent()) roots.push_back(object.get());
    return roots;
}

std::vector<platform::SceneObject*> siblingsOf(const platform::SceneObject& object) {
    if (!object.parent()) return topLevel(object.engine());
    return object.parent()->children();
}

std::string step(const platform::SceneObject& object) {
    int before = 0;
    for (const auto* sibling : siblingsOf(object)) {
        if (sibling == &object) break;
        if (sibling->name() == object.name()) ++before;
    }
    // The first of several namesakes keeps its bare name; one with two before it becomes
    // "Marker#3".
    return before ? object.name() + "#" + std::to_string(before + 1) : object.name();
}

platform::SceneObject* among(const std::vector<platform::SceneObject*>& objects,
                             std::string_view step) {
    std::string_view name = step;
    int place = 1;
    if (const auto hash = step.rfind('#'); hash != std::string_view::npos) {
        const std::string_view digits = step.substr(hash + 1);
        int n = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        // Only a whole number of at least 2 is a place, so "Marker#1" and "Marker#x" are looked up
        // as full names.
        if (error == std::errc() && end == digits.data() + digits.size() && n >= 2) {
            name = step.substr(0, hash);
            place = n;
        }
    }
    // place drops by one at each namesake: "Marker#2" starts at 2 and returns the second match, at
    // 0.
    for (auto* object : objects)
        if (object->name() == name && --place == 0) return object;
    return nullptr;
}

}  // namespace

std::string objectPath(const platform::SceneObject& object) {
    std::string path = step(object);
    for (const auto* o = object.parent(); o; o = o->parent()) path = step(*o) + "/" + path;
    return path;
}

platform::SceneObject* findByPath(const platform::Engine& engine, const std::string& path) {
    std::string_view rest = path;
    platform::SceneObject* object = nullptr;
    while (true) {
        const auto slash = rest.find('/');
        // Without a slash left, substr takes all of the rest.
        const std::string_view part = rest.substr(0, slash);
        object = among(object ? object->children() : topLevel(engine), part);
        if (!object || slash == std::string_view::npos) return object;
        rest = rest.substr(slash + 1);
    }
}

}  // namespace app
