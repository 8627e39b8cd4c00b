#pragma once
#include "platform/core/Math.h"

namespace platform {

class Engine;

// A follow camera's line of sight to what it follows: a sphere swept from the followed point
// toward the wanted eye stops in front of static geometry, so the camera never goes into a
// wall; once the way is clear it eases back out rather than jumping.
class SightLine {
public:
    static constexpr float cameraRadius = 0.3f;
    static constexpr float easeOutSpeed = 6.0f;  // units per second back toward the wanted eye

    // Where the camera may stand this frame, on the way from FOLLOWED to WANTED.
    Vec3 clearEye(Engine& engine, const Vec3& followed, const Vec3& wanted);

private:
    float reach_ = -1.0f;  // how far out the camera stands; below 0 until the first frame
};

}  // namespace platform
