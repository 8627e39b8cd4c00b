/*
 * Rounds each frame's time and carries the remainder: 0.016 s is 19.2 units, giving 19 and
 * carrying 0.2.
 */
#include "app/replay/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace app {

double FrameClock::step(double realSeconds) {
    const double wanted = realSeconds + carried_;
    // A negative total gives a step of zero, and carried_ keeps the debt.
    const double units = std::max(0.0, std::round(wanted * unitsPerSecond));
    const double seconds = units / unitsPerSecond;
    carried_ = wanted - seconds;
    return seconds;
}

}  // namespace app
