#pragma once
#include <map>
#include <string>

#include "platform/core/Handle.h"
#include "platform/input/InputListener.h"

namespace platform {

class Engine;
class KeyShortcut;
class PointerInput;
class UIButton;

// Keys reach the game only through buttons, as one finger's tap: a key down presses and
// clicks one button, the topmost (in drawing order) of the buttons bearing that key that a
// finger tapping their middle would reach; its up releases that button. So a key does
// nothing a finger could not (a covered button takes no key), and a key several screens
// share, Back above all, goes to what is on top: one press never also works what a dialog
// it closed lay over, nor a button under the screen on top.
class KeyRouter : public InputListener {
public:
    KeyRouter(const Engine& engine, PointerInput& pointers)
        : engine_(engine), pointers_(pointers) {}

    // The button a down of KEY (in lower case) works now, or none.
    UIButton* target(const std::string& key) const;

    void keyChanged(const std::string& key, bool down) override;

private:
    bool reachable(const UIButton& button) const;

    const Engine& engine_;
    PointerInput& pointers_;
    std::map<std::string, Ref<UIButton>> held_;  // each key down, with the button it pressed
};

}  // namespace platform
