/*
 * Dynamic values are read here as numbers, objects or text. The conversions try each alternative
 * they accept and return false otherwise, leaving the output untouched. A reference whose get()
 * gives null counts as none, both in isNone() and in text.
 */
#include "platform/core/Value.h"

#include <charconv>
#include <cmath>

#include "platform/core/SceneObject.h"

namespace platform {

bool Value::isNone() const {
    if (std::holds_alternative<std::monostate>(data)) return true;
    if (auto r = as<ObjectRef>()) return !r->get();
    if (auto r = as<AnyComponentRef>()) return !r->get();
    return false;
}

bool Value::toFloat(float& out) const {
    if (auto f = as<float>()) return out = *f, true;
    // A bool is not taken as a number. Large ints may round: 16777217 becomes 16777216.
    if (auto i = as<int>()) return out = static_cast<float>(*i), true;
    return false;
}

bool Value::toInt(int& out) const {
    if (auto i = as<int>()) return out = *i, true;
    // Only whole numbers an int can hold; a cast of anything else is undefined.
    if (auto f = as<float>();
        f && std::floor(*f) == *f && *f >= -2147483648.0f && *f < 2147483648.0f)
        return out = static_cast<int>(*f), true;
    return false;
}

SceneObject* Value::object() const {
    if (auto r = as<ObjectRef>()) return r->get();
    if (auto r = as<AnyComponentRef>(); r && r->get()) return &r->get()->object();
    return nullptr;
}

std::string formatFloat(float value) {
    // The shortest text that reads back as the same float, such as 0.1, fits well within 32
    // characters, so the error code is not checked.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero; result.ptr marks the end.
    return std::string(buffer, result.ptr);
}

std::string formatValue(const Value& value) {
    struct Formatter {
        std::string operator()(std::monostate) const { return "none"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return formatFloat(f); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(const Vec3& v) const {
            return formatFloat(v.x) + " " + formatFloat(v.y) + " " + formatFloat(v.z);
        }
        std::string operator()(const Quat& q) const {
            return formatFloat(q.x) + " " + formatFloat(q.y) + " " + formatFloat(q.z) + " " +
                   formatFloat(q.w);
        }
        std::string operator()(const ObjectRef& r) const {
            return r.get() ? r.get()->name() : "none";
        }
        std::string operator()(const AnyComponentRef& r) const {
            return r.get() ? r.get()->object().name() + ":" + r.get()->className() : "none";
        }
        // Items are formatted recursively and strings stay unquoted: 1, true and "a" give [1,
        // true, a].
        std::string operator()(const Value::List& list) const {
            std::string text = "[";
            for (std::size_t i = 0; i < list.size(); ++i)
                text += (i ? ", " : "") + formatValue(list[i]);
            return text + "]";
        }
    };
    // A type added to the variant should get its own overload above; without one this fails to
    // compile or converts implicitly.
    return std::visit(Formatter{}, value.data);
}

}  // namespace platform
