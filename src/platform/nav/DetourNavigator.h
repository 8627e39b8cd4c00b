#pragma once
#include <memory>

#include "platform/nav/Navigator.h"

namespace platform {

// The navigator of play: a mesh carved from the level's ground, and a crowd of agents
// that plan their paths over it and steer round each other.
std::unique_ptr<Navigator> makeDetourNavigator();

}  // namespace platform
