#pragma once

namespace platform {
class Engine;
}

namespace app {

// What a run shows the player: the window, or nothing when headless. The frame hands the
// window's events over before the engine's frame and lets the window draw after it.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    // Window events gathered and handed to the input service, which applies them at the
    // frame's first step.
    virtual void beforeFrame(platform::Engine& engine) = 0;
    // The frame is over: draw it and show it.
    virtual void afterFrame(platform::Engine& engine) = 0;
    // The player closed the window, the game quit, or the run's last picture is taken.
    virtual bool closed() const = 0;
};

// One frame of the app, the same for windowed and headless runs (FRONTEND none).
void playFrame(platform::Engine& engine, FrontEnd* frontEnd, double frameSeconds);

}  // namespace app
