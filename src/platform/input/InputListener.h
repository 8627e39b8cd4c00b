#pragma once
#include <string>

#include "platform/core/Math.h"

namespace platform {

// Told of key and tilt changes at step 1, in the order the device reported them, so a key
// shortcut or a tilt reading runs its bindings where a pointer press would.
class InputListener {
public:
    virtual ~InputListener() = default;
    // KEY is the name in lower case.
    virtual void keyChanged(const std::string& /*key*/, bool /*down*/) {}
    virtual void accelerationRead(const Vec3& /*acceleration*/) {}
};

}  // namespace platform
