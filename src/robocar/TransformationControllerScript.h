#pragma once
#include "platform/core/Behaviour.h"

namespace game {

// The transformation buttons: each hides the body of the current form and shows the matching
// transformation model at its pose, whose animation ends by calling AnimControllerScript.
// Holds every reference the handover needs.
class TransformationControllerScript : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<TransformationControllerScript>& c);
    static void resetStatics();

    static inline platform::Ref<TransformationControllerScript> MyTranform;

    platform::ObjectRef Robo;
    platform::ObjectRef RoboAnim;
    platform::ObjectRef RoboCamera;
    platform::ObjectRef RoboControl;
    platform::ObjectRef Car;
    platform::ObjectRef CarAnim;
    platform::ObjectRef CarCamera;
    platform::ObjectRef CarControl;

    void start() override;

    void roboToVehicleClick();
    void vehicleToRoboClick();

private:
    void beginTransformation(const platform::ObjectRef& body, const platform::ObjectRef& model);
};

// Copies A's world pose to B: position first, then rotation.
void copyPose(const platform::ObjectRef& a, const platform::ObjectRef& b);
// Sets the bool "Far" on the animation controller of CAMERA.
void setFar(const platform::ObjectRef& camera, bool far);

}  // namespace game
