/*
 * Builds the JSON for scene objects, components and bindings that tests nest into one another to
 * write a scene.
 */
#include "GameFixture.h"

namespace testing_support {

using nlohmann::json;

json sceneObject(int id, const std::string& name, JsonList components, JsonList children,
                 bool active) {
    return json{{"id", id},
                {"name", name},
                {"active", active},
                {"components", std::move(components)},
                {"children", std::move(children)}};
}

// The type is set last, so it replaces any "type" already among the fields.
json component(const std::string& type, json fields) {
    fields["type"] = type;
    return fields;
}

json binding(int target, const std::string& className, const std::string& op) {
    return json{{"target", target}, {"class", className}, {"op", op}};
}

// Adds "arg" to the shorter form; without an argument the key is absent, not null.
json binding(int target, const std::string& className, const std::string& op, json arg) {
    json b = binding(target, className, op);
    b["arg"] = std::move(arg);
    return b;
}

}  // namespace testing_support
