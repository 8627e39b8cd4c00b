#pragma once
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/window/GameWindow.h"
#include "app/window/WindowFrontEnd.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/TextureImage.h"

// What the window probes share: a real window played as a player's hand would, by SDL mouse
// and finger events pushed at what it shows, on fixed 1/60 s frames, every wait bounded.
namespace window_probe {

struct StepFailed {
    std::string what;
};

class WindowDriver {
public:
    WindowDriver(app::GameWindow& window, app::WindowFrontEnd& frontEnd, platform::Engine& engine)
        : window_(window), frontEnd_(frontEnd), engine_(engine) {}

    void frames(int count);
    // Plays frames until DONE holds; a step that never gets there fails, it does not hang.
    void until(const std::string& what, const std::function<bool()>& done, int maxFrames);

    // The object at PATH (names from the scene's root), active or not.
    platform::SceneObject& object(const std::string& path) const;
    bool shown(const std::string& path) const { return object(path).activeInHierarchy(); }
    // The centre of the object's rectangle in the layout of the drawing's size now, in pixels.
    SDL_FPoint centre(const std::string& path) const;

    // A left mouse click at PIXEL (the drawing's pixels), then a frame.
    void click(SDL_FPoint pixel);
    void click(const std::string& path) { click(centre(path)); }
    // One finger event at PIXEL; the frame is up to the caller, so a finger can be held.
    void finger(Uint32 type, SDL_FingerID id, SDL_FPoint pixel);
    void finger(Uint32 type, SDL_FingerID id, const std::string& path) {
        finger(type, id, centre(path));
    }
    // A finger down and up at PIXEL, then a frame.
    void tap(SDL_FPoint pixel);
    void tap(const std::string& path) { tap(centre(path)); }

    // Draws one more frame and keeps its picture as FILE.
    const platform::TextureImage& keepPicture(const std::filesystem::path& file);

    app::GameWindow& window() const { return window_; }

private:
    app::GameWindow& window_;
    app::WindowFrontEnd& frontEnd_;
    platform::Engine& engine_;
};

// The window a probe plays in, opened from its command line `OUTDIR gl|gles`.
struct ProbeWindow {
    std::filesystem::path outdir;
    std::string context;  // gl or gles
    app::GameWindow& window;
    app::WindowFrontEnd& frontEnd;
};

// Opens the window with every class registered, runs PLAY in it and reports as TEST:
// 0 when it passed, 1 when a step failed, 2 for a bad command line or no window.
int runProbe(int argc, char** argv, const std::string& program, const std::string& test,
             const std::function<void(ProbeWindow&)>& play);

}  // namespace window_probe
