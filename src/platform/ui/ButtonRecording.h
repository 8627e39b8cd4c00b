#pragma once

namespace platform {

class UIButton;
class UIStick;
struct StickGrip;

// What a finger, a key or a script did to a button, after the hit test chose it.
enum class ButtonAction { Press, Release, Click };

// The recording of a run hears every action that took effect, and every new grip a finger
// takes on a stick.
class ButtonRecorder {
public:
    virtual ~ButtonRecorder() = default;
    virtual void buttonActed(UIButton& button, ButtonAction action) = 0;
    virtual void stickHeld(UIStick& stick, const StickGrip& grip) = 0;
};

}  // namespace platform
