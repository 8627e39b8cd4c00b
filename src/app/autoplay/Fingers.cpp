#include "app/autoplay/Fingers.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/UIButton.h"

namespace app {
namespace {

// The shown button at PATH ("Panel/Button"): its object and its parent carry those names.
platform::UIButton* shownButton(const platform::Engine& engine, const std::string& path) {
    const auto slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string panel = slash == std::string::npos ? "" : path.substr(0, slash);
    for (const auto& object : engine.objects()) {
        if (object->name() != name || !object->activeInHierarchy()) continue;
        if (!panel.empty() && (!object->parent() || object->parent()->name() != panel)) continue;
        if (auto* button = object->getComponent<platform::UIButton>()) return button;
    }
    return nullptr;
}

}  // namespace

void KeyFingers::post(const std::string& button, bool down) {
    auto* found = shownButton(engine_, button);
    auto* key = found ? found->object().getComponent<platform::KeyShortcut>() : nullptr;
    auto* input = engine_.service<platform::Input>();
    if (!key || !input) return;
    // A key still held from before its button hid would make this down a mere repeat.
    if (down && input->keyHeld(platform::Input::keyName(key->key)))
        input->post(platform::input::KeyChanged{key->key, false});
    input->post(platform::input::KeyChanged{key->key, down});
}

void KeyFingers::press(const std::string& button) { post(button, true); }

void KeyFingers::release(const std::string& button) { post(button, false); }

// Down and up in the same frame: pressed, clicked and let go at once.
void KeyFingers::tap(const std::string& button) {
    post(button, true);
    post(button, false);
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
