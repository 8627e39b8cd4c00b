#pragma once
#include <string>

#include "app/autoplay/Fingers.h"

namespace platform {
class Engine;
}

namespace app {

// Fingers that work the buttons through their desktop keys, posted to the run's input like
// a keyboard's: the game hears them at the next frame's start, and only a button that is on
// screen answers its key.
class KeyFingers : public Fingers {
public:
    explicit KeyFingers(platform::Engine& engine) : engine_(engine) {}
    void press(const std::string& button) override;
    void release(const std::string& button) override;
    void tap(const std::string& button) override;

private:
    void post(const std::string& button, bool down);
    platform::Engine& engine_;
};

}  // namespace app
