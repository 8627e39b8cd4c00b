#pragma once
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace platform {

// A component reference without its static type (binding arguments, scripts).
struct AnyComponentRef {
    ObjectRef object;
    Component* component = nullptr;
    Component* get() const { return object.get() ? component : nullptr; }
};

// The one dynamic value of the engine: field values, operation arguments and
// whatever scripts print, set and compare.
struct Value {
    using List = std::vector<Value>;
    std::variant<std::monostate, bool, int, float, std::string, Vec3, Quat, ObjectRef,
                 AnyComponentRef, List>
        data;

    Value() = default;
    template <class T>
    Value(T v) : data(std::move(v)) {}  // NOLINT
    Value(const char* text) : data(std::string(text)) {}  // NOLINT
    Value(unsigned v) : data(static_cast<int>(v)) {}  // NOLINT

    bool isNone() const;
    template <class T>
    const T* as() const {
        return std::get_if<T>(&data);
    }
    // Numbers widen: an int is read as a float where a float is wanted.
    bool toFloat(float& out) const;
    bool toInt(int& out) const;
    SceneObject* object() const;  // an object, or a component's object
};

// Text as scripts and debugging show it: vectors "x y z", booleans true/false, none.
std::string formatValue(const Value& value);
std::string formatFloat(float value);

}  // namespace platform
