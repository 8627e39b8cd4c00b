#pragma once
#include <SDL_events.h>
#include <SDL_sensor.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/render/UiPass.h"

namespace platform {
class Engine;
class Input;
class PointerInput;
}  // namespace platform

namespace app {

// Where every window event the window does not keep for itself (closing, resizing) goes:
// pointers, fingers, keys, pads and the accelerometer, handed to the game's input in the
// window's pixels. Pads press the keys the keyboard does, so they reach the game through the
// same on-screen buttons.
class InputFeed {
public:
    // Opens the game controllers and the accelerometer present now; pads plugged in later
    // arrive as events.
    InputFeed();
    ~InputFeed();
    InputFeed(const InputFeed&) = delete;
    InputFeed& operator=(const InputFeed&) = delete;

    void feed(const SDL_Event& event, platform::Engine& engine, const Viewport& viewport);

    // A stick or trigger past this holds its arrow key; back under half of it lets go.
    static constexpr Sint16 stickPressed = 16000;
    static constexpr Sint16 stickLetGo = 8000;

private:
    // What holds a pad's key down: one of its axes, or one of its buttons.
    using Source = int;
    void feedDevices(const SDL_Event& event, platform::Input& input);
    void stickKeys(const SDL_ControllerAxisEvent& e, platform::Input& input);
    // A pad's key is held while any of its sources holds it (the stick and the pad's arrow
    // both hold "Up"); the game hears the first press and the last let-go.
    void hold(platform::Input& input, SDL_JoystickID pad, const char* key, Source source,
              bool held);
    void padRemoved(SDL_JoystickID pad, platform::Input& input);

    std::map<std::pair<SDL_JoystickID, std::string>, std::set<Source>> padHolds_;
    std::vector<SDL_GameController*> pads_;
    std::vector<SDL_Sensor*> sensors_;
};

}  // namespace app
