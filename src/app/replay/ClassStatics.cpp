/*
 * Copies registered classes' statics into a list and writes such a list back. Values are matched
 * by class and field name, so the list does not depend on the registry's order.
 */
#include "app/replay/ClassStatics.h"

#include "platform/core/ClassRegistry.h"

namespace app {

namespace {
bool plain(const platform::Value& v) {
    return v.as<bool>() || v.as<int>() || v.as<float>() || v.as<platform::Vec3>() ||
           v.as<platform::Quat>();
}
}  // namespace

std::vector<StaticValue> captureStatics(bool plainOnly) {
    std::vector<StaticValue> values;
    for (const auto* info : platform::ClassRegistry::instance().classes())
        for (const auto& field : info->statics) {
            platform::Value value = field.get();
            // A plain value is one of the five types plain() tests; others are left out without
            // notice.
            if (!plainOnly || plain(value)) values.push_back({info->name, field.name, value});
        }
    return values;
}

void restoreStatics(const std::vector<StaticValue>& values) {
    const auto& registry = platform::ClassRegistry::instance();
    for (const StaticValue& s : values)
        if (const auto* field = registry.findStatic(s.className, s.field)) field->set(s.value);
}

}  // namespace app
