#pragma once
#include <string>

namespace platform {
class Engine;
class SceneObject;
}

namespace app {

class Fingers;

// The level's buttons a player's thumbs work, by panel and name.
namespace buttons {
inline constexpr const char* skip = "Canvas/SkipButton";
inline constexpr const char* ok = "ObjectiveDialog/OkButton";
inline constexpr const char* revive = "GameFailDialog/ReviveButton";
inline constexpr const char* toRobot = "CarControls/ToRobotButton";
inline constexpr const char* toCar = "RoboControls/ToCarButton";
inline constexpr const char* accelerator = "DriveControls/AcceleratorButton";
inline constexpr const char* brake = "DriveControls/BrakeButton";
inline constexpr const char* reset = "DriveControls/ResetButton";
inline constexpr const char* steerLeft = "Steering/SteerLeftButton";
inline constexpr const char* steerRight = "Steering/SteerRightButton";
inline constexpr const char* fire = "RoboControls/FireButton";
inline constexpr const char* rocket = "RoboControls/RocketButton";
inline constexpr const char* grenade = "RoboControls/GrenadeButton";
inline constexpr const char* jump = "RoboControls/JumpButton";
inline constexpr const char* walk = "WalkPad/WalkForward";
inline constexpr const char* turnLeft = "TurnPad/TurnLeft";
inline constexpr const char* turnRight = "TurnPad/TurnRight";
}  // namespace buttons

// Holds BUTTON down or lets it go; the screen tells what is held, so a button that hid
// meanwhile was let go of.
void hold(const platform::Engine& engine, Fingers& fingers, const std::string& button, bool down);

// -1 left, 0 straight, 1 right, with the LEFT and RIGHT buttons. Each pad or steering
// button sets the turn when pressed and clears it when let go, so the other thumb lets go
// first.
void steer(const platform::Engine& engine, Fingers& fingers, int side, const char* left,
           const char* right);

// Taps past the intro and the objective; then the player's body in play, else none.
platform::SceneObject* bodyInPlay(platform::Engine& engine, Fingers& fingers);

}  // namespace app
