#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

// A material, shared by every renderer that refers to it: changing its main texture
// changes all of them. Lives on an object of its own in the scene.
class Material : public Component {
public:
    static void describe(ClassBuilder<Material>& c);
    std::string mainTexture;
    Vec3 color{1.0f};
    Vec3 emission{0.0f};  // light of its own, added whatever lights it (a lamp, a lit window)
    Vec3 textureOffset{0.0f};  // x, y of "_MainTex"; z unused
};

}  // namespace platform
