/*
 * Turns SDL events into the game's input: the mouse and fingers go to PointerInput in drawing
 * pixels, while keys, controllers and the accelerometer are posted to platform::Input.
 * InputFeed::feed offers each event to both halves, and each half ignores the types it does not
 * handle. Controller buttons and axes meet in hold, which remembers per pad and key which sources
 * press it, so overlapping sources give one press and one release. Opened pads and sensors are
 * owned here until they are unplugged or the feed is destroyed.
 */
#include "app/window/InputFeed.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/PointerInput.h"

namespace app {

namespace {

using platform::PointerInput;
using platform::input::KeyChanged;

// The stick and the pad's arrows drive or walk, A fires, X is the rocket, Y transforms, B and
// Start pause or go back.
const char* padKey(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "Space";
        case SDL_CONTROLLER_BUTTON_X:
            return "R";
        case SDL_CONTROLLER_BUTTON_Y:
            return "T";
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_START:
            return "Escape";
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "Up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "Down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "Left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "Right";
        default:
            // Null makes feedDevices drop the button, so a shoulder button, for example, posts
            // nothing.
            return nullptr;
    }
}

// Buttons and axes are told apart as sources of a held key.
constexpr int buttonSource = 1000;

// W, A, S and D are the arrows for the left hand; a phone's back key is Escape, the game's Back.
std::string keyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_AC_BACK:
            return "Escape";
        case SDLK_w:
            return "Up";
        case SDLK_a:
            return "Left";
        case SDLK_s:
            return "Down";
        case SDLK_d:
            return "Right";
        default:
            // SDL's names ("Space", "R", "Left") are the spelling padKey uses too, so a pad and
            // the keyboard press the same keys. Returning a std::string copies the text out of
            // SDL's buffer, which a later call may overwrite.
            return SDL_GetKeyName(key);
    }
}

// Window coordinates to the drawing's pixels (they differ on high-density screens).
void toPixels(Uint32 windowId, const Viewport& viewport, float& x, float& y) {
    int width = 0, height = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId))
        SDL_GetWindowSize(window, &width, &height);
    // An unknown window or a zero size leaves the point as it was and avoids dividing by zero.
    // With a window 800 wide and a drawing 1600 wide, x = 100 becomes 200.
    if (width > 0 && height > 0) {
        x *= static_cast<float>(viewport.width) / static_cast<float>(width);
        y *= static_cast<float>(viewport.height) / static_cast<float>(height);
    }
}

void feedPointer(const SDL_Event& event, PointerInput& pointers, const Viewport& viewport) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // A touch screen's own mouse copies of fingers come as fingers already.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return;
            float x = static_cast<float>(event.button.x), y = static_cast<float>(event.button.y);
            toPixels(event.button.windowID, viewport, x, y);
            if (event.type == SDL_MOUSEBUTTONDOWN)
                pointers.down(PointerInput::mouseFinger, x, y);
            else
                pointers.up(PointerInput::mouseFinger, x, y);
            return;
        }
        case SDL_MOUSEMOTION: {
            // Motion counts only while the left button is down, so plain hovering moves no
            // pointer.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK))
                return;
            float x = static_cast<float>(event.motion.x), y = static_cast<float>(event.motion.y);
            toPixels(event.motion.windowID, viewport, x, y);
            pointers.move(PointerInput::mouseFinger, x, y);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The mouse's own finger copies (when asked for by hint) are the mouse already.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            // SDL gives finger positions as fractions of the window, so they scale straight by the
            // viewport without toPixels: 0.5 on a viewport 1920 wide is 960.
            const float x = event.tfinger.x * static_cast<float>(viewport.width);
            const float y = event.tfinger.y * static_cast<float>(viewport.height);
            // The mask keeps the low 31 bits of SDL's 64-bit id: never negative, and the same for
            // one finger's down, motion and up.
            const auto finger =
                static_cast<PointerInput::FingerId>(event.tfinger.fingerId & 0x7fffffff);
            if (event.type == SDL_FINGERDOWN) pointers.down(finger, x, y);
            if (event.type == SDL_FINGERMOTION) pointers.move(finger, x, y);
            if (event.type == SDL_FINGERUP) pointers.up(finger, x, y);
            return;
        }
        case SDL_WINDOWEVENT:
            // The release of a press may go to another window once focus is gone, so presses under
            // way are cancelled instead of staying down.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) pointers.cancelAll();
            return;
        default:
            return;
    }
}

}  // namespace

// Controllers are not opened here: SDL announces those already plugged in with
// SDL_CONTROLLERDEVICEADDED as well, and feedDevices opens them. Sensors send updates only while
// open, so their handles are kept.
InputFeed::InputFeed() {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL)
            if (SDL_Sensor* sensor = SDL_SensorOpen(i)) sensors_.push_back(sensor);
}

// The handles are closed while their subsystems still run; SDL_QuitSubSystem then balances the
// constructor's init, as SDL counts the two against each other.
InputFeed::~InputFeed() {
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
    for (SDL_Sensor* sensor : sensors_) SDL_SensorClose(sensor);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
}

