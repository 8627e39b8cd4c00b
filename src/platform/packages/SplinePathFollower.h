#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

// Moves its object along a path of points at a constant speed, facing the way it goes.
// The path is a closed loop when `loop` is set, else the object stops at the last point.
class SplinePathFollower : public Component {
public:
    static void describe(ClassBuilder<SplinePathFollower>& c);

    std::vector<Vec3> points;
    float speed = 5.0f;
    bool loop = true;

    // Stops until resumed; after RESUMEAFTER seconds of game time it resumes by itself,
    // and 0 means it waits for Resume.
    void Pause(float resumeAfter);
    void Resume();
    bool paused() const { return paused_; }

    void start() override;
    void update() override;

private:
    Vec3 pointAt(float distance, Vec3& direction) const;
    float pathLength() const;
    bool paused_ = false;
    float resumeIn_ = 0.0f;
    float travelled_ = 0.0f;
};

}  // namespace platform
