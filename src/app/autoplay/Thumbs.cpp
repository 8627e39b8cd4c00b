/*
 * Turns what a computer player wants into button presses, asking on each call what is held or
 * shown and keeping no state here. steer works through hold, which moves a finger only when the
 * wanted state differs from the present one. bodyInPlay taps at most one button a call and returns
 * null when it does, so callers must expect null.
 */
#include "app/autoplay/Thumbs.h"

#include "app/autoplay/Fingers.h"
#include "level/LevelLookup.h"
#include "level/SceneManagerG.h"
#include "platform/core/SceneObject.h"

namespace app {

void hold(const platform::Engine& engine, Fingers& fingers, const std::string& button, bool down) {
    if (down == buttonHeld(engine, button)) return;
    // A hidden button takes no press, so the caller has to ask again on a later step.
    if (down && buttonShown(engine, button)) fingers.press(button);
    if (!down) fingers.release(button);
}

void steer(const platform::Engine& engine, Fingers& fingers, int side, const char* left,
           const char* right) {
    // Going from left to right, side 1 releases left here and presses right last; side 0 releases
    // both.
    if (side <= 0) hold(engine, fingers, right, false);
    if (side >= 0) hold(engine, fingers, left, false);
    if (side > 0) hold(engine, fingers, right, true);
    if (side < 0) hold(engine, fingers, left, true);
}

platform::SceneObject* bodyInPlay(platform::Engine& engine, Fingers& fingers) {
    if (buttonShown(engine, buttons::skip)) {
        fingers.tap(buttons::skip);
        return nullptr;
    }
    if (buttonShown(engine, buttons::ok)) {
        fingers.tap(buttons::ok);
        return nullptr;
    }
    auto* manager = game::levelManager(engine);
    platform::SceneObject* body = manager ? manager->activeCar.get() : nullptr;
    return body && body->activeInHierarchy() ? body : nullptr;
}

}  // namespace app
