#pragma once
#include <string>

namespace platform {
class Engine;
}

namespace app {

// What a player's fingers do to the on-screen controls, and all the autoplay may do to the
// game: hold a button down, let it go, tap it. A button is named by its panel and its own
// name ("RoboControls/FireButton"); one that is not on screen takes no press.
class Fingers {
public:
    virtual ~Fingers() = default;
    virtual void press(const std::string& button) = 0;
    virtual void release(const std::string& button) = 0;
    virtual void tap(const std::string& button) = 0;
};

// Whether BUTTON is on screen and usable now: what a player sees.
bool buttonShown(const platform::Engine& engine, const std::string& button);
// Whether BUTTON is on screen and held down.
bool buttonHeld(const platform::Engine& engine, const std::string& button);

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