void InputFeed::feed(const SDL_Event& event, platform::Engine& engine, const Viewport& viewport) {
    // The services are looked up for each event because the engine can change between calls, as
    // when a replay is watched; one that is absent is skipped. The screen size is set first, so
    // the pointers know it before the event arrives.
    if (auto* pointers = engine.service<PointerInput>()) {
        pointers->setScreen(viewport.width, viewport.height);
        feedPointer(event, *pointers, viewport);
    }
    if (auto* input = engine.service<platform::Input>()) feedDevices(event, *input);
}

void InputFeed::hold(platform::Input& input, SDL_JoystickID pad, const char* key, Source source,
                     bool held) {
    // The first use of a pad and key creates an empty set, which means the same as no entry: not
    // held.
    std::set<Source>& holders = padHolds_[{pad, key}];
    const bool wasHeld = !holders.empty();
    if (held)
        holders.insert(source);
    else
        holders.erase(source);
    // Only a change between empty and not empty is posted. With the stick up (source 1) and then
    // the pad's arrow (source 1011), the first posts a press, the second nothing; letting one go
    // posts nothing, letting the other go posts the release.
    if (wasHeld != !holders.empty()) input.post(KeyChanged{key, !holders.empty()});
}

void InputFeed::stickKeys(const SDL_ControllerAxisEvent& e, platform::Input& input) {
    // Between the let-go and the press thresholds a key keeps what it was: a stick resting
    // near either does not flicker.
    auto axisHolds = [&](const char* key, bool pressed, bool letGo) {
        // Asks about this axis alone, not whether a button or another axis holds the key. A stick
        // moved to 17000 presses "Right", still holds it at 9000 and lets go at 7900.
        const bool wasHeld = padHolds_[{e.which, key}].count(e.axis) > 0;
        if (!wasHeld && pressed) hold(input, e.which, key, e.axis, true);
        if (wasHeld && letGo) hold(input, e.which, key, e.axis, false);
    };
    const Sint16 v = e.value;
    // Both directions of a stick are tested on each event, so a jump from -20000 to 20000 lets
    // "Left" go and presses "Right" without an event near the centre.
    switch (e.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            axisHolds("Left", v<-stickPressed, v> - stickLetGo);
            axisHolds("Right", v > stickPressed, v < stickLetGo);
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            // SDL's vertical axis grows downwards, so negative values are "Up".
            axisHolds("Up", v<-stickPressed, v> - stickLetGo);
            axisHolds("Down", v > stickPressed, v < stickLetGo);
            break;
        // Triggers run from 0 upwards, so each has a single key; its own axis number keeps it a
        // separate source from the stick.
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            axisHolds("Up", v > stickPressed, v < stickLetGo);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            axisHolds("Down", v > stickPressed, v < stickLetGo);
            break;
        default:
            break;
    }
}

// Lets go of what the pad still held, one release per key however many sources held it, then
// closes its handle. Without this a key held at unplugging would stay down for the game.
void InputFeed::padRemoved(SDL_JoystickID pad, platform::Input& input) {
    for (auto& [padKey, holders] : padHolds_)
        if (padKey.first == pad && !holders.empty()) {
            holders.clear();
            input.post(KeyChanged{padKey.second, false});
        }
    // The handles are not stored with their ids, so each is asked for its instance id, the number
    // removal events carry.
    auto gone = std::find_if(pads_.begin(), pads_.end(), [&](SDL_GameController* p) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == pad;
    });
    if (gone != pads_.end()) {
        SDL_GameControllerClose(*gone);
        pads_.erase(gone);
    }
}

void InputFeed::feedDevices(const SDL_Event& event, platform::Input& input) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The system's auto-repeat is dropped, so a key held down posts one press.
            if (event.key.repeat) return;
            input.post(KeyChanged{keyName(event.key.keysym.sym), event.type == SDL_KEYDOWN});
            return;
        case SDL_CONTROLLERDEVICEADDED:
            // For an added pad "which" is a device index, as SDL_GameControllerOpen expects; in
            // the removal, button and axis events it is the instance id.
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which))
                pads_.push_back(pad);
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            padRemoved(event.cdevice.which, input);
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const char* key = padKey(event.cbutton.button))
                hold(input, event.cbutton.which, key, buttonSource + event.cbutton.button,
                     event.type == SDL_CONTROLLERBUTTONDOWN);
            return;
        case SDL_CONTROLLERAXISMOTION:
            stickKeys(event.caxis, input);
            return;
        case SDL_SENSORUPDATE: {
            const float* d = event.sensor.data;  // m/s², x to the device's right
            // Dividing by standard gravity turns m/s² into multiples of g: a device at rest gives
            // a vector about 1 long.
            input.post(platform::input::Tilted{platform::Vec3(d[0], d[1], d[2]) /
                                               static_cast<float>(SDL_STANDARD_GRAVITY)});
            return;
        }
        default:
            return;
    }
}

}  // namespace app
