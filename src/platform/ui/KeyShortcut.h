#pragma once
#include <string>

#include "platform/input/InputListening.h"
#include "platform/ui/PointerInput.h"

namespace platform {

class UIButton;

// A desktop key that works the button on its own object the way a finger does: the key's
// down presses and clicks it, its up releases it. Keys reach the game only through buttons,
// so a key can do nothing a finger could not: a button that a finger tapping its middle
// would not reach (a dialog or an overlay over it) takes no key either.
class KeyShortcut : public InputListening {
public:
    static void describe(ClassBuilder<KeyShortcut>& c);

    std::string key;

    void keyChanged(const std::string& changed, bool down) override;

private:
    bool reachable(const UIButton& button) const;
};

}  // namespace platform
