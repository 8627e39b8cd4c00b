#pragma once
#include "platform/input/InputEvent.h"

namespace platform {

class Input;

// The recording of a run hears every event as step 1 applies it.
class InputRecorder {
public:
    virtual ~InputRecorder() = default;
    virtual void inputApplied(const InputEvent& event) = 0;
};

// A replay supplies each frame's events itself, at step 1, through Input::apply.
class InputPlayback {
public:
    virtual ~InputPlayback() = default;
    virtual void supplyFrame(Input& input) = 0;
};

}  // namespace platform
