#pragma once
#include <string>

#include "platform/core/Component.h"

namespace platform {

class RigidBody;

// The third-person character package's walking body: on the character's rigid body (an
// upright capsule), every physics step it turns by the turn input and, while its feet are on
// the ground, walks along its facing by the walk input; gravity keeps its own way. It stands
// upright whatever pushes it. A held (kinematic) body neither walks nor turns. The bool
// `walkParameter` of an animation controller on the same object tells whether it walks.
class WalkingBody : public Component {
public:
    static void describe(ClassBuilder<WalkingBody>& c);

    float walkSpeed = 4.0f;    // units per second at full walk input
    float turnSpeed = 120.0f;  // degrees per second at full turn input
    float groundProbe = 0.3f;  // how far below its feet the ground still counts
    std::string walkParameter = "Walk";

    // -1 to 1: backward to forward, left to right. Values that are not finite are ignored.
    void SetWalkInput(float value);
    void SetTurnInput(float value);
    float walkInput() const { return walk_; }
    float turnInput() const { return turn_; }
    bool grounded() const { return grounded_; }

    void onDisable() override;
    void driveBody() override;

private:
    RigidBody* body() const;
    bool feetOnGround() const;
    void showWalking(bool walking);

    float walk_ = 0.0f;
    float turn_ = 0.0f;
    bool grounded_ = false;
};

}  // namespace platform
