#include "platform/ui/KeyShortcut.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIHitTest.h"

namespace platform {

bool KeyShortcut::reachable(const UIButton& button) const {
    const UILayout screen = engine().service<PointerInput>()->layout();
    const ScreenRect rect = screen.rectOf(object());
    const float x = rect.left + rect.width() / 2.0f;
    const float y = rect.top + rect.height() / 2.0f;
    return buttonAt(engine(), screen, x, y) == &button;
}

void KeyShortcut::keyChanged(const std::string& changed, bool down) {
    if (changed != Input::keyName(key)) return;
    auto* button = object().getComponent<UIButton>();
    auto* pointers = engine().service<PointerInput>();
    if (!button || !pointers) return;
    if (!down) {
        pointers->act(*button, ButtonAction::Release);
        return;
    }
    // A finger tapping the middle of a covered button lands on the cover, and so does the key.
    if (!reachable(*button)) return;
    pointers->act(*button, ButtonAction::Press);
    pointers->act(*button, ButtonAction::Click);
}

void KeyShortcut::describe(ClassBuilder<KeyShortcut>& c) {
    c.field("key", &KeyShortcut::key).uses<PointerInput>();
}

}  // namespace platform
