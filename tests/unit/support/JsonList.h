#pragma once
#include <nlohmann/json.hpp>
#include <vector>

namespace testing_support {

// The objects or components a helper puts in a JSON array. A braced list of one JSON value
// copies that value when it initialises a JSON parameter under clang, but makes an array of
// it under gcc; as a vector it is a list of one under both.
using JsonList = std::vector<nlohmann::json>;

}  // namespace testing_support
