#pragma once
#include <cstdint>

namespace app {

// Real time between windowed frames, and the frame cap.
class FramePacer {
public:
    // After a stall (a dragged window, a debugger) the game moves on by this much at most.
    static constexpr double maxFrameSeconds = 0.1;

    // FPS 0 runs uncapped.
    explicit FramePacer(int framesPerSecond);
    // Real seconds since the previous call, clamped to maxFrameSeconds.
    double nextFrameSeconds();
    // Sleeps until the next frame is due under the cap.
    void waitForNextFrame();

private:
    double now() const;
    double frameSeconds_;
    double previous_;
    double nextDue_;
};

}  // namespace app
