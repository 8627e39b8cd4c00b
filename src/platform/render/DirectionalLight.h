#pragma once
#include "platform/core/ClassBuilder.h"
#include "platform/core/Component.h"

namespace platform {

class Engine;

// The sun of a scene: it shines along its object's forward axis and casts the shadows; the
// sky and the fog take its colours. A scene without one gets a clear midday.
class DirectionalLight : public Component {
public:
    static void describe(ClassBuilder<DirectionalLight>& c) {
        c.field("color", &DirectionalLight::color)
            .field("ambient", &DirectionalLight::ambient)
            .field("skyTop", &DirectionalLight::skyTop)
            .field("skyHorizon", &DirectionalLight::skyHorizon);
    }
    Vec3 color{1.0f, 0.96f, 0.88f};
    Vec3 ambient{0.42f, 0.45f, 0.52f};
    Vec3 skyTop{0.28f, 0.52f, 0.88f};
    Vec3 skyHorizon{0.78f, 0.86f, 0.94f};
};

// The light as the frame uses it: the scene's first active sun, or the midday default.
struct Lighting {
    Vec3 towardSun = glm::normalize(Vec3(0.45f, 0.85f, -0.3f));
    Vec3 color{1.0f, 0.96f, 0.88f};
    Vec3 ambient{0.42f, 0.45f, 0.52f};
    Vec3 skyTop{0.28f, 0.52f, 0.88f};
    Vec3 skyHorizon{0.78f, 0.86f, 0.94f};
};
Lighting sceneLighting(const Engine& engine);

}  // namespace platform
