/*
 * Turns the arguments into one run of the program and returns its exit code. They go through
 * parseCommandLine first: a reason text ends the run there, while a CommandLine picks one branch
 * of the switch. Windowed play, autoplay and replay share windowedOptions, which translates the
 * flags into the window's settings; headless runs take their values straight from the CommandLine.
 */
#include "app/AppMain.h"

#include <iostream>

#include "app/CommandLine.h"
#include "app/ExitCode.h"
#include "app/GameRun.h"
#include "app/PackageFiles.h"
#include "app/Paths.h"
#include "app/autoplay/AutoplayRun.h"
#include "app/demo/HeadlessDemo.h"
#include "app/replay/ReplayRun.h"
#include "app/scenario/ScenarioRunner.h"
#include "app/window/WindowedPlay.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/ClassSchema.h"

namespace app {

namespace {

// The phone build draws with GLES alone.
#ifdef ROBOCAR_PHONE
constexpr bool glesOnly = true;
#else
constexpr bool glesOnly = false;
#endif

// Used by the windowed and the headless autoplay alike, so --stand means the same in both.
AutoplayPlayer autoplayPlayer(const CommandLine& line) {
    return line.standAtSpawn ? AutoplayPlayer::StandingAtSpawn : AutoplayPlayer::Autoplay;
}

WindowedOptions windowedOptions(const CommandLine& line) {
    WindowedOptions options;
    options.assetsDir = assetsDir();
    options.dataDir = dataDir(line.dataDir);
    // Without glesOnly, --gles alone decides the dialect; with it, Es30 is chosen whatever the
    // flag says.
    options.window = {line.windowWidth, line.windowHeight, line.fullscreen,
                      line.gles || glesOnly ? GlDialect::Es30 : GlDialect::Core33};
    // Low quality draws without shadows and leaves edges jagged.
    if (!line.shadows)
        options.render = lowQuality;
    else if (!line.multisampling)
        options.render.edges = EdgeSmoothing::Method::PostPass;
    // Zero is a valid value here and means uncapped.
    options.framesPerSecond = line.framesPerSecond;
    if (line.scriptFile) options.script = *line.scriptFile;
    // The parser refuses --screenshot without --after, so the time here is one the user gave.
    if (line.screenshotFile) options.screenshot = {*line.screenshotFile, line.screenshotAfter};
    if (line.replayFile) options.replay = *line.replayFile;
    // For other actions these fields keep the defaults of WindowedOptions, not those of
    // CommandLine.
    if (line.action == CommandLine::Action::Autoplay) {
        options.autoplayLevel = line.level;
        options.autoplayTimeLimit = line.timeLimit;
        options.autoplayPlayer = autoplayPlayer(line);
    }
    return options;
}

}  // namespace

int runApp(int argc, char** argv) {
#ifdef __ANDROID__
    // The phone's scene data and font are packed in the app, not in a folder.
    static const PackageFiles package;
    // Comes before parsing, so the packed files are in place before any action can load an asset.
    platform::installAssetFiles(package);
#endif
    auto parsed = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (auto* problem = std::get_if<std::string>(&parsed)) {
        std::cerr << "robocar: " << *problem << "\n\n" << usageText();
        return exit_code::cannotRun;
    }
    // Cannot throw: the text alternative has returned above. The reference points into parsed,
    // which lives until runApp returns.
    const CommandLine& line = std::get<CommandLine>(parsed);
    switch (line.action) {
        case CommandLine::Action::Usage:
            std::cout << usageText();
            return exit_code::ok;
        case CommandLine::Action::Scenario: {
            ScenarioOptions options{assetsDir(), std::nullopt, line.verbose, line.checkReplays};
            if (line.storeFile) options.storeFile = *line.storeFile;
            std::vector<std::filesystem::path> files(line.scenarioFiles.begin(),
                                                     line.scenarioFiles.end());
            return runScenarios(options, files, std::cout);
        }
        case CommandLine::Action::Demo:
            return runHeadlessDemo(assetsDir(), dataDir(line.dataDir), std::cout);
        case CommandLine::Action::Autoplay:
            if (!line.headless) return runWindowed(windowedOptions(line), std::cout, std::cerr);
            return runAutoplayLevel(assetsDir(), line.level, line.timeLimit, std::cout, nullptr,
                                    autoplayPlayer(line), line.recordFile);
        case CommandLine::Action::Replay:
            if (!line.headless) return runWindowed(windowedOptions(line), std::cout, std::cerr);
            // The parser sets Action::Replay and replayFile together, so the file is present here.
            return runReplayFile(assetsDir(), *line.replayFile, std::cout, std::cerr);
        case CommandLine::Action::Window:
            return runWindowed(windowedOptions(line), std::cout, std::cerr);
        case CommandLine::Action::DumpClasses:
            // The schema is built from the registry, so the classes must be registered first.
            registerAllClasses();
            std::cout << platform::classSchema(platform::ClassRegistry::instance()).dump(1) << "\n";
            return exit_code::ok;
    }
    // Each Action returns inside the switch; only a value outside the enum gets here.
    return exit_code::cannotRun;
}

}  // namespace app
