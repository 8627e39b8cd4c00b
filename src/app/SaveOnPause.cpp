/*
 * Saves only on the step from running to stopped, so a lasting pause saves once.
 */
#include "app/SaveOnPause.h"

#include "platform/core/Engine.h"
#include "platform/store/PreferenceStore.h"

namespace app {

void SaveOnPause::endFrame() {
    const bool running = engine_.timeScale() > 0.0f;
    if (running_ && !running) store_.save();
    running_ = running;
}

}  // namespace app
