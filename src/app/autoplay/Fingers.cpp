/*
 * Finds on-screen buttons by path and tells their state. Both questions go through the same search
 * on every call and keep nothing, so a button that hides reads as neither shown nor held from then
 * on.
 */
#include "app/autoplay/Fingers.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIButton.h"

namespace app {

// PATH is "Panel/Button": the button's object and its parent carry those names.
platform::UIButton* shownButton(const platform::Engine& engine, const std::string& path) {
    const auto slash = path.rfind('/');
    // "RoboControls/FireButton" splits into panel "RoboControls" and name "FireButton"; without a
    // slash any parent will do.
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string panel = slash == std::string::npos ? "" : path.substr(0, slash);
    for (const auto& object : engine.objects()) {
        if (object->name() != name || !object->activeInHierarchy()) continue;
        if (!panel.empty() && (!object->parent() || object->parent()->name() != panel)) continue;
        // A namesake without a UIButton is passed over and the search goes on.
        if (auto* button = object->getComponent<platform::UIButton>()) return button;
    }
    return nullptr;
}

bool buttonShown(const platform::Engine& engine, const std::string& button) {
    auto* found = shownButton(engine, button);
    return found && found->canFire();
}

bool buttonHeld(const platform::Engine& engine, const std::string& button) {
    auto* found = shownButton(engine, button);
    return found && found->pressed();
}

}  // namespace app
