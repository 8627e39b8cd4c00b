/*
 * Opens the window and runs one of four things in it: a script, a replay, an autoplayed level or
 * the game itself. All four share one WindowFrontEnd, which decides when the window counts as
 * closed, and each hands back an exit code. playOn is the frame loop for the game and for the play
 * that follows a script.
 */
#include "app/window/WindowedPlay.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/ExitCode.h"
#include "app/autoplay/AutoplayRun.h"
#include "app/replay/FrameClock.h"
#include "app/replay/ReplayFolder.h"
#include "app/replay/ReplayRecorder.h"
#include "app/replay/ReplayShelf.h"
#include "app/window/ReplayWatch.h"
#include "app/scenario/CommandRunner.h"
#include "app/scenario/ScenarioSession.h"
#include "app/scenario/ScriptError.h"
#include "platform/core/AssetFiles.h"
#include "platform/core/LoadError.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontCheck.h"

namespace app {

namespace {

// A font file that is there but not one the window can draw with. A missing one leaves the
// game without text, which the text drawer says in a line of its own.
std::optional<std::string> fontFault() {
    const std::filesystem::path& file = platform::Font::defaultFile();
    const std::optional<std::string> bytes = platform::assetFiles().read(file);
    if (!bytes) return std::nullopt;
    const auto fault = platform::fontFault(*bytes);
    if (!fault) return std::nullopt;
    return "the font " + file.string() + " cannot be used: " + *fault;
}

// Until the window closes: real time in whole replay units, or fixed 1/60 s frames for a
// screenshot. A replay asked for on the shelf plays between two frames.
void playOn(platform::Engine& engine, WindowFrontEnd& frontEnd, ReplayShelf* shelf = nullptr,
            const std::filesystem::path& assetsDir = {}) {
    FrameClock clock;
    while (!frontEnd.closed()) {
        const double seconds =
            frontEnd.fixedFrames() ? 1.0 / 60.0 : clock.step(frontEnd.nextFrameSeconds());
        playFrame(engine, &frontEnd, seconds);
        // Without a shelf, as after a script, no replay is ever asked for.
        if (auto wanted = shelf ? shelf->takeWanted() : std::nullopt) {
            // The result is not used: a refused replay leaves its line on the error stream and the
            // game goes on.
            watchReplay(assetsDir, *wanted, frontEnd, std::cerr);
            frontEnd.nextFrameSeconds();  // the time spent watching is no time of the game's
        }
    }
}

// The whole file is read and parsed before the first command runs.
std::vector<ScriptLine> readScript(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw ScriptError("cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parseScript(text.str());
}

int playScript(const WindowedOptions& options, WindowFrontEnd& frontEnd, std::ostream& out) {
    const std::filesystem::path& file = *options.script;
    // Zero until the first step starts, so an earlier error names the file alone; later ones name
    // the last step begun, as in "file:12: reason".
    int line = 0;
    try {
        const std::vector<ScriptLine> script = readScript(file);
        // Declared before the session that uses it, so it is destroyed after it.
        auto store = platform::PreferenceStore::inMemory();
        ScenarioSession session(options.assetsDir, *store, false);
        session.setFrontEnd(&frontEnd);
        for (const ScriptLine& step : script) {
            // A session closed midway skips the remaining commands without counting as a failure.
            if (session.closed()) break;
            line = step.line;
            const std::string where = file.string() + ":" + std::to_string(line);
            if (auto failure = runCommand(session, step.command, out, where)) {
                out << where << ": " << *failure << '\n';
                return 1;
            }
        }
        playOn(session.engine(), frontEnd);
        return 0;
    } catch (const std::exception& error) {
        out << file.string() << (line ? ":" + std::to_string(line) : "") << ": " << error.what()
            << '\n';
    }
    // Reached only after an exception; a failed command has already returned 1 above.
    return 1;
}

int playGame(const WindowedOptions& options, WindowFrontEnd& frontEnd, std::ostream& out) {
    // The order of these locals matters: the recorder's callback and the shelf refer to the replay
    // folder, and the run uses the store. Destruction goes in reverse, so the run ends before the
    // things it uses.
    auto store = platform::PreferenceStore::openFile(options.dataDir / "preferences.sqlite");
    ReplayFolder replays(options.dataDir / "replays");
    ReplayRecorder recorder([&](const Replay& replay) { replays.save(replay); });
    ReplayShelf shelf(replays);
    GameRun run(options.assetsDir, *store, platform::LocalAds::Mode::Interactive);
    // Attached before the main menu loads, so the recorder is in place from the first scene.
    recorder.attach(run);
    run.engine().addService(shelf);
    try {
        run.engine().loadSceneNow("MainMenu");
    } catch (const platform::LoadError& error) {
        out << "robocar: the main menu does not load: " << error.what() << '\n';
        return 1;
    }
    playOn(run.engine(), frontEnd, &shelf, options.assetsDir);
    // The front end saves when the window is closed, but a quit asked for by the game also ends
    // the loop, and this save covers it.
    store->save();
    return 0;
}

}  // namespace

int runWindowed(const WindowedOptions& options, std::ostream& out, std::ostream& err) {
    // Checked before the window opens, so an unusable font ends the program without a window
    // appearing.
    if (auto fault = fontFault()) {
        err << "robocar: " << *fault << '\n';
        return exit_code::cannotRun;
    }
    auto opened = GameWindow::open(options.window);
    if (auto* problem = std::get_if<std::string>(&opened)) {
        err << "robocar: cannot open the game window (" << *problem
            << "); play without one with: robocar --headless --demo\n";
        return 2;
    }
    // The variant keeps owning the window until the function returns; the front end, declared
    // later and holding a reference to it, is destroyed first.
    auto& window = *std::get<std::unique_ptr<GameWindow>>(opened);
    registerAllClasses();
    WindowFrontEnd frontEnd(window, options.render, options.framesPerSecond, options.screenshot);
    // The first option set wins, in the order script, replay, autoplay: with both a script and a
    // replay given, only the script runs.
    const int result =
        options.script   ? playScript(options, frontEnd, out)
        : options.replay ? watchReplay(options.assetsDir, *options.replay, frontEnd, err)
        : options.autoplayLevel
            ? runAutoplayLevel(options.assetsDir, *options.autoplayLevel, options.autoplayTimeLimit,
                               out, &frontEnd, options.autoplayPlayer)
            : playGame(options, frontEnd, out);
    // A missing screenshot replaces whatever result the run gave. If the window is closed before
    // the requested time, a run that returned 0 ends with 1.
    if (options.screenshot && !frontEnd.screenshotWritten()) {
        err << "robocar: the screenshot " << options.screenshot->file.string()
            << " was not written\n";
        return 1;
    }
    return result;
}

}  // namespace app
