#pragma once
#include <cstdint>

namespace app {

// The window's frame times in whole 1/1200 s (common refresh rates divide it), the rounding
// carried into the next frame so game time keeps up with real time: what a replay stores in a
// byte or less per frame.
class FrameClock {
public:
    static constexpr double unitsPerSecond = 1200.0;
    double step(double realSeconds);

private:
    double carried_ = 0.0;
};

}  // namespace app
