#pragma once
#include <vector>

#include "platform/core/Binding.h"
#include "platform/core/Component.h"

namespace platform {

// A button with click bindings and press/release bindings (held weapons).
// It fires only while active in the hierarchy and interactable; a pressed button that
// goes inactive or non-interactable is released, its release bindings run.
class UIButton : public Component {
public:
    static void describe(ClassBuilder<UIButton>& c);

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    bool pressed() const { return pressed_; }
    bool canFire() const;

    // Pointer input: each returns false when the button cannot take it.
    bool press();
    bool release();
    bool click();

    const std::vector<Binding>& clickBindings() const { return onClick_; }
    const std::vector<Binding>& pressBindings() const { return onPress_; }
    // Whether any click or press binding calls OPERATION of CLASS.
    bool calls(const std::string& className, const std::string& operation) const;

    void onDisable() override;

private:
    void fire(const std::vector<Binding>& bindings);
    bool interactable_ = true;
    bool pressed_ = false;
    std::vector<Binding> onClick_;
    std::vector<Binding> onPress_;
    std::vector<Binding> onRelease_;
};

}  // namespace platform
