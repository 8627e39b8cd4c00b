#pragma once
#include <nlohmann/json.hpp>

namespace platform {

class ClassRegistry;

// What scene data may name: {"Class": {"field": "type", ...}, ...} for every registered
// class. The scene generator checks its output against a committed copy of it.
nlohmann::json classSchema(const ClassRegistry& registry);

}  // namespace platform
