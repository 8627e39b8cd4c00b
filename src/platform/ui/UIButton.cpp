/*
 * Turns pointer input into binding calls. press() and release() bracket a hold through the pressed
 * flag, while click() leaves that flag alone. Switching the button off, by setInteractable(false)
 * or onDisable(), ends a running hold at once.
 */
#include "platform/ui/UIButton.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/SceneObject.h"

namespace platform {

void UIButton::describe(ClassBuilder<UIButton>& c) {
    c.field("interactable", &UIButton::interactable_)
        .field("onClick", &UIButton::onClick_)
        .field("onPress", &UIButton::onPress_)
        .field("onRelease", &UIButton::onRelease_);
}

bool UIButton::canFire() const { return interactable_ && enabled() && object().activeInHierarchy(); }

void UIButton::setInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable_ && pressed_) {
        // Cleared before the bindings run, so a release binding that switches the button off again
        // finds nothing held and cannot run the list twice.
        pressed_ = false;
        fire(onRelease_);
    }
}

bool UIButton::press() {
    if (!canFire() || pressed_) return false;
    pressed_ = true;
    fire(onPress_);
    return true;
}

bool UIButton::release() {
    // Asks only for a hold, not for canFire(): a button that has just been disabled must still be
    // able to let go.
    if (!pressed_) return false;
    pressed_ = false;
    fire(onRelease_);
    return true;
}

bool UIButton::click() {
    if (!canFire()) return false;
    fire(onClick_);
    return true;
}

bool UIButton::calls(const std::string& className, const std::string& operation) const {
    for (const auto* list : {&onClick_, &onPress_})
        for (auto& binding : *list)
            if (binding.className == className && binding.operation == operation) return true;
    return false;
}

void UIButton::onDisable() { release(); }

void UIButton::fire(const std::vector<Binding>& bindings) {
    // A binding may switch this very button off; run from a copy.
    const std::vector<Binding> calls = bindings;
    for (auto& binding : calls) binding.invoke(engine());
}

}  // namespace platform
