/*
 * Collects driving input between physics steps and hands it to the vehicle in fixedUpdate(). The
 * setters only store values, with throttle and brake sharing the signed MyRaceInput, and a reset
 * is held in `m_doReset` until a step carries it out. Each step takes a Controls value from the
 * axes or the screen, applies automatic throttle and the finish state, and then uses the vehicle's
 * speed to decide whether a pedal means throttle or brake.
 */
#include "robocar/VehicleStandardInput.h"

#include <algorithm>
#include <cmath>

#include "level/CompleteFailScript.h"
#include "platform/core/ClassBuilder.h"
#include "platform/input/Input.h"

namespace game {

void VehicleStandardInput::describe(platform::ClassBuilder<VehicleStandardInput>& c) {
    c.field("target", &VehicleStandardInput::target)
        .field("continuousForwardAndReverse", &VehicleStandardInput::continuousForwardAndReverse)
        .field("steerAxis", &VehicleStandardInput::steerAxis)
        .field("throttleAndBrakeAxis", &VehicleStandardInput::throttleAndBrakeAxis)
        .field("resetVehicleKey", &VehicleStandardInput::resetVehicleKey)
        .field("m_doReset", &VehicleStandardInput::m_doReset)
        .field("MyRaceInput", &VehicleStandardInput::MyRaceInput)
        .field("MySteerInput", &VehicleStandardInput::MySteerInput)
        .field("myhandbrakeinput", &VehicleStandardInput::myhandbrakeinput)
        .field("steerInput", &VehicleStandardInput::steerInput)
        .field("handbrakeInput", &VehicleStandardInput::handbrakeInput)
        .field("steeeer", &VehicleStandardInput::steeeer)
        .field("useAxes", &VehicleStandardInput::useAxes)
        .field("autoAccelerate", &VehicleStandardInput::autoAccelerate)
        .op("SetRaceInput", &VehicleStandardInput::SetRaceInput)
        .op("brakedown", &VehicleStandardInput::brakedown)
        .op("brakeup", &VehicleStandardInput::brakeup)
        .op("SetSteerInput", &VehicleStandardInput::SetSteerInput)
        .op("SetTilt", &VehicleStandardInput::SetTilt)
        .op("ResetVehicle", &VehicleStandardInput::ResetVehicle);
}

// Clears the stored controls, so values set on these fields beforehand don't last past the start.
void VehicleStandardInput::start() {
    MyRaceInput = 0.0f;
    MySteerInput = 0.0f;
    myhandbrakeinput = 0.0f;
}

void VehicleStandardInput::update() {
    auto* input = engine().service<platform::Input>();
    // The key is read per frame and remembered, because a press could fall in a frame that has no
    // physics step.
    if (target && input && input->keyPressed(resetVehicleKey)) m_doReset = true;
}

// Inputs that are not finite are ignored: the control keeps its last good value.
void VehicleStandardInput::SetRaceInput(float value) {
    if (std::isfinite(value)) MyRaceInput = value;
}

// The brake takes over the shared throttle value: -1 becomes reverse 1 and forward 0. Letting go
// sets 0, so an earlier throttle doesn't come back by itself.
void VehicleStandardInput::brakedown() { MyRaceInput = -1.0f; }

void VehicleStandardInput::brakeup() { MyRaceInput = 0.0f; }

void VehicleStandardInput::SetSteerInput(float value) {
    if (std::isfinite(value)) MySteerInput = value;
}

void VehicleStandardInput::SetTilt() {
    auto* input = engine().service<platform::Input>();
    if (input && std::isfinite(input->acceleration().x)) MySteerInput = input->acceleration().x;
}

// Needs no target: the request waits until a step finds one, and several requests before that step
// make one reset.
void VehicleStandardInput::ResetVehicle() { m_doReset = true; }

VehicleStandardInput::Controls VehicleStandardInput::controlsFromAxes() const {
    auto* input = engine().service<platform::Input>();
    const float steer = input ? input->axis(steerAxis) : 0.0f;
    const float a = input ? input->axis(throttleAndBrakeAxis) : 0.0f;
    // Splits the signed axis into two pedals, of which at least one is 0: -0.4 gives forward 0 and
    // reverse 0.4.
    return {std::clamp(steer, -1.0f, 1.0f), std::clamp(a, 0.0f, 1.0f), std::clamp(-a, 0.0f, 1.0f)};
}

VehicleStandardInput::Controls VehicleStandardInput::controlsFromScreen() {
    // A steer state gone bad (not finite) starts again from straight ahead.
    if (!std::isfinite(steeeer)) steeeer = 0.0f;
    // A step's share of the way to the wanted steering: the step length × 1.0 per second.
    const float k =
        std::clamp(static_cast<float>(platform::Engine::fixedStepSeconds) * 1.0f, 0.0f, 1.0f);
    // `steeeer` carries over between steps, so the steering eases in. With a step of 0.02 s and a
    // wanted 1, it goes from 0 to 0.02, then 0.0396.
    steeeer = steeeer + (MySteerInput - steeeer) * k;
    return {std::clamp(steeeer, -1.0f, 1.0f), std::clamp(MyRaceInput, 0.0f, 1.0f),
            std::clamp(-MyRaceInput, 0.0f, 1.0f)};
}

bool VehicleStandardInput::controlKeyHeld() const {
    auto* input = engine().service<platform::Input>();
    return input && (input->keyHeld("Left Ctrl") || input->keyHeld("Right Ctrl"));
}

void VehicleStandardInput::fixedUpdate() {
    platform::DrivenVehicle* vehicle = target.get();
    if (!vehicle) return;
    Controls c = useAxes ? controlsFromAxes() : controlsFromScreen();
    // Any reverse at all cancels the automatic throttle, or the car would drive against its own
    // brake.
    if (autoAccelerate && c.reverse <= 0.0f) c.forward = 1.0f;
    steerInput = c.steer;
    if (CompleteFailScript::iscomplete) {
        steerInput = -1.0f;
        handbrakeInput = 1.0f;
    } else {
        handbrakeInput = myhandbrakeinput;
    }

    const float v = vehicle->forwardSpeed();
    float throttle = 0.0f;
    float brake = 0.0f;
    if (continuousForwardAndReverse) {
        // The reverse pedal brakes while the car rolls forward and drives it backwards once it has
        // nearly stopped. At speed 5 with reverse 1, brake is 1 until the speed falls to 0.1, and
        // then throttle becomes -1. The band around zero keeps tiny speeds from flipping the
        // choice.
        if (v > 0.1f) {
            throttle = c.forward;
            brake = c.reverse;
        } else if (c.reverse > 0.1f) {
            throttle = -c.reverse;
        } else if (c.forward <= 0.1f) {
            // neither pedal: coast
        } else if (v < -0.1f) {
            brake = c.forward;  // still rolling back: stop first
        } else {
            throttle = c.forward;
        }
    } else if (controlKeyHeld()) {
        // In this mode the car reverses only while a control key is held; the forward pedal and
        // the brake then have no effect.
        throttle = -c.reverse;
    } else {
        throttle = c.forward;
        brake = c.reverse;
    }

    vehicle->drive(steerInput, throttle, brake, handbrakeInput);
    // Cleared once done, so one request resets the vehicle once and not at every step.
    if (m_doReset) {
        vehicle->resetVehicle();
        m_doReset = false;
    }
}

}  // namespace game
