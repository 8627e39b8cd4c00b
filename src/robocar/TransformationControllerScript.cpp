/*
 * Starts the swap between robot and car: a button press lines the transformation model up with the
 * body now in play, stops that body, hides it and shows the model. Both button handlers run
 * through beginTransformation and differ only in the pair of objects they pass. On start the
 * running instance is published in the static MyTranform, which resetStatics empties again. The
 * two free functions treat a missing object as nothing to do.
 */
#include "robocar/TransformationControllerScript.h"

#include "platform/anim/Animator.h"
#include "platform/packages/VehicleCameraController.h"
#include "platform/physics/RigidBody.h"

namespace game {

void TransformationControllerScript::describe(
    platform::ClassBuilder<TransformationControllerScript>& c) {
    c.field("Robo", &TransformationControllerScript::Robo)
        .field("RoboAnim", &TransformationControllerScript::RoboAnim)
        .field("RoboCamera", &TransformationControllerScript::RoboCamera)
        .field("RoboControl", &TransformationControllerScript::RoboControl)
        .field("Car", &TransformationControllerScript::Car)
        .field("CarAnim", &TransformationControllerScript::CarAnim)
        .field("CarCamera", &TransformationControllerScript::CarCamera)
        .field("CarControl", &TransformationControllerScript::CarControl)
        .op("roboToVehicleClick", &TransformationControllerScript::roboToVehicleClick)
        .op("vehicleToRoboClick", &TransformationControllerScript::vehicleToRoboClick)
        .staticField("MyTranform", &TransformationControllerScript::MyTranform)
        .resetStatics(&TransformationControllerScript::resetStatics);
}

// A static outlives the object it refers to, so it has to be emptied by hand; describe registers
// this function for that.
void TransformationControllerScript::resetStatics() { MyTranform = {}; }

void copyPose(const platform::ObjectRef& a, const platform::ObjectRef& b) {
    if (!a || !b) return;
    b->setPosition(a->position());
    b->setRotation(a->rotation());
}

void setFar(const platform::ObjectRef& camera, bool far) {
    if (auto* animator = camera ? camera->getComponent<platform::Animator>() : nullptr)
        animator->SetBool("Far", far);
}

void TransformationControllerScript::start() {
    // An instance that starts later takes the place of an earlier one here.
    MyTranform = this;
    if (auto* follow =
            CarCamera ? CarCamera->getComponent<platform::VehicleCameraController>() : nullptr)
        follow->setEnabled(true);
}

// Both directions set "Far" on the robot's camera.
void TransformationControllerScript::roboToVehicleClick() {
    setFar(RoboCamera, true);
    beginTransformation(Robo, RoboAnim);
}

void TransformationControllerScript::vehicleToRoboClick() {
    setFar(RoboCamera, true);
    beginTransformation(Car, CarAnim);
}

void TransformationControllerScript::beginTransformation(const platform::ObjectRef& body,
                                                         const platform::ObjectRef& model) {
    // The model is posed before it is activated, so that it does not show for a moment at the
    // place of its last use.
    copyPose(body, model);
    // The hidden body would carry its speed into its next appearance.
    if (auto* rigid = body ? body->getComponent<platform::RigidBody>() : nullptr) {
        rigid->setVelocity(platform::Vec3(0.0f));
        rigid->setAngularVelocity(platform::Vec3(0.0f));
    }
    platform::setActive(body, false);
    platform::setActive(model, true);
}

}  // namespace game
