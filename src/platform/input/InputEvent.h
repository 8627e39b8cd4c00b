#pragma once
#include <string>
#include <variant>

#include "platform/core/Math.h"

namespace platform {

// What a device (or a script standing in for one) reports; queued, applied at step 1.
namespace input {
struct AxisMoved {
    std::string axis;  // "Horizontal", "Vertical", "Mouse X" or "Mouse Y"
    float value;
};
struct KeyChanged {
    std::string key;  // the key's name, "Return", "Left", "A"; case does not matter
    bool down;
};
struct Tilted {
    Vec3 acceleration;  // in g, x to the device's right
};
}  // namespace input

using InputEvent = std::variant<input::AxisMoved, input::KeyChanged, input::Tilted>;

}  // namespace platform
