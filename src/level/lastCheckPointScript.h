#pragma once
#include <optional>

#include "level/SceneManagerG.h"
#include "platform/core/Behaviour.h"

namespace game {

// A checkpoint trigger: each time the player crosses it, the pose of the level's car is
// stored for the fall zones and the revive to put the car back there.
class lastCheckPointScript : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<lastCheckPointScript>& c);
    static void resetStatics();

    // The checkpoint store, shared by every checkpoint and kept across scene loads.
    static inline platform::Vec3 positionVar{0.0f};
    static inline platform::Quat rotationVar{0.0f, 0.0f, 0.0f, 0.0f};

    // The stored local pose when a checkpoint of LEVEL stored it; none before the first
    // checkpoint of that level, however many poses earlier levels left behind.
    static std::optional<platform::Pose> storedPoseFor(int level);

    platform::ObjectRef currentCar;
    platform::Ref<SceneManagerG> Handler;

    void start() override;
    void onTriggerEnter(platform::Collider& other) override;

private:
    // The level whose checkpoint filled the store; 0 while it holds no pose of any level.
    static inline int storedLevel = 0;
};

}  // namespace game
