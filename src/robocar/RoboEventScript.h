#pragma once
#include "platform/core/Behaviour.h"
#include "platform/packages/ProjectileLauncher.h"

namespace game {

// The robot's rocket launcher as the scene's events reach it, and the button on its object.
class RoboEventScript : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<RoboEventScript>& c);

    platform::Ref<platform::ProjectileLauncher> MyRocketHandler;

    void FireDownRocket();
    void FireupRocket();
    void ActiveBtn();
};

}  // namespace game
