#pragma once

namespace platform {

class UIButton;

// What a finger, a key or a script did to a button, after the hit test chose it.
enum class ButtonAction { Press, Release, Click };

// The recording of a run hears every action that took effect.
class ButtonRecorder {
public:
    virtual ~ButtonRecorder() = default;
    virtual void buttonActed(UIButton& button, ButtonAction action) = 0;
};

}  // namespace platform
