/*
 * Finishes a transformation between robot and car. The two event operations pass their objects to
 * handOver(), which swaps bodies and controls and points the level at the new body, then queue the
 * matching camera switch. The objects come from the TransformationControllerScript found in
 * start(); until it is found, or once it is gone, the operations do nothing.
 */
#include "robocar/AnimControllerScript.h"

#include "level/GameplayScript.h"
#include "platform/core/ClassBuilder.h"
#include "platform/packages/ThirdPersonCamera.h"
#include "platform/packages/VehicleCameraController.h"

namespace game {

namespace {

// Switches the T on OBJECT; an empty reference or an object without a T is passed over.
template <class T>
void enableOn(const platform::ObjectRef& object, bool enabled) {
    if (auto* follow = object ? object->getComponent<T>() : nullptr) follow->setEnabled(enabled);
}

}  // namespace

void AnimControllerScript::describe(platform::ClassBuilder<AnimControllerScript>& c) {
    c.op("roboToVehicleEvent", &AnimControllerScript::roboToVehicleEvent)
        .op("vehicleToRoboEvent", &AnimControllerScript::vehicleToRoboEvent)
        .op("vehicleToRobo", &AnimControllerScript::vehicleToRobo)
        .op("CarCamera", &AnimControllerScript::CarCamera)
        .op("RoboCamera", &AnimControllerScript::RoboCamera)
        .staticField("_Instance", &AnimControllerScript::_Instance)
        .resetStatics(&AnimControllerScript::resetStatics);
}

// Drops the static reference, which the next start() sets again.
void AnimControllerScript::resetStatics() { _Instance = {}; }

void AnimControllerScript::start() {
    _Instance = this;
    MyController = findComponent<TransformationControllerScript>();
    MyManager = findComponent<SceneManagerG>();
}

void AnimControllerScript::handOver(const platform::ObjectRef& model,
                                    const platform::ObjectRef& body,
                                    const platform::ObjectRef& hidden,
                                    const platform::ObjectRef& shown) {
    // The body takes its pose while still to be shown, so it does not appear at its old place
    // first.
    placeBeside(model, body);
    platform::setActive(model, false);
    platform::setActive(body, true);
    platform::setActive(hidden, false);
    // A level that ended during the transformation keeps its controls hidden.
    if (!GameplayScript::isGameComplete) platform::setActive(shown, true);
    // Runs even when the level is complete: only the controls are held back.
    followBody(body);
}

void AnimControllerScript::followBody(const platform::ObjectRef& body) {
    auto* manager = MyManager.get();
    if (!manager) return;
    // Set before the call below, so activeCar already names the new body when _MapController()
    // runs.
    manager->activeCar = body;
    manager->_MapController();
}

void AnimControllerScript::roboToVehicleEvent() {
    auto* controller = MyController.get();
    if (!controller) return;
    // RoboAnim is the model that has just played; the car takes over its pose, and the robot's
    // controls give way to the car's.
    handOver(controller->RoboAnim, controller->Car, controller->RoboControl,
             controller->CarControl);
    // Queued with no delay rather than called, so the camera changes after this event has
    // finished.
    invoke(&AnimControllerScript::CarCamera, 0.0);
}

void AnimControllerScript::vehicleToRoboEvent() {
    auto* controller = MyController.get();
    if (!controller) return;
    handOver(controller->CarAnim, controller->Robo, controller->CarControl,
             controller->RoboControl);
    invoke(&AnimControllerScript::RoboCamera, 0.0);
}

// The short form: the robot appears at once; controls, activeCar and the minimap stay.
void AnimControllerScript::vehicleToRobo() {
    auto* controller = MyController.get();
    if (!controller) return;
    // No transformation model is involved here: the robot takes its pose from the car itself,
    // which must happen before the car is hidden.
    placeBeside(controller->Car, controller->Robo);
    platform::setActive(controller->Car, false);
    platform::setActive(controller->Robo, true);
    invoke(&AnimControllerScript::RoboCamera, 0.0);
}

void AnimControllerScript::CarCamera() {
    auto* controller = MyController.get();
    if (!controller) return;
    setFar(controller->CarCamera, false);
    // The old follow script stops before the new one starts, so this switch never has both
    // enabled.
    enableOn<platform::ThirdPersonCamera>(controller->RoboCamera, false);
    enableOn<platform::VehicleCameraController>(controller->CarCamera, true);
}

void AnimControllerScript::RoboCamera() {
    auto* controller = MyController.get();
    if (!controller) return;
    setFar(controller->CarCamera, false);
    // The mirror of CarCamera(): the car's follow script stops first, then the robot's starts.
    enableOn<platform::VehicleCameraController>(controller->CarCamera, false);
    enableOn<platform::ThirdPersonCamera>(controller->RoboCamera, true);
}

}  // namespace game
