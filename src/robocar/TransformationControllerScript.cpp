/*
 * Changes the player between robot and car by way of a transformation model. A click picks one of
 * two static Change records and hands it to request(), which either begins the change or stores it
 * in `waiting_` and shows the cue. While one is stored, update() tests for room each frame and
 * sends it through request() again once there is some. Beginning a change hides the old body and
 * shows the model; the next body is not switched on here but has to be placed and shown when the
 * model is done.
 */
#include "robocar/TransformationControllerScript.h"

#include "level/GameplayScript.h"
#include "platform/anim/Animator.h"
#include "platform/core/ClassBuilder.h"
#include "platform/packages/VehicleCameraController.h"
#include "platform/physics/RigidBody.h"
#include "robocar/FreePlacement.h"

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
        .field("NoRoomCue", &TransformationControllerScript::NoRoomCue)
        .op("roboToVehicleClick", &TransformationControllerScript::roboToVehicleClick)
        .op("vehicleToRoboClick", &TransformationControllerScript::vehicleToRoboClick)
        .staticField("MyTranform", &TransformationControllerScript::MyTranform)
        .resetStatics(&TransformationControllerScript::resetStatics);
}

// Drops the shared reference, so it can't point to an instance from an earlier run.
void TransformationControllerScript::resetStatics() { MyTranform = {}; }

void copyPose(const platform::ObjectRef& a, const platform::ObjectRef& b) {
    if (!a || !b) return;
    b->setPosition(a->position());
    b->setRotation(a->rotation());
}

// The pose is copied first, and then only the position is corrected. If no free place is found,
// the body stays exactly where the model stands.
void placeBeside(const platform::ObjectRef& model, const platform::ObjectRef& body) {
    if (!model || !body) return;
    copyPose(model, body);
    if (const auto free = nearestFreePosition(*body.get(), model->position(), model->rotation()))
        body->setPosition(*free);
}

void setFar(const platform::ObjectRef& camera, bool far) {
    if (auto* animator = camera ? camera->getComponent<platform::Animator>() : nullptr)
        animator->SetBool("Far", far);
}

// Publishes this instance through the static reference, so other code can reach the handover's
// objects without searching for them.
void TransformationControllerScript::start() {
    MyTranform = this;
    if (auto* follow =
            CarCamera ? CarCamera->getComponent<platform::VehicleCameraController>() : nullptr)
        follow->setEnabled(true);
}

// The members name, in order, the body to hide, the model to show and the body that will need
// room. Here Robo is hidden, RoboAnim plays, and the space is tested for Car.
const TransformationControllerScript::Change TransformationControllerScript::toVehicle{
    &TransformationControllerScript::Robo, &TransformationControllerScript::RoboAnim,
    &TransformationControllerScript::Car};
const TransformationControllerScript::Change TransformationControllerScript::toRobo{
    &TransformationControllerScript::Car, &TransformationControllerScript::CarAnim,
    &TransformationControllerScript::Robo};

void TransformationControllerScript::roboToVehicleClick() { request(toVehicle); }

void TransformationControllerScript::vehicleToRoboClick() { request(toRobo); }

void TransformationControllerScript::request(const Change& change) {
    if (!hasRoom(change)) {
        // One change can wait at a time; a later request without room replaces it. Storing the
        // address is sound because the records are static.
        waiting_ = &change;
        platform::setActive(NoRoomCue, true);
        return;
    }
    // Clears `waiting_` and the cue even when nothing waited. `change` stays usable afterwards, as
    // it refers to the static record and not to `waiting_`.
    stopWaiting();
    // Both directions set "Far" on the robot's camera.
    setFar(RoboCamera, true);
    beginTransformation(this->*change.body, this->*change.model);
}

// Tests the next body's shape at the current body's pose. Only whether a place exists counts, and
// the position found is dropped. A missing reference counts as room, so it can't leave a change
// waiting for ever.
bool TransformationControllerScript::hasRoom(const Change& change) const {
    const platform::SceneObject* body = (this->*change.body).get();
    const platform::SceneObject* next = (this->*change.next).get();
    if (!body || !next) return true;
    return nearestFreePosition(*next, body->position(), body->rotation()).has_value();
}

// A waiting change goes ahead once the body has moved to where there is room; it lapses when
// the body is gone (a death, the other form) or the level is over.
void TransformationControllerScript::update() {
    if (!waiting_) return;
    const platform::SceneObject* body = (this->*waiting_->body).get();
    if (!body || !body->activeInHierarchy() || GameplayScript::isGameComplete) {
        stopWaiting();
        return;
    }
    if (hasRoom(*waiting_)) request(*waiting_);
}

void TransformationControllerScript::stopWaiting() {
    waiting_ = nullptr;
    platform::setActive(NoRoomCue, false);
}

void TransformationControllerScript::beginTransformation(const platform::ObjectRef& body,
                                                         const platform::ObjectRef& model) {
    // The model gets its pose before it is switched on, so it first appears where the body stood.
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
