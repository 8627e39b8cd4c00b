/*
 * Builds a JSON object of classes, fields and type names; field types are resolved during the
 * call, so register every class first.
 */
#include "platform/core/ClassSchema.h"

#include "platform/core/ClassRegistry.h"

namespace platform {

nlohmann::json classSchema(const ClassRegistry& registry) {
    // Starts as an object, so an empty registry gives {} instead of null.
    nlohmann::json schema = nlohmann::json::object();
    for (const ClassInfo* info : registry.classes()) {
        nlohmann::json fields = nlohmann::json::object();
        for (const FieldInfo& field : info->fields) fields[field.name] = field.type();
        schema[info->name] = std::move(fields);
    }
    return schema;
}

}  // namespace platform
