#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace platform {

// Reads the "objects" array of a scene file one entry at a time: each entry is handed over as
// soon as it is parsed and dropped once TAKE returns, so a large file is never held parsed
// whole. Raises LoadError naming SOURCE for text that is nested too deep or is not JSON, for a
// file that is not an object with one "objects" array, and for whatever TAKE raises; entries
// handed over before an error stay handed over.
void readSceneObjects(std::string_view text, const std::string& source,
                      const std::function<void(nlohmann::json&)>& take);

}  // namespace platform
