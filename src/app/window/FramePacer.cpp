/*
 * Measures frame times and caps the frame rate with SDL's performance counter; previous_ and
 * nextDue_ advance separately, so measuring and waiting do not touch each other's state.
 */
#include "app/window/FramePacer.h"

#include <SDL.h>

#include <algorithm>

namespace app {

FramePacer::FramePacer(int framesPerSecond)
    : frameSeconds_(framesPerSecond > 0 ? 1.0 / framesPerSecond : 0.0),
      previous_(now()),
      nextDue_(previous_) {}

double FramePacer::now() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

double FramePacer::nextFrameSeconds() {
    const double current = now();
    const double elapsed = std::clamp(current - previous_, 0.0, maxFrameSeconds);
    previous_ = current;
    return elapsed;
}

void FramePacer::waitForNextFrame() {
    if (frameSeconds_ <= 0.0) return;
    // Steps from the last due time, not from now, so the fraction cut off below is made up later:
    // at 60 fps a 16.67 ms wait becomes 16.
    nextDue_ += frameSeconds_;
    const double current = now();
    // A frame that ran late starts the schedule again rather than rushing to catch up.
    if (nextDue_ < current) {
        nextDue_ = current;
        return;
    }
    SDL_Delay(static_cast<Uint32>((nextDue_ - current) * 1000.0));
}

}  // namespace app
