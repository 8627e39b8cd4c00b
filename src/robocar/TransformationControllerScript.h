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
    // Shown while a change waits for room beside the body (a wall, a low deck in the way).
    platform::ObjectRef NoRoomCue;

    void start() override;
    void update() override;

    void roboToVehicleClick();
    void vehicleToRoboClick();
    bool waitingForRoom() const { return waiting_ != nullptr; }

private:
    struct Change {
        const platform::ObjectRef TransformationControllerScript::*body;
        const platform::ObjectRef TransformationControllerScript::*model;
        const platform::ObjectRef TransformationControllerScript::*next;
    };
    static const Change toVehicle;
    static const Change toRobo;

    // The change goes ahead only where the next body has room; otherwise it waits.
    void request(const Change& change);
    bool hasRoom(const Change& change) const;
    void beginTransformation(const platform::ObjectRef& body, const platform::ObjectRef& model);
    void stopWaiting();

    const Change* waiting_ = nullptr;
};

// Copies A's world pose to B: position first, then rotation.
void copyPose(const platform::ObjectRef& a, const platform::ObjectRef& b);
// Puts BODY where MODEL stands, or at the nearest place beside it that is clear of walls.
void placeBeside(const platform::ObjectRef& model, const platform::ObjectRef& body);
// Sets the bool "Far" on the animation controller of CAMERA.
void setFar(const platform::ObjectRef& camera, bool far);

}  // namespace game
