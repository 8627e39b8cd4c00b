#include "app/autoplay/KeyFingers.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/UIButton.h"

namespace app {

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

}  // namespace app
