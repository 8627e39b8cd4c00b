#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

namespace game {

// The intro's skip button: cuts the intro cameras and goes straight to the objective.
class skipButtonScript : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<skipButtonScript>& c);

    std::vector<platform::ObjectRef> AnimaionsCameras;
    platform::ObjectRef skipButton;
    platform::ObjectRef objectiveDia;

    void SkipButton();
};

}  // namespace game
