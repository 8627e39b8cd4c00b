#pragma once
#include <optional>
#include <string>

#include "app/render/ui/SpriteLooks.h"

namespace app {

// The looks of the level's screen beyond its buttons: the minimap's checkpoint and finish
// marks, the crosshair and the red edge a hit flashes. None for any other name.
std::optional<SpriteLook> hudLook(const std::string& name);

}  // namespace app
