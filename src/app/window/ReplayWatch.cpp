/*
 * Plays a recorded run in an engine of its own, inside the window of whatever was running before.
 * The class statics are captured before that engine exists and restored once it is gone, so the
 * order of steps in watchReplay matters.
 */
#include "app/window/ReplayWatch.h"

#include <memory>

#include "app/GameRun.h"
#include "app/replay/ClassStatics.h"
#include "app/replay/ReplayFile.h"
#include "app/replay/ReplayRun.h"
#include "app/window/ReplayBar.h"
#include "app/window/WindowFrontEnd.h"
#include "platform/core/LoadError.h"
#include "platform/render/DrawnPoses.h"

namespace app {

namespace {

void play(ReplayRun& replay, WindowFrontEnd& frontEnd) {
    platform::Engine& engine = replay.run().engine();
    ReplayBar bar;
    engine.addService(bar);
    while (!replay.ending() && !frontEnd.closed() && !bar.left()) {
        if (bar.paused()) {
            // The same frame again: the bar still answers and the window still draws.
            frontEnd.beforeFrame(engine);
            frontEnd.afterFrame(engine);
            continue;
        }
        // At double speed one frame is played without the front end and the next one is shown; at
        // normal speed this loop does not run.
        for (int extra = 1; extra < bar.speed() && !replay.ending(); ++extra)
            replay.playFrame(nullptr);
        // The frame skipped above may have been the last.
        if (!replay.ending()) replay.playFrame(&frontEnd);
    }
}

}  // namespace

int watchReplay(const std::filesystem::path& assetsDir, const std::filesystem::path& file,
                WindowFrontEnd& frontEnd, std::ostream& err) {
    auto read = readReplayFile(file);
    if (auto* reason = std::get_if<std::string>(&read)) {
        err << "robocar: replay " << file.string() << ": " << *reason << '\n';
        return 2;
    }
    // Taken only after the file has been read, so a refused replay has nothing to restore.
    const std::vector<StaticValue> interrupted = captureStatics(false);
    int result = 0;
    {
        // The engine hands its last frames to the poses as it goes: they outlive it.
        std::unique_ptr<platform::DrawnPoses> poses;
        try {
            ReplayRun replay(assetsDir, std::get<Replay>(read));
            poses = std::make_unique<platform::DrawnPoses>(replay.run().engine());
            // WindowFrontEnd::beforeFrame finds this service and so keeps the interrupted game's
            // poses.
            replay.run().engine().addService(*poses);
            play(replay, frontEnd);
        } catch (const platform::LoadError& error) {
            err << "robocar: replay " << file.string()
                << ": its level does not load: " << error.what() << '\n';
            result = 2;
        }
    }
    // Runs after a level that does not load as well.
    restoreStatics(interrupted);
    return result;
}

}  // namespace app
