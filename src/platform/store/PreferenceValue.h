#pragma once
#include <string>
#include <unordered_map>
#include <variant>

namespace platform {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::unordered_map<std::string, PreferenceValue>;

}  // namespace platform
