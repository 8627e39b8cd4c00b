#pragma once
#include <filesystem>
#include <optional>
#include <ostream>

#include "app/render/SceneRenderer.h"
#include "app/window/GameWindow.h"
#include "app/window/WindowFrontEnd.h"

namespace app {

struct WindowedOptions {
    std::filesystem::path assetsDir;
    std::filesystem::path dataDir;
    WindowOptions window;
    RenderSettings render;
    int framesPerSecond = 60;
    // A scenario script played in the window, on a store of its own (the saved game is
    // left alone); play goes on in the window once it ends.
    std::optional<std::filesystem::path> script;
    std::optional<ScreenshotRequest> screenshot;
};

// Plays in a window until it is closed, the game quits or the screenshot is taken.
// Returns 2 with one line on ERR when no window can be opened, 1 when the script fails or
// the screenshot is not written, 0 otherwise.
int runWindowed(const WindowedOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
