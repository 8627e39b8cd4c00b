#include "platform/ui/KeyShortcut.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UIButton.h"

namespace platform {

void KeyShortcut::keyChanged(const std::string& changed, bool down) {
    if (changed != Input::keyName(key)) return;
    auto* button = object().getComponent<UIButton>();
    if (!button) return;
    if (!down) {
        button->release();
        return;
    }
    button->press();
    button->click();
}

}  // namespace platform
