#pragma once
#include <string>

namespace platform {
class Engine;
class UIButton;
}  // namespace platform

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

// The button at BUTTON whose object is active in the hierarchy, or null.
platform::UIButton* shownButton(const platform::Engine& engine, const std::string& button);
// Whether BUTTON is on screen and usable now: what a player sees.
bool buttonShown(const platform::Engine& engine, const std::string& button);
// Whether BUTTON is on screen and held down.
bool buttonHeld(const platform::Engine& engine, const std::string& button);

}  // namespace app
