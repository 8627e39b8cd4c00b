#pragma once
#include <string>

#include "platform/core/ClassBuilder.h"
#include "platform/input/InputListening.h"

namespace platform {

// A desktop key that works the button on its own object the way a finger does: the key's
// down presses and clicks it, its up releases it. Keys reach the game only through buttons,
// so a key can do nothing a finger could not.
class KeyShortcut : public InputListening {
public:
    static void describe(ClassBuilder<KeyShortcut>& c) { c.field("key", &KeyShortcut::key); }

    std::string key;

    void keyChanged(const std::string& changed, bool down) override;
};

}  // namespace platform
