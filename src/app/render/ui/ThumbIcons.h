#pragma once
#include <optional>
#include <string>

#include "app/render/ui/SpriteLooks.h"

namespace app {

// The thumb controls' looks: the round see-through button and its pressed look, the stick
// and its knob, and the white icons drawn on them. None for any other name.
std::optional<SpriteLook> thumbLook(const std::string& name);

}  // namespace app
