#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

// Turns its object about a local axis at a constant rate while enabled (path vehicles' wheels).
class ContinuousSpinner : public Component {
public:
    static void describe(ClassBuilder<ContinuousSpinner>& c);
    Vec3 axis{1.0f, 0.0f, 0.0f};
    float degreesPerSecond = 360.0f;

    void update() override;
};

}  // namespace platform
