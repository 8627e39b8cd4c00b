#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace game {

// A path traffic vehicle: it stops for the player and enemies in its trigger volume, drives
// on 4 s after one leaves, and turns into debris when wrecked.
class TrafficHandlerScript : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<TrafficHandlerScript>& c);

    std::string pieces;

    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;

    platform::Sequence Resume();
    void TrafficDestroy();

private:
    void setWheelsTurning(bool turning);
};

}  // namespace game
