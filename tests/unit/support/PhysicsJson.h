#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "JsonList.h"
#include "platform/core/Math.h"

namespace testing_support {

// {"id", "name", "position", "components"} plus any keys of EXTRA (layer, tag, euler, children).
nlohmann::json placed(int id, const std::string& name, const platform::Vec3& position,
                      JsonList components, nlohmann::json extra = nlohmann::json::object());
nlohmann::json box(const platform::Vec3& size, bool trigger = false);
nlohmann::json sphere(float radius, bool trigger = false);

}  // namespace testing_support
