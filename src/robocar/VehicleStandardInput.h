#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/packages/DrivenVehicle.h"

namespace game {

// Fills a vehicle's four inputs from the on-screen driving controls (or the device's tilt)
// at every physics step: smooths the steering, turns one throttle control into forward and
// reverse, and holds the car with full handbrake and left steer once the finish is reached.
class VehicleStandardInput : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<VehicleStandardInput>& c);

    platform::Ref<platform::DrivenVehicle> target;
    bool continuousForwardAndReverse = true;
    std::string steerAxis = "Horizontal";
    std::string throttleAndBrakeAxis = "Vertical";
    std::string resetVehicleKey = "Return";
    bool m_doReset = false;
    float MyRaceInput = 0.0f;
    float MySteerInput = 0.0f;
    float myhandbrakeinput = 0.0f;
    float steerInput = 0.0f;
    float handbrakeInput = 0.0f;
    float steeeer = 0.0f;
    // The development path: steer and throttle from the input axes instead of the controls.
    bool useAxes = false;
    // The car drives on at full throttle unless the brake is held (the player's setting,
    // switched on while the driving controls show).
    bool autoAccelerate = false;

    void start() override;
    void update() override;
    void fixedUpdate() override;

    void SetRaceInput(float value);
    void brakedown();
    void brakeup();
    void SetSteerInput(float value);
    void SetTilt();
    // The reset button: the same reset the key asks for, for a player with no keyboard.
    void ResetVehicle();

private:
    struct Controls {
        float steer, forward, reverse;
    };
    Controls controlsFromAxes() const;
    Controls controlsFromScreen();
    bool controlKeyHeld() const;
};

}  // namespace game
