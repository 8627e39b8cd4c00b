#include "app/autoplay/Thumbs.h"

#include "app/autoplay/Fingers.h"

namespace app {

void hold(const platform::Engine& engine, Fingers& fingers, const std::string& button, bool down) {
    if (down == buttonHeld(engine, button)) return;
    if (down && buttonShown(engine, button)) fingers.press(button);
    if (!down) fingers.release(button);
}

void steer(const platform::Engine& engine, Fingers& fingers, int side, const char* left,
           const char* right) {
    if (side <= 0) hold(engine, fingers, right, false);
    if (side >= 0) hold(engine, fingers, left, false);
    if (side > 0) hold(engine, fingers, right, true);
    if (side < 0) hold(engine, fingers, left, true);
}

}  // namespace app
