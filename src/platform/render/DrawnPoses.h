#pragma once
#include <unordered_map>

#include <glm/mat4x4.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Handle.h"

namespace platform {

class SceneObject;

// Physics moves bodies at 50 steps a second while the window draws at 60 frames: drawn where
// the last step put them, they would judder. This keeps every body's pose of its last two
// steps and draws it between them, as far as game time has run into the next step; what
// rides on a body (wheels, looks) moves with it. A body that game code moved since its last
// step is drawn where it is. Reads the scene, never changes it.
class DrawnPoses : public FrameService {
public:
    explicit DrawnPoses(const Engine& engine) : engine_(engine) {}
    void fixedStep(double seconds) override;
    void sceneUnloading() override { poses_.clear(); }

    // The matrix taking OBJECT's true pose to its drawn one: the identity unless it is, or
    // rides on, a body caught between steps.
    glm::mat4 correction(const SceneObject& object) const;

private:
    struct StepPoses {
        Vec3 previousPosition;
        Quat previousRotation;
        Vec3 position;
        Quat rotation;
    };
    const Engine& engine_;
    std::unordered_map<ObjectId, StepPoses> poses_;
};

}  // namespace platform
