/*
 * Runs one engine frame between the front end's two hooks, or alone without one.
 */
#include "app/FrontEnd.h"

#include "platform/core/Engine.h"

namespace app {

void playFrame(platform::Engine& engine, FrontEnd* frontEnd, double frameSeconds) {
    if (frontEnd) frontEnd->beforeFrame(engine);
    engine.runFrame(frameSeconds);
    if (frontEnd) frontEnd->afterFrame(engine);
}

}  // namespace app
