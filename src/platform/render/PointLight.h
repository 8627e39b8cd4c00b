#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

// A lamp's light: it brightens what lies within RANGE of its object, most at the middle, and
// nothing at the edge. Only the nearest few of a scene's lamps light a frame.
class PointLight : public Component {
public:
    static void describe(ClassBuilder<PointLight>& c);
    Vec3 color{1.0f, 0.8f, 0.5f};
    float range = 10.0f;
};

}  // namespace platform
