#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/render/Material.h"

namespace platform {

// Draws a mesh of the procedural set with a material.
class MeshRenderer : public Component {
public:
    static void describe(ClassBuilder<MeshRenderer>& c);
    std::string mesh = "cube";
    Ref<Material> material;
};

}  // namespace platform
