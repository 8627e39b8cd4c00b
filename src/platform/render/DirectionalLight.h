#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Engine;

// The sun of a scene: it shines along its object's forward axis and casts the shadows; the
// sky above and the ground below light what it does not (their colours are the light they
// give), and the fog takes the sky's horizon. A scene of levels side by side gives each level
// its own sun, lighting what is within REACH of its object; a scene without one gets a clear
// midday.
class DirectionalLight : public Component {
public:
    static void describe(ClassBuilder<DirectionalLight>& c);
    Vec3 color{0.8f, 0.77f, 0.7f};
    Vec3 ambient{0.46f, 0.5f, 0.58f};  // from the sky, on faces turned up
    Vec3 groundLight{0.3f, 0.29f, 0.27f};  // bounced off the ground, on faces turned down
    Vec3 skyTop{0.28f, 0.52f, 0.88f};
    Vec3 skyHorizon{0.78f, 0.86f, 0.94f};
    float fogStart = 0.0f;  // 0: a tenth of the camera's far clip
    float fogEnd = 0.0f;    // 0: half the camera's far clip
    float reach = 0.0f;     // 0: everywhere
};

// The light as the frame uses it: the first active sun whose reach holds the eye, or the
// midday default.
struct Lighting {
    Vec3 towardSun = glm::normalize(Vec3(0.45f, 0.85f, -0.3f));
    Vec3 color{0.8f, 0.77f, 0.7f};
    Vec3 ambient{0.46f, 0.5f, 0.58f};
    Vec3 groundLight{0.3f, 0.29f, 0.27f};
    Vec3 skyTop{0.28f, 0.52f, 0.88f};
    Vec3 skyHorizon{0.78f, 0.86f, 0.94f};
    float fogStart = 0.0f;
    float fogEnd = 0.0f;
};
Lighting sceneLighting(const Engine& engine, const Vec3& eye);

}  // namespace platform
