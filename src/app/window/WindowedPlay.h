#pragma once
#include <filesystem>
#include <optional>
#include <ostream>

#include "app/autoplay/AutoplayRun.h"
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
    // The autoplay playing this level in the window, for a person to watch.
    std::optional<int> autoplayLevel;
    double autoplayTimeLimit = 900.0;
    AutoplayPlayer autoplayPlayer = AutoplayPlayer::Autoplay;
    // A replay played in the window, to its end.
    std::optional<std::filesystem::path> replay;
};

// Plays in a window until it is closed, the game quits, the screenshot is taken or the
// autoplay's level or the replay ends. Returns 2 with one line on ERR when no window can be
// opened or the replay is refused, 1 when the script fails, the autoplay does not win or the
// screenshot is not written, 0 otherwise.
int runWindowed(const WindowedOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
