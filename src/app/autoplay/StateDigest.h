#pragma once
#include <cstdint>

namespace platform {
class Engine;
}

namespace app {

// A digest of every object's name, activity and local pose, bit for bit: two runs that end
// with the same digest ended in the same state.
std::uint64_t stateDigest(const platform::Engine& engine);

}  // namespace app
