#pragma once
#include <string>

#include "platform/core/Component.h"

namespace platform {

// A desktop key that works the button on its own object the way a finger does: the key's
// down presses and clicks it, its up releases it. Which of the buttons bearing a key a down
// works is KeyRouter's one rule.
class KeyShortcut : public Component {
public:
    static void describe(ClassBuilder<KeyShortcut>& c);

    std::string key;
};

}  // namespace platform
