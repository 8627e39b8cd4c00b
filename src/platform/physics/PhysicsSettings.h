#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

// A scene's physics: its gravity and the layer pairs that never touch (layer ignoreA[i]
// with layer ignoreB[i]). Handed to the physics world each time it is enabled, which for
// a scene's settings is when the scene loads; a scene without one keeps the defaults.
class PhysicsSettings : public Component {
public:
    static void describe(ClassBuilder<PhysicsSettings>& c);

    Vec3 gravity = PhysicsWorld::defaultGravity();
    std::vector<int> ignoreA;
    std::vector<int> ignoreB;

    void onEnable() override;
};

}  // namespace platform
