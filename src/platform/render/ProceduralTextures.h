#pragma once
#include <string>

#include "platform/render/TextureImage.h"

namespace platform {

// The pictures behind the texture names the scenes use: the police skins of car and robot
// (three sets, one per group of levels), roads with markings, conveyor belts, the sky's
// cloud cover and the props' pictures (ProceduralTexturesProps.h). Drawn in code, so the
// game ships no image files. None (0 × 0) for an unknown name.
TextureImage proceduralTexture(const std::string& name);

}  // namespace platform
