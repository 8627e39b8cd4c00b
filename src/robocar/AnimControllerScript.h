#pragma once
#include "level/SceneManagerG.h"
#include "platform/core/Behaviour.h"
#include "robocar/TransformationControllerScript.h"

namespace game {

// The end of a transformation, called by the transformation models' animation events: the
// other body takes the model's pose and is shown with its controls, the level follows it,
// and right after the event its camera takes over.
class AnimControllerScript : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<AnimControllerScript>& c);
    static void resetStatics();

    static inline platform::Ref<AnimControllerScript> _Instance;

    void start() override;

    void roboToVehicleEvent();
    void vehicleToRoboEvent();
    void vehicleToRobo();

private:
    void CarCamera();
    void RoboCamera();
    // Shows BODY at MODEL's pose and SHOWN's controls in place of HIDDEN's.
    void handOver(const platform::ObjectRef& model, const platform::ObjectRef& body,
                  const platform::ObjectRef& hidden, const platform::ObjectRef& shown);
    void followBody(const platform::ObjectRef& body);

    platform::Ref<TransformationControllerScript> MyController;
    platform::Ref<SceneManagerG> MyManager;
};

}  // namespace game
