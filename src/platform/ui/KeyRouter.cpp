/*
 * Turns key events into button actions. A down searches the scene for one reachable button bearing
 * the key and sends it Press, then Click, through PointerInput::act; held_ keeps that button, so
 * the up releases the same one even if another would now be the target.
 */
#include "platform/ui/KeyRouter.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIHitTest.h"

namespace platform {

bool KeyRouter::reachable(const UIButton& button) const {
    if (pointers_.covered()) return false;  // no finger reaches what an advert lies over
    const UILayout screen = pointers_.layout();
    const ScreenRect rect = screen.rectOf(button.object());
    const float x = rect.left + rect.width() / 2.0f;
    const float y = rect.top + rect.height() / 2.0f;
    // The hit test must answer with this very button at its middle, so one overlapped only near
    // its edges still counts.
    return buttonAt(engine_, screen, x, y) == &button;
}

UIButton* KeyRouter::target(const std::string& key) const {
    const auto& objects = engine_.objects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        const SceneObject& object = **it;
        auto* shortcut = object.getComponent<KeyShortcut>();
        if (!shortcut || !shortcut->isActiveAndEnabled() || Input::keyName(shortcut->key) != key)
            continue;
        auto* button = object.getComponent<UIButton>();
        if (button && reachable(*button)) return button;
    }
    return nullptr;
}

void KeyRouter::keyChanged(const std::string& key, bool down) {
    if (!down) {
        auto it = held_.find(key);
        if (it == held_.end()) return;
        UIButton* button = it->second.get();
        // The entry goes whether or not the button still exists; a null Ref means there is nothing
        // left to release.
        held_.erase(it);
        if (button) pointers_.act(*button, ButtonAction::Release);
        return;
    }
    UIButton* button = target(key);
    if (!button) return;
    held_[key] = button;
    pointers_.act(*button, ButtonAction::Press);
    pointers_.act(*button, ButtonAction::Click);
}

}  // namespace platform
